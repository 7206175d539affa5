/*
 * Turns a ButtonDefinition into INI text and back. Writer and parser share the section names and
 * rowKey, while the other keys are spelled out in both and have to be changed together. The link
 * type is an index in memory but a name in the file. To load a definition, the bytes from
 * zdr_read_file go to zdr_parse.
 */
#include "definition/zdr_file.h"

#include "base/ini.h"
#include "base/safe_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kFiles = QStringLiteral("File Location");
const QString kLink = QStringLiteral("Link");
const QString kProperties = QStringLiteral("Properties");

// Numbers start at 0: rowKey("Link Desc", 2) gives "Link Desc 2".
QString rowKey(const char* name, qsizetype n)
{
    return QLatin1String(name) + QLatin1Char(' ') + QString::number(n);
}

}  // namespace

// The layout is fixed, so the file is made in one pass, line by line as the INI writer makes them: the
// same bytes as setting each key in turn into a new document, in linear time for any number of rows.
QByteArray zdr_content(const ButtonDefinition& d)
{
    QByteArray c;
    auto section = [&c](const QString& name) { c += ini_section_line(name) + '\n'; };
    auto entry = [&c](const QString& key, const QString& value) { c += ini_entry_line(key, value) + '\n'; };
    section(kFiles);
    entry(QStringLiteral("Image Up"), d.imageUp);
    entry(QStringLiteral("Image Down"), d.imageDown);
    entry(QStringLiteral("Sound"), d.sound);
    section(kLink);
    entry(QStringLiteral("Link Type"), link_type_names().value(d.linkType));
    for (qsizetype n = 0; n < d.rows.size(); ++n) {
        entry(rowKey("Link", n), d.rows[n]);
        // The description repeats the address; zdr_parse reads only the "Link" entries.
        entry(rowKey("Link Desc", n), d.rows[n]);
    }
    // Still inside the Link section, where zdr_parse looks for it.
    entry(QStringLiteral("Title"), d.title);
    section(kProperties);
    entry(QStringLiteral("Alignment"), d.alignment);
    entry(QStringLiteral("Width"), d.width);
    entry(QStringLiteral("Height"), d.height);
    entry(QStringLiteral("Font Size"), d.fontSize);
    entry(QStringLiteral("Max Size"), d.listWidth);
    return c;
}

std::optional<ButtonDefinition> zdr_parse(const QByteArray& content)
{
    const IniDocument doc(content);
    ButtonDefinition d;
    // indexOf gives -1 for a name not in the list, so such content is rejected before any other
    // entry is read.
    d.linkType = int(link_type_names().indexOf(doc.value(kLink, QStringLiteral("Link Type"))));
    if (d.linkType < 0)
        return std::nullopt;
    d.imageUp = doc.value(kFiles, QStringLiteral("Image Up"));
    d.imageDown = doc.value(kFiles, QStringLiteral("Image Down"));
    // No row count is stored, so the first missing or empty entry has to end the loop.
    for (qsizetype n = 0;; ++n) {
        QString url = doc.value(kLink, rowKey("Link", n));
        if (url.isEmpty())
            break;
        d.rows << std::move(url);
    }
    d.title = doc.value(kLink, QStringLiteral("Title"));
    d.alignment = doc.value(kProperties, QStringLiteral("Alignment"));
    d.width = doc.value(kProperties, QStringLiteral("Width"));
    d.height = doc.value(kProperties, QStringLiteral("Height"));
    d.fontSize = doc.value(kProperties, QStringLiteral("Font Size"));
    d.listWidth = doc.value(kProperties, QStringLiteral("Max Size"));
    d.sound = doc.value(kFiles, QStringLiteral("Sound"));
    return d;
}

std::optional<QByteArray> zdr_read_file(const QString& path, QString* error)
{
    return read_whole_file(path, kMaxDefinitionFileSize, error);
}

QString zdr_image_file(const QString& stored, const QString& defaultDirectory)
{
    // With the directory "/img/", "up.png" gives "/img/up.png", while "/a/up.png" stays as it is.
    return stored.startsWith(QLatin1Char('/')) ? stored : defaultDirectory + stored;
}

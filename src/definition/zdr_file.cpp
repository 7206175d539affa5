#include "definition/zdr_file.h"

#include "base/ini.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kFiles = QStringLiteral("File Location");
const QString kLink = QStringLiteral("Link");
const QString kProperties = QStringLiteral("Properties");

QString rowKey(const char* name, qsizetype n)
{
    return QLatin1String(name) + QLatin1Char(' ') + QString::number(n);
}

QByteArrayView trimBlanks(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}

QString nameKey(QByteArrayView stored)
{
    return QString::fromUtf8(trimBlanks(stored)).toCaseFolded();
}

// The keys of the first section of that name, read in one pass with the INI module's rules (names
// without regard to case and end blanks, the first of repeated keys counts). Looking up every row
// with ini_get would rescan the section for each row.
QHash<QString, QString> sectionValues(const QByteArray& content, const QString& section)
{
    QHash<QString, QString> values;
    const QString wanted = section.trimmed().toCaseFolded();
    enum { Before, Inside, After } state = Before;
    for (qsizetype from = 0; from < content.size() && state != After;) {
        qsizetype end = content.indexOf('\n', from);
        const qsizetype next = end < 0 ? content.size() : end + 1;
        if (end < 0)
            end = content.size();
        QByteArrayView line = QByteArrayView(content).sliced(from, end - from);
        from = next;
        if (line.endsWith('\r'))
            line.chop(1);
        line = trimBlanks(line);
        if (line.startsWith('[')) {
            if (state == Inside) {
                state = After;
                break;
            }
            const qsizetype close = line.indexOf(']');
            if (nameKey(close < 0 ? line.sliced(1) : line.sliced(1, close - 1)) == wanted)
                state = Inside;
            continue;
        }
        if (state != Inside || line.isEmpty() || line.front() == ';')
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = nameKey(line.first(eq));
        if (!values.contains(key))
            values.insert(key, QString::fromUtf8(trimBlanks(line.sliced(eq + 1))));
    }
    return values;
}

// A row entry as ini_set writes a new key at the end of the last section.
void appendEntry(QByteArray& c, const QString& key, const QString& value)
{
    QByteArray v = value.toUtf8();
    v.replace('\r', ' ').replace('\n', ' ');
    c += key.toUtf8() + '=' + v + '\n';
}

}  // namespace

QByteArray zdr_content(const ButtonDefinition& d)
{
    QByteArray c;
    c = ini_set(c, kFiles, QStringLiteral("Image Up"), d.imageUp);
    c = ini_set(c, kFiles, QStringLiteral("Image Down"), d.imageDown);
    c = ini_set(c, kLink, QStringLiteral("Link Type"), link_type_names().value(d.linkType));
    // [Link] is the last section here, so a row appended at the end is where ini_set would put it;
    // ini_set for each row would make saving many rows quadratic.
    for (qsizetype n = 0; n < d.rows.size(); ++n) {
        appendEntry(c, rowKey("Link", n), d.rows[n]);
        appendEntry(c, rowKey("Link Desc", n), d.rows[n]);
    }
    c = ini_set(c, kLink, QStringLiteral("Title"), d.title);
    c = ini_set(c, kProperties, QStringLiteral("Alignment"), d.alignment);
    c = ini_set(c, kProperties, QStringLiteral("Width"), d.width);
    c = ini_set(c, kProperties, QStringLiteral("Height"), d.height);
    c = ini_set(c, kProperties, QStringLiteral("Font Size"), d.fontSize);
    c = ini_set(c, kProperties, QStringLiteral("Max Size"), d.listWidth);
    c = ini_set(c, kFiles, QStringLiteral("Sound"), d.sound);
    return c;
}

std::optional<ButtonDefinition> zdr_parse(const QByteArray& content)
{
    ButtonDefinition d;
    d.linkType = int(link_type_names().indexOf(ini_get(content, kLink, QStringLiteral("Link Type"))));
    if (d.linkType < 0)
        return std::nullopt;
    d.imageUp = ini_get(content, kFiles, QStringLiteral("Image Up"));
    d.imageDown = ini_get(content, kFiles, QStringLiteral("Image Down"));
    const auto link = sectionValues(content, kLink);
    for (qsizetype n = 0;; ++n) {
        const QString url = link.value(rowKey("Link", n).toCaseFolded());
        if (url.isEmpty())
            break;
        d.rows << url;
    }
    d.title = ini_get(content, kLink, QStringLiteral("Title"));
    d.alignment = ini_get(content, kProperties, QStringLiteral("Alignment"));
    d.width = ini_get(content, kProperties, QStringLiteral("Width"));
    d.height = ini_get(content, kProperties, QStringLiteral("Height"));
    d.fontSize = ini_get(content, kProperties, QStringLiteral("Font Size"));
    d.listWidth = ini_get(content, kProperties, QStringLiteral("Max Size"));
    d.sound = ini_get(content, kFiles, QStringLiteral("Sound"));
    return d;
}

std::optional<QByteArray> zdr_read_file(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return fail(QStringLiteral("it is not a file"));
    if (info.size() > kMaxDefinitionFileSize)
        return fail(QStringLiteral("the file is too large"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    // Read at most one byte past the limit, in case the file grew since it was measured.
    QByteArray content = f.read(kMaxDefinitionFileSize + 1);
    if (content.size() > kMaxDefinitionFileSize)
        return fail(QStringLiteral("the file is too large"));
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    return content;
}

QString zdr_image_file(const QString& stored, const QString& defaultDirectory)
{
    return stored.startsWith(QLatin1Char('/')) ? stored : defaultDirectory + stored;
}

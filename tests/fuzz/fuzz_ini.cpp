// The INI reader on arbitrary bytes, and a write followed by a read giving the written value back
// while leaving every other entry as it was.
#include "base/ini.h"

#include "fuzz/stored_value.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Names the INI format can hold: no brackets, no '=', no ';' in front, not empty.
QString safeName(const uint8_t*& p, const uint8_t* end, const char* fallback)
{
    static const char alphabet[] = "abcKEYSeclinkLINK 0123456789";
    QString name;
    int length = p < end ? (*p++ % 8) : 0;
    while (length-- > 0 && p < end)
        name += QLatin1Char(alphabet[*p++ % (sizeof(alphabet) - 1)]);
    name = name.trimmed();
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

void require(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "inconsistent: %s\n", what);
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first bytes choose the names and the value; the rest is the file.
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    const QString section = safeName(p, end, "General");
    const QString key = safeName(p, end, "Show Tooltips");
    const QString otherSection = safeName(p, end, "Link");
    const QString otherKey = safeName(p, end, "Link 0");
    const size_t valueLength = p < end ? (*p++ % 16) : 0;
    const size_t taken = std::min<size_t>(valueLength, size_t(end - p));
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(taken));
    p += taken;
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));

    // Reading never fails on any bytes, from memory or from a file.
    const IniDocument doc(content);
    const QString before = doc.value(otherSection, otherKey);
    doc.value(section, key);
    static const QString file =
        QDir::tempPath() + QStringLiteral("/zandrelo-fuzz-ini-%1.ini").arg(QString::number(qint64(getpid())));
    {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(content);
            f.close();
            require(ini_read(file, otherSection, otherKey) == before, "file and memory reads differ");
        }
    }

    IniDocument changed = doc;
    changed.setValue(section, key, value);
    const QByteArray written = changed.toBytes();
    require(changed.value(section, key) == stored_value(value), "a written value does not read back");
    const IniDocument reread(written);
    require(reread.value(section, key) == stored_value(value), "a written value does not read back from bytes");
    require(reread.toBytes() == written, "a read and rewrite changed the bytes");
    const bool same =
        section.compare(otherSection, Qt::CaseInsensitive) == 0 && key.compare(otherKey, Qt::CaseInsensitive) == 0;
    if (!same) {
        require(changed.value(otherSection, otherKey) == before, "a write changed another entry");
        require(reread.value(otherSection, otherKey) == before, "a write changed another entry in the bytes");
    }
    // Writing the value a second time changes nothing more.
    IniDocument again = reread;
    again.setValue(section, key, value);
    require(again.toBytes() == written, "a repeated write changed the file");
    return 0;
}

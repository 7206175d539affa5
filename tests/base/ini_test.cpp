#include "base/ini.h"
#include "support/unwritable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Ini : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("t.ini"));
};

}  // namespace

TEST_F(Ini, MissingFileSectionOrKeyReadsEmptyAndCreatesNothing)
{
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("Show Tooltips")), QString());
    EXPECT_FALSE(QFile::exists(file));
    writeAll(file, "[General]\nA=1\nEmpty=\n");
    EXPECT_EQ(ini_read(file, QStringLiteral("Other"), QStringLiteral("A")), QString());
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("B")), QString());
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("Empty")), QString());
}

TEST_F(Ini, NamesIgnoreCaseAndBlanksAtTheirEnds)
{
    writeAll(file, "[ Browsers ]\n1=/usr/bin/a\n  2  =  /usr/bin/b  \n");
    EXPECT_EQ(ini_read(file, QStringLiteral("browsers"), QStringLiteral(" 1")), QStringLiteral("/usr/bin/a"));
    EXPECT_EQ(ini_read(file, QStringLiteral("BROWSERS"), QStringLiteral(" 2")), QStringLiteral("/usr/bin/b"));
}

TEST_F(Ini, WritesCreateReplaceInPlaceAndAppendAtTheEnds)
{
    ini_write(file, QStringLiteral("General"), QStringLiteral("Show Tooltips"), QStringLiteral("Yes"));
    ini_write(file, QStringLiteral("File Location"), QStringLiteral("Default Directory"), QStringLiteral("/web"));
    ini_write(file, QStringLiteral("General"), QStringLiteral("Silence Tollek"), QStringLiteral("No"));
    ini_write(file, QStringLiteral("general"), QStringLiteral("show tooltips"), QString());
    EXPECT_EQ(readAll(file), QByteArray("[General]\nShow Tooltips=\nSilence Tollek=No\n"
                                        "[File Location]\nDefault Directory=/web\n"));
}

TEST_F(Ini, LongValuesAndNonAsciiComeBackWhole)
{
    const QString url =
        QStringLiteral("http://example.org/") + QString(300, QLatin1Char('x')) + QStringLiteral("/\u00e9t\u00e9");
    ini_write(file, QStringLiteral("Link"), QStringLiteral("Link 0"), url);
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Link 0")), url);
}

TEST_F(Ini, LineBreaksInAValueCannotForgeKeys)
{
    ini_write(file, QStringLiteral("Link"), QStringLiteral("Title"), QStringLiteral("a\r\nLink Type=evil\nb"));
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Link Type")), QString());
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Title")), QStringLiteral("a  Link Type=evil b"));
}

// Bad files: reads must not fail, and a write to one key must leave every other line as it was.
TEST_F(Ini, BadFilesAreReadAndKeptIntactByWrites)
{
    struct Case {
        const char* name;
        QByteArray content;
        const char* section;
        const char* key;
        const char* expected;
    };
    const QByteArray huge(5 * 1024 * 1024, 'z');
    const Case cases[] = {
        {"crlf", "[S]\r\nK=v\r\nO=w\r\n", "S", "O", "w"},
        {"no final line end", "[S]\nK=v", "S", "K", "v"},
        {"nul bytes", QByteArray("[S]\nA=\0x\nK=v\n", 14), "S", "K", "v"},
        {"key before any section", "K=outside\n[S]\nK=inside\n", "S", "K", "inside"},
        {"repeated section and key", "[S]\nK=first\nK=second\n[S]\nK=third\n", "S", "K", "first"},
        {"blanks around equals", "[S]\nK   =   v  \n", "S", "K", "v"},
        {"huge line", "[S]\n" + huge + "\nK=v\n", "S", "K", "v"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[S\n=", 20), "S", "K", ""},
        {"last line cut after its CR", "[S]\r\nK=v\r", "S", "K", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(file, c.content);
        EXPECT_EQ(ini_read(file, QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  QString::fromLatin1(c.expected));
        ini_write(file, QStringLiteral("New"), QStringLiteral("N"), QStringLiteral("1"));
        const QByteArray after = readAll(file);
        EXPECT_TRUE(after.startsWith(c.content)) << "existing lines changed";
        EXPECT_EQ(ini_read(file, QStringLiteral("New"), QStringLiteral("N")), QStringLiteral("1"));
        EXPECT_EQ(ini_read(file, QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(Ini, NewKeyGoesAtTheEndOfItsSectionKeepingTheFilesLineEnds)
{
    writeAll(file, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ini_write(file, QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
    ini_write(file, QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("4"));
    EXPECT_EQ(readAll(file), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=4\r\n"));
}

TEST_F(Ini, FailedWritesLeaveTheFileAsItWas)
{
    EXPECT_FALSE(ini_write(dir.filePath(QStringLiteral("missing/t.ini")), QStringLiteral("S"), QStringLiteral("K"),
                           QStringLiteral("v")));
    writeAll(file, "[S]\nK=old\n");
    {
        QFile::setPermissions(file, QFile::ReadOwner);
        EXPECT_FALSE(ini_write(file, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
    EXPECT_EQ(readAll(file), QByteArray("[S]\nK=old\n"));

    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkdir(locked);
    const QString inLocked = locked + QStringLiteral("/t.ini");
    writeAll(inLocked, "[S]\nK=old\n");
    {
        Unwritable guard(locked);
        if (!guard.ok())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        EXPECT_FALSE(ini_write(inLocked, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
    }
    EXPECT_EQ(readAll(inLocked), QByteArray("[S]\nK=old\n"));

    FullFileSystem full;
    if (!full.ok())
        GTEST_SKIP() << "no small file system here";
    const QString onFull = full.path() + QStringLiteral("/t.ini");
    writeAll(onFull, "[S]\nK=old\n");
    full.fill();
    EXPECT_FALSE(ini_write(onFull, QStringLiteral("S"), QStringLiteral("K"), QString(8192, QLatin1Char('v'))));
    EXPECT_EQ(readAll(onFull), QByteArray("[S]\nK=old\n"));
}

TEST_F(Ini, ReadAndWriteActOnProfilePath)
{
    profile_path = file;
    write_ini(QStringLiteral("General"), QStringLiteral("Show Tooltips"), QStringLiteral("Yes"));
    EXPECT_EQ(read_ini(QStringLiteral("general"), QStringLiteral("show tooltips")), QStringLiteral("Yes"));
    profile_path.clear();
}

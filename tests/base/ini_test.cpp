/*
 * Checks INI settings at two levels: ini_read and ini_write, which work on a file by its path, and
 * IniDocument, which works on bytes in memory. The results of writes are compared byte for byte
 * where layout matters, so that line ends, order and untouched lines are pinned along with the
 * values. Several document tests also parse the output again, because a document changed in memory
 * and a fresh read of its bytes must give the same answers.
 */
#include "base/ini.h"
#include "base/text.h"
#include "support/unwritable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does, so a test about
// existence has to ask QFile::exists instead.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
// recorded. The file is closed on return, so the bytes are flushed before the code under test
// reads them.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The order of the two members matters: file takes its path from dir, which must be constructed
// first. The path is only formed here, so a test starts with no file behind it.
class Ini : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("t.ini"));
};

}  // namespace

TEST_F(Ini, MissingFileSectionOrKeyReadsEmptyAndCreatesNothing)
{
    // Reading must not bring the file into being, which the next line checks.
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("Show Tooltips")), QString());
    EXPECT_FALSE(QFile::exists(file));
    writeAll(file, "[General]\nA=1\nEmpty=\n");
    EXPECT_EQ(ini_read(file, QStringLiteral("Other"), QStringLiteral("A")), QString());
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("B")), QString());
    // A key with an empty value reads like a missing key, so callers of ini_read cannot tell the
    // two apart.
    EXPECT_EQ(ini_read(file, QStringLiteral("General"), QStringLiteral("Empty")), QString());
}

TEST_F(Ini, NamesIgnoreCaseAndBlanksAtTheirEnds)
{
    // Blanks are ignored both in the file and in the name asked for: "[ Browsers ]" answers to
    // "browsers", and the key " 1" finds "1". The value loses its outer blanks as well.
    writeAll(file, "[ Browsers ]\n1=/usr/bin/a\n  2  =  /usr/bin/b  \n");
    EXPECT_EQ(ini_read(file, QStringLiteral("browsers"), QStringLiteral(" 1")), QStringLiteral("/usr/bin/a"));
    EXPECT_EQ(ini_read(file, QStringLiteral("BROWSERS"), QStringLiteral(" 2")), QStringLiteral("/usr/bin/b"));
}

TEST_F(Ini, WritesCreateReplaceInPlaceAndAppendAtTheEnds)
{
    // The first write creates the file and its section, and the second appends a section. The
    // third goes back to the end of General, ahead of File Location. The fourth finds its key
    // despite the case, keeps the spelling already in the file and leaves the line with an empty
    // value instead of removing it.
    ini_write(file, QStringLiteral("General"), QStringLiteral("Show Tooltips"), QStringLiteral("Yes"));
    ini_write(file, QStringLiteral("File Location"), QStringLiteral("Default Directory"), QStringLiteral("/web"));
    ini_write(file, QStringLiteral("General"), QStringLiteral("Silence Tollek"), QStringLiteral("No"));
    ini_write(file, QStringLiteral("general"), QStringLiteral("show tooltips"), QString());
    EXPECT_EQ(readAll(file), QByteArray("[General]\nShow Tooltips=\nSilence Tollek=No\n"
                                        "[File Location]\nDefault Directory=/web\n"));
}

TEST_F(Ini, LongValuesAndNonAsciiComeBackWhole)
{
    // The value runs well past 255 characters and ends in letters that take two bytes each in
    // UTF-8, so a short buffer or a mix-up of bytes and characters would show.
    const QString url =
        QStringLiteral("http://example.org/") + QString(300, QLatin1Char('x')) + QStringLiteral("/\u00e9t\u00e9");
    ini_write(file, QStringLiteral("Link"), QStringLiteral("Link 0"), url);
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Link 0")), url);
}

TEST_F(Ini, LineBreaksInAValueCannotForgeKeys)
{
    // Each CR and each LF becomes one blank, so CR LF leaves two and the lone LF one. The would-be
    // second key stays part of the title's line.
    ini_write(file, QStringLiteral("Link"), QStringLiteral("Title"), QStringLiteral("a\r\nLink Type=evil\nb"));
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Link Type")), QString());
    EXPECT_EQ(ini_read(file, QStringLiteral("Link"), QStringLiteral("Title")), QStringLiteral("a  Link Type=evil b"));
}

// Bad files: reads must not fail, and a write to one key must leave every other line as it was.
TEST_F(Ini, BadFilesAreReadAndKeptIntactByWrites)
{
    // The content is a QByteArray because some cases hold NUL bytes. Those are built with an
    // explicit length, since a plain literal would be cut at the first NUL.
    struct Case {
        const char* name;
        QByteArray content;
        const char* section;
        const char* key;
        const char* expected;
    };
    const QByteArray huge(5 * 1024 * 1024, 'z');
    // Where a section or key is repeated, the first one wins, so K reads "first" and not "third".
    // A key above any section does not belong to S. A lone CR at the very end counts as a line end
    // and does not become part of the value.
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
        // The write goes to a section none of the files has, so it must append. After "[S]\nK=v" a
        // line end has to be added first, or K would afterwards read as "v[New]".
        ini_write(file, QStringLiteral("New"), QStringLiteral("N"), QStringLiteral("1"));
        const QByteArray after = readAll(file);
        // A file that is not UTF-8 is written back as UTF-8; its text stays.
        EXPECT_TRUE(after.startsWith(decode_text(c.content).toUtf8())) << "existing lines changed";
        EXPECT_EQ(ini_read(file, QStringLiteral("New"), QStringLiteral("N")), QStringLiteral("1"));
        // The old key is read a second time to show that the append changed neither its value nor
        // which of the repeated keys is found.
        EXPECT_EQ(ini_read(file, QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(Ini, NewKeyGoesAtTheEndOfItsSectionKeepingTheFilesLineEnds)
{
    // The blank line before [B] separates the sections, so z goes above it, straight after x.
    // Added lines take the CR LF of the file, and replacing y keeps its place.
    writeAll(file, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ini_write(file, QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
    ini_write(file, QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("4"));
    EXPECT_EQ(readAll(file), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=4\r\n"));
}

TEST_F(Ini, FailedWritesLeaveTheFileAsItWas)
{
    // The parent folder does not exist, which makes the write fail.
    EXPECT_FALSE(ini_write(dir.filePath(QStringLiteral("missing/t.ini")), QStringLiteral("S"), QStringLiteral("K"),
                           QStringLiteral("v")));
    writeAll(file, "[S]\nK=old\n");
    {
        // The folder still allows files to be created and renamed, so replacing the file would be
        // possible. The write must respect the file's own read-only mode.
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
        // The guard ends with this block, before the file is read back. A skip here leaves the
        // whole test, so the full file system part below is then not run either.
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
    // The value is long on purpose: a short one might still fit into the space that is left, and
    // the write would then succeed.
    EXPECT_FALSE(ini_write(onFull, QStringLiteral("S"), QStringLiteral("K"), QString(8192, QLatin1Char('v'))));
    EXPECT_EQ(readAll(onFull), QByteArray("[S]\nK=old\n"));
}

TEST(IniDocument, StoredValuesReadBackExactly)
{
    struct Case {
        const char* value;
        const char* line;  // as written
        const char* read;  // as read back
    };
    // Reading strips outer blanks and one pair of quotes, so a value that would suffer from this
    // is written inside an extra pair. That applies to a blank or tab at either end and to text
    // that both starts and ends with a quote. A lone quote, or one at a single end, forms no pair
    // and is written bare. Line breaks turn into blanks before this choice, which is why a single
    // LF is stored as a quoted blank.
    const Case cases[] = {
        {"Yes", "K=Yes", "Yes"},
        {" ", "K=\" \"", " "},
        {"  a b  ", "K=\"  a b  \"", "  a b  "},
        {"\ta", "K=\"\ta\"", "\ta"},
        {"a\t", "K=\"a\t\"", "a\t"},
        {"\"q\"", "K=\"\"q\"\"", "\"q\""},
        {"\"\"", "K=\"\"\"\"", "\"\""},
        {"\"", "K=\"", "\""},
        {"\"a", "K=\"a", "\"a"},
        {"a \"b\" c", "K=a \"b\" c", "a \"b\" c"},
        {"x\r\ny", "K=x  y", "x  y"},
        {"\n", "K=\" \"", " "},
        {"", "K=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IniDocument doc;
        doc.setValue(QStringLiteral("S"), QStringLiteral("K"), QString::fromUtf8(c.value));
        EXPECT_EQ(doc.toBytes(), QByteArray("[S]\n") + c.line + '\n');
        // The document must already answer with the value as it will read back, so "x\r\ny" gives
        // "x  y" at once and not just after a reload.
        EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("K")), QString::fromUtf8(c.read));
        EXPECT_EQ(IniDocument(doc.toBytes()).value(QStringLiteral("S"), QStringLiteral("K")),
                  QString::fromUtf8(c.read));
    }
}

TEST(IniDocument, QuotesOfOtherEditorsAreRemovedOnRead)
{
    struct Case {
        const char* line;
        const char* read;
    };
    // Outer blanks go first, then one pair of double quotes if both ends have one. Just the two
    // ends are looked at, so "a" "b" loses its first and last quote and keeps the inner two.
    // Blanks inside the quotes survive, and single quotes mean nothing.
    const Case cases[] = {
        {"K = Yes ", "Yes"},    {"K = \"Yes\" ", "Yes"},  {"K=\"  a \"", "  a "},       {"K=\"\"", ""},
        {"K=\"open", "\"open"}, {"K=close\"", "close\""}, {"K=\"a\" \"b\"", "a\" \"b"}, {"K='single'", "'single'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniDocument(QByteArray("[S]\n") + c.line + '\n').value(QStringLiteral("S"), QStringLiteral("K")),
                  QString::fromUtf8(c.read))
            << c.line;
}

TEST(IniDocument, ByteOrderMarkIsSkippedOnReadAndKeptOnWrite)
{
    // If the three bytes of the mark were taken as part of the first line, that line would not
    // start with a bracket and the section would not be found.
    IniDocument doc(QByteArray("\xEF\xBB\xBF[General]\r\nShow Tooltips=Yes\r\n"));
    EXPECT_EQ(doc.value(QStringLiteral("General"), QStringLiteral("Show Tooltips")), QStringLiteral("Yes"));
    doc.setValue(QStringLiteral("General"), QStringLiteral("Silence Tollek"), QStringLiteral("No"));
    EXPECT_EQ(doc.toBytes(), QByteArray("\xEF\xBB\xBF[General]\r\nShow Tooltips=Yes\r\nSilence Tollek=No\r\n"));
}

TEST(IniDocument, TextThatIsNotUtf8IsReadAsWindows1252AndWrittenAsUtf8)
{
    // E9 followed by a bracket is not valid UTF-8, so the whole text is taken as Windows-1252,
    // where 80 is the euro sign and 93 and 94 are curly quotes.
    const QByteArray latin = "[Caf\xE9]\nK=\x80 \x93x\x94 \xFF\nL=kept\n";
    IniDocument doc(latin);
    // Section names ignore case beyond ASCII too: a capital accented E finds the small one.
    EXPECT_EQ(doc.value(QStringLiteral("caf\u00c9"), QStringLiteral("K")),
              QStringLiteral("\u20ac \u201cx\u201d \u00ff"));
    doc.setValue(QStringLiteral("Caf\u00e9"), QStringLiteral("M"), QStringLiteral("\u00e9"));
    // Lines that were not set are converted as well: the single byte 80 in K comes out as the
    // three bytes E2 82 AC.
    EXPECT_EQ(doc.toBytes(), QByteArray("[Caf\xC3\xA9]\nK=\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC3\xBF\nL=kept\n"
                                        "M=\xC3\xA9\n"));
}

TEST(IniDocument, AnswersAsItsOwnBytesWouldAfterChanges)
{
    // Odd names and line ends: the document in memory and a fresh read of its bytes must agree.
    IniDocument doc(QByteArray("K=outside\r\n[S]\r\nk=1\r\n\r\n\r\n[s]\r\nk=repeated\r\n[T]\r\nx=2\r"));
    // The order of these pairs matters, because later ones meet lines left by earlier ones. The
    // fifth writes v5 under "[a]b]", and the sixth, asking for section "a", finds that line and
    // replaces it with v6.
    const QString names[][2] = {
        {QStringLiteral("S"), QStringLiteral("K")},         {QStringLiteral(" s "), QStringLiteral("new")},
        {QStringLiteral("T"), QStringLiteral("y")},         {QStringLiteral("U\nV"), QStringLiteral("a\r")},
        {QStringLiteral("a]b"), QStringLiteral("k")},       {QStringLiteral("a"), QStringLiteral("k")},
        {QStringLiteral("S"), QStringLiteral("p=q")},       {QStringLiteral("S"), QStringLiteral("p")},
        {QStringLiteral("S"), QStringLiteral("; comment")}, {QString(), QString()},
    };
    int n = 0;
    for (const auto& name : names)
        doc.setValue(name[0], name[1], QStringLiteral("v%1").arg(++n));
    const IniDocument reread(doc.toBytes());
    EXPECT_EQ(reread.toBytes(), doc.toBytes());
    for (const auto& name : names)
        EXPECT_EQ(doc.value(name[0], name[1]), reread.value(name[0], name[1]))
            << name[0].toStdString() << "/" << name[1].toStdString();
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v1"));
    // "[a]b]" reads as section "a", and "p=q=v7" as key "p": later writes to those names replace them.
    EXPECT_EQ(doc.value(QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("v6"));
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("p")), QStringLiteral("v8"));
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("p=q")), QString());
    // The key keeps its small k from the file, and "new" goes in above the two blank lines that
    // end the first section. The repeated section further down is not the one extended.
    EXPECT_TRUE(doc.toBytes().startsWith("K=outside\r\n[S]\r\nk=v1\r\nnew=v2\r\n"));
    // The lone CR after x=2 is completed to CR LF once a line follows it. The line breaks in
    // "U\nV" and "a\r" become blanks, and the one at the end of the key is trimmed away.
    EXPECT_TRUE(doc.toBytes().contains("[T]\r\nx=2\r\ny=v3\r\n[U V]\r\na=v4\r\n"));
}

TEST(IniDocument, AppendingManyKeysToOneSectionIsLinear)
{
    // The growing section is not the last one and ends in blank lines, so every new key goes into
    // the middle of the document. Walking over the earlier keys each time would cost about 200000
    // * 200000 / 2, or 20 billion steps.
    IniDocument doc(QByteArray("[Link]\nLink Type=Button link\n\n\n[Properties]\nWidth=1\n"));
    // Enough rows that a quadratic append would not end within the guard, under a sanitizer too.
    constexpr int kRows = 200000;
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kRows; ++n)
        doc.setValue(QStringLiteral("Link"), QStringLiteral("Link %1").arg(n), QStringLiteral("r%1").arg(n));
    const IniDocument back(doc.toBytes());
    // The time includes writing the document out and parsing it again, so those must not be
    // quadratic either.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_EQ(back.value(QStringLiteral("Link"), QStringLiteral("Link %1").arg(kRows - 1)),
              QStringLiteral("r%1").arg(kRows - 1));
    EXPECT_EQ(back.value(QStringLiteral("Properties"), QStringLiteral("Width")), QStringLiteral("1"));
    // The two blank lines still stand between the last key and the next section, so the keys were
    // added above them.
    EXPECT_TRUE(doc.toBytes().endsWith("Link 199999=r199999\n\n\n[Properties]\nWidth=1\n"));
}

TEST(IniDocument, FromFileRefusesWhatCannotBeRead)
{
    QTemporaryDir dir;
    QString why;
    // A missing file is an error here and not an empty document, unlike ini_read, which gives an
    // empty value. The reason goes into the text passed by pointer, which may be left out, as in
    // the call for a folder below.
    EXPECT_FALSE(IniDocument::fromFile(dir.filePath(QStringLiteral("none.ini")), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(IniDocument::fromFile(dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.ini"))));
}

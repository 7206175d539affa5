/*
 * Checks the text form of a ButtonDefinition: zdr_content writes it, zdr_parse reads it back or
 * refuses it, zdr_read_file fetches the bytes from disk and zdr_image_file completes a stored
 * picture name. The round-trip tests change sample(), write and parse it, and compare with
 * expectSame after applying what the format loses by rule, such as line breaks or the rows after
 * an empty one. A refusal is an empty result, so a test asserts the result before it looks inside.
 */
#include "definition/zdr_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every field that expectSame compares has a value of its own here, so a field stored under
// another one's key shows up as a difference. Two rows are enough to show the numbering from 0.
ButtonDefinition sample()
{
    ButtonDefinition d;
    d.imageUp = QStringLiteral("/web/up.jpg");
    d.imageDown = QStringLiteral("down.gif");
    d.linkType = 1;
    d.rows = {QStringLiteral("http://a.example/"), QStringLiteral("b.htm")};
    d.title = QStringLiteral("Pick one");
    d.alignment = QStringLiteral("Middle");
    d.width = QStringLiteral("88");
    d.height = QStringLiteral("31");
    d.fontSize = QStringLiteral("12");
    d.listWidth = QStringLiteral("100");
    d.sound = QStringLiteral("/snd/ding.au");
    return d;
}

// EXPECT rather than ASSERT lets one run report all the fields that differ. A field added to
// ButtonDefinition has to be added here and in sample(), or its loss on a round trip goes
// unnoticed.
void expectSame(const ButtonDefinition& a, const ButtonDefinition& b)
{
    EXPECT_EQ(a.imageUp, b.imageUp);
    EXPECT_EQ(a.imageDown, b.imageDown);
    EXPECT_EQ(a.linkType, b.linkType);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.listWidth, b.listWidth);
    EXPECT_EQ(a.sound, b.sound);
}

}  // namespace

TEST(ZdrContent, WritesTheEntriesInTheirOrder)
{
    // Each row is written twice, as Link n and as Link Desc n with the same text. Link type 1 is
    // stored in words, and listWidth goes under the key Max Size.
    const QByteArray expected = "[File Location]\n"
                                "Image Up=/web/up.jpg\n"
                                "Image Down=down.gif\n"
                                "Sound=/snd/ding.au\n"
                                "[Link]\n"
                                "Link Type=Button with pull down list\n"
                                "Link 0=http://a.example/\n"
                                "Link Desc 0=http://a.example/\n"
                                "Link 1=b.htm\n"
                                "Link Desc 1=b.htm\n"
                                "Title=Pick one\n"
                                "[Properties]\n"
                                "Alignment=Middle\n"
                                "Width=88\n"
                                "Height=31\n"
                                "Font Size=12\n"
                                "Max Size=100\n";
    EXPECT_EQ(zdr_content(sample()), expected);
}

TEST(ZdrContent, RowsThatLookLikeFileSyntaxComeBackExactly)
{
    // A row of blanks, a line break, a section or a quoted text must neither be lost nor end the
    // list nor disturb the entries written after the rows.
    ButtonDefinition d = sample();
    // Text with blanks at an end is written inside quotes, because the reader trims a bare value:
    // the row of one blank would read as empty and end the list at once.
    d.rows = {QStringLiteral(" "),
              QStringLiteral("a\r\nLink Type=Button link\nb"),
              QStringLiteral("  c  "),
              QStringLiteral("[Properties]"),
              QStringLiteral("\"q\""),
              QStringLiteral("\""),
              QStringLiteral("; not a comment"),
              QStringLiteral("after")};
    d.title = QStringLiteral("\tPick one ");
    const QByteArray content = zdr_content(d);
    EXPECT_TRUE(content.contains("\nLink 0=\" \"\n"));
    // Text with quotes at both ends gets another pair around it. The reader takes off one pair, so
    // the row keeps its own.
    EXPECT_TRUE(content.contains("\nLink 4=\"\"q\"\"\n"));
    EXPECT_TRUE(content.contains("\nTitle=\"\tPick one \"\n"));
    const auto back = zdr_parse(content);
    ASSERT_TRUE(back);
    // CR and LF each turn into one blank: the CR LF after a leaves two, the single LF before b
    // leaves one.
    d.rows[1] = QStringLiteral("a  Link Type=Button link b");
    expectSame(*back, d);
}

TEST(ZdrContent, RoundTripKeepsEveryField)
{
    ButtonDefinition d = sample();
    d.rows = {QString(300, QLatin1Char('u')), QStringLiteral("http://bücher.example/größe?ü=€"), QString(),
              QStringLiteral("after the gap")};
    // The last two characters do not exist in Windows-1252, so this title comes back only if the
    // file is written in a Unicode encoding.
    d.title = QStringLiteral("Ärger – 日本");
    const auto back = zdr_parse(zdr_content(d));
    ASSERT_TRUE(back);
    d.rows = d.rows.mid(0, 2);  // the empty row ends the list
    expectSame(*back, d);
}

TEST(ZdrParse, RefusesContentWithoutAKnownLinkType)
{
    const QByteArray binary("\x00\xff\xfe[Link]\x00Link Type=Button link", 30);
    // A link type counts only under [Link] and in its exact spelling. A small b or an added 2 is
    // refused, although section and key names are matched without regard to case.
    const QByteArray cases[] = {
        "",
        binary,
        "just some text\nwith lines\n",
        "[Link]\nLink 0=a\n",
        "[Link]\nLink Type=button link\n",
        "[Link]\nLink Type=Button link 2\n",
        "[Properties]\nLink Type=Button link\n",
    };
    for (const QByteArray& c : cases)
        EXPECT_FALSE(zdr_parse(c)) << c.constData();
}

TEST(ZdrParse, ReadsRowsByTheIniRules)
{
    // Names without regard to case and end blanks, the first of repeated keys and sections, CR LF.
    const QByteArray content = "[link]\r\n"
                               "Link Type=Button link\r\n"
                               "  LINK 0 = first \r\n"
                               "Link 0=ignored\r\n"
                               "; Link 1=comment\r\n"
                               "link 1\t=second\r\n"
                               "[Other]\r\n"
                               "Link 2=elsewhere\r\n"
                               "[ Link ]\r\n"
                               "Link 2=in a repeated section\r\n";
    const auto d = zdr_parse(content);
    ASSERT_TRUE(d);
    // Link 2 stands only under [Other] and in the second Link section, and neither counts, so the
    // list ends after Link 1.
    EXPECT_EQ(d->rows, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(ZdrParse, ReadsFilesOfOtherEditorsAndKeepsThemOnSave)
{
    // A byte-order mark, quoted values and a file in Windows-1252 rather than UTF-8.
    const QByteArray content = "\xEF\xBB\xBF[Link]\r\n"
                               "Link Type=Button link\r\n"
                               "Link 0=\"  spaced  \"\r\n"
                               "Title = \"Yes\" \r\n";
    // The byte-order mark must not hide the section header behind it. Quotes protect the blanks of
    // the row, while the blanks around the quoted title are dropped.
    const auto d = zdr_parse(content);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rows, QStringList{QStringLiteral("  spaced  ")});
    EXPECT_EQ(d->title, QStringLiteral("Yes"));

    // E9, 93, 94 and 80 stand here without the neighbours UTF-8 requires, so they must be read as
    // Windows-1252: an accented e, a pair of curly quotes and the euro sign.
    const auto latin = zdr_parse("[Link]\nLink Type=Button link\nLink 0=caf\xE9.htm\nTitle=\x93Hi\x94 \x80\n");
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->rows, QStringList{QStringLiteral("caf\u00e9.htm")});
    EXPECT_EQ(latin->title, QStringLiteral("\u201cHi\u201d \u20ac"));
    // Saving must not depend on the encoding the file was opened in: the text, not the bytes, has
    // to come back.
    const auto again = zdr_parse(zdr_content(*latin));
    ASSERT_TRUE(again);
    expectSame(*again, *latin);
}

TEST(ZdrParse, ManyRowsTakeLinearTime)
{
    ButtonDefinition d = sample();
    d.rows.clear();
    // Each row becomes two lines, so the parse meets over 200,000 of them. Searching from the top
    // for every row would visit about 10 billion lines.
    for (int n = 0; n < 100000; ++n)
        d.rows << QStringLiteral("http://example.org/page%1.htm").arg(n);
    QElapsedTimer clock;
    clock.start();
    const auto back = zdr_parse(zdr_content(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows.size(), 100000);
    EXPECT_EQ(back->rows.last(), d.rows.last());
    EXPECT_LT(clock.elapsed(), 60000);  // a guard against a quadratic read, loose enough for a sanitizer
}

TEST(ZdrReadFile, RefusesWhatIsNoReadableFileOfSaneSize)
{
    QTemporaryDir dir;
    QString why;
    // The reason is optional: this call passes a string to receive it, the later ones leave it
    // out.
    EXPECT_FALSE(zdr_read_file(dir.filePath(QStringLiteral("missing.zdr")), &why));
    EXPECT_FALSE(why.isEmpty());
    // A directory exists but has no content to read, so it is refused like a missing file.
    EXPECT_FALSE(zdr_read_file(dir.path()));

    QFile huge(dir.filePath(QStringLiteral("huge.zdr")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[Link]\nLink Type=Button link\n");
    // The file starts as a valid definition and is then stretched to one byte over the limit, so
    // its size is the only ground for refusal.
    huge.resize(kMaxDefinitionFileSize + 1);
    huge.close();
    EXPECT_FALSE(zdr_read_file(huge.fileName()));

    QFile fine(dir.filePath(QStringLiteral("fine.zdr")));
    ASSERT_TRUE(fine.open(QIODevice::WriteOnly));
    fine.write("[Link]\nLink Type=Button link\n");
    // Closing flushes the buffered bytes to disk. Without it the read by name could find an empty
    // file.
    fine.close();
    const auto content = zdr_read_file(fine.fileName());
    ASSERT_TRUE(content);
    EXPECT_TRUE(zdr_parse(*content));
}

TEST(ZdrImageFile, ResolvesRelativeNamesAgainstTheDefaultDirectory)
{
    struct Case {
        const char* stored;
        const char* folder;
        const char* file;
    };
    // The folder is put in front as plain text with no separator added, so "/web" and "up.gif"
    // give "/webup.gif". A name that begins with a slash is kept as it is.
    const Case cases[] = {
        {"up.gif", "/web/", "/web/up.gif"},
        {"/art/up.gif", "/web/", "/art/up.gif"},
        {"up.gif", "/web", "/webup.gif"},
        {"pics/up.gif", "", "pics/up.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zdr_image_file(QString::fromUtf8(c.stored), QString::fromUtf8(c.folder)), QString::fromUtf8(c.file));
}

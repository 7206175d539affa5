#include "base/ini.h"
#include "definition/zdr_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

TEST(ZdrContent, IsWhatIniSetMakesOfTheEntriesInOrder)
{
    // The rows bypass ini_set for speed; the file must be what ini_set would have made.
    ButtonDefinition d = sample();
    d.rows = {QStringLiteral("a\r\nb"), QString(), QStringLiteral("  c  "), QStringLiteral("[x]")};
    const QString files = QStringLiteral("File Location"), link = QStringLiteral("Link"),
                  props = QStringLiteral("Properties");
    QByteArray c;
    c = ini_set(c, files, QStringLiteral("Image Up"), d.imageUp);
    c = ini_set(c, files, QStringLiteral("Image Down"), d.imageDown);
    c = ini_set(c, link, QStringLiteral("Link Type"), link_type_names().value(d.linkType));
    for (int n = 0; n < d.rows.size(); ++n) {
        c = ini_set(c, link, QStringLiteral("Link %1").arg(n), d.rows[n]);
        c = ini_set(c, link, QStringLiteral("Link Desc %1").arg(n), d.rows[n]);
    }
    c = ini_set(c, link, QStringLiteral("Title"), d.title);
    c = ini_set(c, props, QStringLiteral("Alignment"), d.alignment);
    c = ini_set(c, props, QStringLiteral("Width"), d.width);
    c = ini_set(c, props, QStringLiteral("Height"), d.height);
    c = ini_set(c, props, QStringLiteral("Font Size"), d.fontSize);
    c = ini_set(c, props, QStringLiteral("Max Size"), d.listWidth);
    c = ini_set(c, files, QStringLiteral("Sound"), d.sound);
    EXPECT_EQ(zdr_content(d), c);
}

TEST(ZdrContent, RoundTripKeepsEveryField)
{
    ButtonDefinition d = sample();
    d.rows = {QString(300, QLatin1Char('u')), QStringLiteral("http://bücher.example/größe?ü=€"), QString(),
              QStringLiteral("after the gap")};
    d.title = QStringLiteral("Ärger – 日本");
    const auto back = zdr_parse(zdr_content(d));
    ASSERT_TRUE(back);
    d.rows = d.rows.mid(0, 2);  // the empty row ends the list
    expectSame(*back, d);
}

TEST(ZdrParse, RefusesContentWithoutAKnownLinkType)
{
    const QByteArray binary("\x00\xff\xfe[Link]\x00Link Type=Button link", 30);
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
    QStringList viaIni;
    for (int n = 0; n < 4; ++n)
        viaIni << ini_get(content, QStringLiteral("Link"), QStringLiteral("Link %1").arg(n));
    EXPECT_EQ(viaIni, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QString(), QString()}));
    EXPECT_EQ(d->rows, viaIni.mid(0, 2));
}

TEST(ZdrParse, ManyRowsTakeLinearTime)
{
    ButtonDefinition d = sample();
    d.rows.clear();
    for (int n = 0; n < 100000; ++n)
        d.rows << QStringLiteral("http://example.org/page%1.htm").arg(n);
    QElapsedTimer clock;
    clock.start();
    const auto back = zdr_parse(zdr_content(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows.size(), 100000);
    EXPECT_EQ(back->rows.last(), d.rows.last());
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(ZdrReadFile, RefusesWhatIsNoReadableFileOfSaneSize)
{
    QTemporaryDir dir;
    QString why;
    EXPECT_FALSE(zdr_read_file(dir.filePath(QStringLiteral("missing.zdr")), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(zdr_read_file(dir.path()));

    QFile huge(dir.filePath(QStringLiteral("huge.zdr")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[Link]\nLink Type=Button link\n");
    huge.resize(kMaxDefinitionFileSize + 1);
    huge.close();
    EXPECT_FALSE(zdr_read_file(huge.fileName()));

    QFile fine(dir.filePath(QStringLiteral("fine.zdr")));
    ASSERT_TRUE(fine.open(QIODevice::WriteOnly));
    fine.write("[Link]\nLink Type=Button link\n");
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
    const Case cases[] = {
        {"up.gif", "/web/", "/web/up.gif"},
        {"/art/up.gif", "/web/", "/art/up.gif"},
        {"up.gif", "/web", "/webup.gif"},
        {"pics/up.gif", "", "pics/up.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zdr_image_file(QString::fromUtf8(c.stored), QString::fromUtf8(c.folder)), QString::fromUtf8(c.file));
}

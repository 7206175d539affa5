/*
 * Runs small pages through scan_links as a whole and through LinkScanner one byte at a time,
 * expecting the same addresses from both, then scans very large pages against the clock. The table
 * pins a scan by lines: a line gives at most one address, and an address whose closing quote is on
 * the next line is not taken.
 */
#include "definition/link_scan.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

struct Case {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    const char* page;
    QStringList urls;
};

// One-byte pieces put a boundary inside every tag, address and CR LF pair, so the scanner has to
// carry its state from call to call. Each view points at the loop's own c and is valid during that
// one feed call.
QStringList fedByteByByte(QByteArrayView page)
{
    QStringList urls;
    LinkScanner scanner([&urls](const QString& url) { urls << url; });
    for (const char c : page)
        scanner.feed(QByteArrayView(&c, 1));
    scanner.finish();
    return urls;
}

}  // namespace

class LinkScan : public ::testing::TestWithParam<Case> {};

TEST_P(LinkScan, FindsTheFirstLinkOfEachLineWithText)
{
    const Case& c = GetParam();
    EXPECT_EQ(scan_links(QByteArrayView(c.page)), c.urls);
    EXPECT_EQ(fedByteByByte(QByteArrayView(c.page)), c.urls) << "fed in pieces";
}

// An address starts one character after the equals sign, whatever that character is, and runs to
// the next double quote. A single-quoted address alone therefore yields nothing, but with a double
// quote later on the line everything up to that quote is taken.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinkScan,
    ::testing::Values(
        Case{"Capitals",
             "<A HREF=\"http://Example.COM/Page.htm\">Home</A>\r\n",
             {QStringLiteral("http://Example.COM/Page.htm")}},
        Case{"TwoLinksOnALine", "<a href=\"one.htm\">1</a> <a href=\"two.htm\">2</a>", {QStringLiteral("one.htm")}},
        Case{"PictureOnly", "<a href=\"p.htm\"><img src=\"b.gif\"></a>\r\n", {}},
        Case{"PictureWithBlanksBefore", "  <a href=\"p.htm\"><img src=\"b.gif\"></a>", {QStringLiteral("p.htm")}},
        Case{"SingleQuotes", "<a href='x.htm'>X</a>", {}},
        Case{"SingleQuotesThenADoubleQuote", "<a href='x.htm'>X</a> \"", {QStringLiteral("x.htm'>X</a> ")}},
        Case{"NoQuotes", "<a href=x.htm>Go</a>", {}},
        Case{"TwoBlanksOrAnotherAttribute", "<a  href=\"x\">X</a>\r<a class=\"c\" href=\"y\">Y</a>", {}},
        Case{"PlainLineAfterALink", "<a href=\"a.htm\">A</a>\r\njust text\r\n", {QStringLiteral("a.htm")}},
        Case{"QuoteOnTheNextLine", "<a href=\"x.htm\r\n\">X</a>", {}},
        Case{"EmptyAddress", "<a href=\"\">X</a> \"later\"", {}},
        Case{"OneCharacterAddress", "<a href=\"x\">X</a> \"later\"", {QStringLiteral("x")}},
        Case{"LineFeedsOnly",
             "<a href=\"1.htm\">1</a>\n<a href=\"2.htm\">2</a>\n",
             {QStringLiteral("1.htm"), QStringLiteral("2.htm")}},
        Case{"CarriageReturnsOnly",
             "<a href=\"1.htm\">1</a>\r<a href=\"2.htm\">2</a>",
             {QStringLiteral("1.htm"), QStringLiteral("2.htm")}},
        Case{"PartialMatchRestarts", "<a <a href=\"ok.htm\">ok</a>", {QStringLiteral("ok.htm")}},
        Case{"NonAscii", "<a href=\"größe.htm\">Größe</a>", {QStringLiteral("größe.htm")}},
        Case{"Latin1Page", "<a href=\"caf\xe9.htm\">Caf\xe9</a>", {QStringLiteral("caf\u00e9.htm")}},
        Case{"Windows1252Page", "<a href=\"\x80\x9f.htm\">\x93x\x94</a>", {QStringLiteral("\u20ac\u0178.htm")}},
        Case{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LinkScanSize, BigAndHostilePagesScanInBoundedTime)
{
    QByteArray oneLine;
    oneLine.reserve(50 << 20);
    while (oneLine.size() < (50 << 20))
        oneLine += "<a href=\"x.htm\">text</a> <b>more text without any line end</b> ";
    QByteArray unclosed = "<a href=\"" + QByteArray(50 << 20, 'u');
    QByteArray binary(8 << 20, Qt::Uninitialized);
    QRandomGenerator gen(7);
    // fillRange counts 32-bit words, hence the division by 4. The fixed seed gives the same bytes
    // on every run.
    gen.fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(scan_links(oneLine), QStringList{QStringLiteral("x.htm")});
    EXPECT_TRUE(scan_links(unclosed).isEmpty());
    scan_links(binary);
    // The limit covers the three scans together, 108 MiB of input.
    EXPECT_LT(clock.elapsed(), 15000);
}

// The pictures, sounds and help file that the program finds in its resources and its folder.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A name that is not in the resources gives a null image and no failure of its own, so the load
// test below is what reports a missing picture by name.
QImage picture(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
}

struct PictureSize {
    const char* name;
    int width, height;
};

// The later tests cut sheets at fixed steps and rely on two of these sizes: torches is 4 x 2 cells
// of 41 x 41, character 5 x 2 cells of 60 x 65. A change of either needs the cell arithmetic
// changed with it.
const PictureSize pictures[] = {
    {"splash", 245, 270},       {"splash_title1", 245, 78},
    {"splash_title2", 245, 78}, {"splash_title3", 245, 78},
    {"flash1", 44, 43},         {"flash2", 42, 34},
    {"flash3", 60, 29},         {"tool_preview", 32, 32},
    {"tool_open", 32, 32},      {"tool_save", 32, 32},
    {"tool_create", 32, 32},    {"tool_compile", 32, 32},
    {"tool_quit", 32, 32},      {"tool_help", 32, 32},
    {"tool_new", 32, 32},       {"app_icon", 32, 32},
    {"banner", 395, 40},        {"options", 167, 150},
    {"folder13", 13, 13},       {"image_page", 160, 144},
    {"links_page", 200, 120},   {"properties_page", 140, 160},
    {"addurl_folder", 24, 22},  {"torches", 164, 82},
    {"character", 300, 130},    {"step4", 160, 153},
    {"photo", 207, 206},
};

TEST(Pictures, EveryPictureLoadsFromTheResourcesAtItsSize)
{
    for (const auto& p : pictures) {
        const QImage img = picture(p.name);
        // Stops at the first picture that does not load, while a wrong size is only noted, so one
        // run lists all the sizes that are off.
        ASSERT_FALSE(img.isNull()) << p.name;
        EXPECT_EQ(img.size(), QSize(p.width, p.height)) << p.name;
    }
}

// The overlays are cut from the splash picture itself: away from their sparkle and glow they must
// match the pixels they cover, or the splash shows a seam when they appear.
TEST(Pictures, SplashOverlaysMatchThePlaceTheyCover)
{
    // Both sides are brought to RGB32, so that a difference in alpha or in the stored pixel format
    // can't make equal colours compare unequal.
    const QImage splash = picture("splash").convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* name;
        QPoint at;
    } overlays[] = {{"flash1", {175, 88}},     {"flash2", {10, 119}},     {"flash3", {36, 172}},
                    {"splash_title1", {0, 0}}, {"splash_title2", {0, 0}}, {"splash_title3", {0, 0}}};
    for (const auto& o : overlays) {
        const QImage img = picture(o.name).convertToFormat(QImage::Format_RGB32);
        const QPoint corners[] = {
            {0, 0}, {img.width() - 1, 0}, {0, img.height() - 1}, {img.width() - 1, img.height() - 1}};
        // An overlay's own coordinate plus its position gives the splash pixel beneath it: for
        // flash1, the bottom right corner (43, 42) is compared with (218, 130). The corners stand
        // in for the area away from the glow.
        for (const QPoint c : corners)
            EXPECT_EQ(img.pixel(c), splash.pixel(o.at + c)) << o.name << " at " << c.x() << "," << c.y();
    }
}

// The limit on blue is what keeps white out: (255, 255, 255) fails it, while (255, 230, 80) passes
// all three.
bool yellowish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 150;
}

// Cell order decides which corner the picker lights: each torch must sit in its own corner, and
// only the odd cells may shine.
TEST(Pictures, TorchCellsShowTheirCornerLitOrUnlit)
{
    const QImage sheet = picture("torches").convertToFormat(QImage::Format_RGB32);
    // Row by row, not clockwise: the third entry is bottom-left, whereas kEdges in the reference
    // bevel has bottom-right third. The two orders must not be mixed up.
    const QPoint corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // top-left, top-right, bottom-left, bottom-right
    for (int cell = 0; cell < 8; ++cell) {
        // Four cells to a row, so cell 5 is cut at (41, 41).
        const QImage c = sheet.copy((cell % 4) * 41, (cell / 4) * 41, 41, 41);
        int ink[2][2] = {};
        int yellow = 0;
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x) {
                const QRgb px = c.pixel(x, y);
                yellow += yellowish(px);
                // Dark pixels count as the torch's drawing. Dividing by 21 splits the 41 pixels
                // into 0 to 20 and 21 to 40, so the index stays 0 or 1.
                if (qGray(px) < 80)
                    ++ink[y / 21][x / 21];
            }
        // Cells come in pairs, unlit then lit, for one corner: 0 and 1 are top-left, 6 and 7
        // bottom-right.
        const QPoint want = corners[cell / 2];
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx)
                if (QPoint(qx, qy) != want) {
                    // The torch's quarter must hold strictly more dark pixels than each of the
                    // other three; a tie fails.
                    EXPECT_GT(ink[want.y()][want.x()], ink[qy][qx]) << "cell " << cell;
                }
        if (cell % 2) {
            EXPECT_GT(yellow, 40) << "cell " << cell << " should be lit";
        } else {
            EXPECT_EQ(yellow, 0) << "cell " << cell << " should be unlit";
        }
    }
}

// The character is shown one cell at a time on a grey box: nothing may be cut off at a cell's
// edge, and every teasing frame must differ from the one before so the animation moves.
TEST(Pictures, CharacterCellsStayInsideTheirFramesAndAnimate)
{
    const QImage sheet = picture("character").convertToFormat(QImage::Format_RGB32);
    std::vector<QImage> cells;
    // Five cells to a row: cell 7 is cut at (120, 65).
    for (int i = 0; i < 10; ++i)
        cells.push_back(sheet.copy((i % 5) * 60, (i / 5) * 65, 60, 65));
    for (int i = 0; i < 10; ++i) {
        const QImage& c = cells[std::size_t(i)];
        for (int x = 0; x < 60; ++x) {
            // A border pixel in any other colour than the grey of the box means that the drawing
            // touches the edge and would look cut off there.
            EXPECT_EQ(c.pixel(x, 0), qRgb(0xC0, 0xC0, 0xC0)) << "cell " << i << " top edge";
            EXPECT_EQ(c.pixel(x, 64), qRgb(0xC0, 0xC0, 0xC0)) << "cell " << i << " bottom edge";
        }
        for (int y = 0; y < 65; ++y) {
            EXPECT_EQ(c.pixel(0, y), qRgb(0xC0, 0xC0, 0xC0)) << "cell " << i << " left edge";
            EXPECT_EQ(c.pixel(59, y), qRgb(0xC0, 0xC0, 0xC0)) << "cell " << i << " right edge";
        }
    }
    for (int i = 1; i <= 9; ++i)
        EXPECT_NE(cells[std::size_t(i)], cells[std::size_t(i - 1)]) << "cell " << i;
    // The neighbour loop above never compares these two, although they follow each other when the
    // animation starts again.
    EXPECT_NE(cells[1], cells[8]) << "the cycle wraps from 8 to 1";
}

// A file that can't be opened gives an empty array, which the callers catch with their size or
// emptiness check. The folder macro has to be a string literal, since it is joined to the text
// after it at compile time.
QByteArray programFile(const char* name)
{
    QFile f(QStringLiteral(ZANDRELO_PROGRAM_DIR "/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a little-endian number of up to four bytes, starting at the highest: 22 56 becomes 0x5622
// = 22050. The cast to an unsigned byte stops values from 0x80 up from being sign-extended over
// the rest. The caller makes sure that at + bytes lies within the array.
std::uint32_t le(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

TEST(Sounds, EachIsA16BitMonoWaveOfItsLength)
{
    const struct {
        const char* name;
        double minSeconds, maxSeconds;
    } sounds[] = {{"click.wav", 0.02, 0.08}, {"laugh.wav", 0.7, 1.5}, {"tease.wav", 0.5, 1.2}, {"ugh.wav", 0.2, 0.7}};
    for (const auto& s : sounds) {
        const QByteArray b = programFile(s.name);
        // The fixed offsets below need the full 44 bytes, so a short or missing file has to stop
        // the test here.
        ASSERT_GE(b.size(), 44) << s.name;
        EXPECT_EQ(b.left(4), QByteArray("RIFF")) << s.name;
        EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt ")) << s.name;
        // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
        EXPECT_EQ(le(b, 4, 4), std::uint32_t(b.size() - 8)) << s.name;
        EXPECT_EQ(le(b, 20, 2), 1u) << s.name << " PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << s.name << " mono";
        EXPECT_EQ(le(b, 24, 4), 22050u) << s.name;
        EXPECT_EQ(le(b, 34, 2), 16u) << s.name;
        // The samples must follow the format block directly. A wave file with another chunk
        // between them would be valid in general but fails here, and the length checks below count
        // on this layout.
        EXPECT_EQ(b.mid(36, 4), QByteArray("data")) << s.name;
        const std::uint32_t bytes = le(b, 40, 4);
        EXPECT_EQ(bytes, std::uint32_t(b.size() - 44)) << s.name;
        // Two bytes per sample at 22050 samples a second, so 44100 bytes last one second.
        const double seconds = bytes / 2.0 / 22050.0;
        EXPECT_GE(seconds, s.minSeconds) << s.name;
        EXPECT_LE(seconds, s.maxSeconds) << s.name;
        int peak = 0;
        // The 16-bit cast brings back the sign that le() drops, and widening to int before abs
        // lets -32768 become 32768. The condition i + 1 < size keeps a lone last byte from being
        // read as half a sample.
        for (int i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(int(std::int16_t(le(b, i, 2)))));
        EXPECT_GT(peak, 8000) << s.name << " is (nearly) silent";
    }
}

TEST(HelpFile, OpensAtItsContentsAndEveryLinkFindsItsTopic)
{
    const QString html = QString::fromUtf8(programFile("zandrelo.hlp"));
    ASSERT_FALSE(html.isEmpty());
    QSet<QString> names;
    for (const auto& m : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        names.insert(m.captured(1));
    QStringList targets;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html))
        targets << m.captured(1);
    // Without any links the loop below would pass without having checked anything.
    ASSERT_FALSE(targets.isEmpty());
    for (const QString& t : targets)
        EXPECT_TRUE(names.contains(t)) << qPrintable(t);
    const QString topics[] = {QStringLiteral("image"),   QStringLiteral("links"),  QStringLiteral("properties"),
                              QStringLiteral("options"), QStringLiteral("addurl"), QStringLiteral("files"),
                              QStringLiteral("import"),  QStringLiteral("wizard"), QStringLiteral("compile"),
                              QStringLiteral("preview"), QStringLiteral("tollik")};
    // Being linked is enough to ask here, because the loop above has already shown that each link
    // target exists as an anchor.
    for (const QString& t : topics)
        EXPECT_TRUE(targets.contains(t)) << "the contents list no topic " << qPrintable(t);
    EXPECT_LT(html.indexOf(QStringLiteral("<a name=\"contents\">")),
              html.indexOf(QStringLiteral("<a name=\"start\">")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));

    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(QStringLiteral(ZANDRELO_PROGRAM_DIR "/zandrelo.hlp")));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Contents")));
    // A tag visible in the plain text would mean that the browser showed the file as text instead
    // of parsing it as HTML, which its .hlp ending does not announce.
    EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("<h2>")));
}

}  // namespace

/*
 * Round trips pictures made in code through the GIF and JPEG writers and the reader, and turns
 * them by angles, comparing the results with the source pixels. Lossy paths are judged by an
 * average error, exact ones by image equality. Damaged input is made by cutting or overwriting the
 * bytes of good files, which come from Qt's own JPEG writer or from the GIF writer under test, so
 * a fault in that writer also shows in the reading tests. Tests that touch the disk work in a
 * temporary folder of their own, and several list it afterwards to prove that no stray file stays
 * behind.
 */
#include "imaging/picture_io.h"

#include "support/files.h"

#include "imaging/test_pictures.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <sys/stat.h>

namespace {

// Average absolute difference per channel, on the 0 to 255 scale. Two pixels of which one is off
// by 3 in red give 3 / (3 * 2) = 0.5. The loops follow the size of a, so b must be at least as
// large, and an empty a would divide zero by zero.
double meanError(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Alpha is part of a QRgb, but pixel() gives it as 0xFF throughout for Format_RGB32, so for such
// pictures the set counts plain colours.
QSet<QRgb> coloursOf(const QImage& img)
{
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return colours;
}

// Encodes in memory, where there is no file name to take the format from, so it is named outright.
// The check is an EXPECT because an ASSERT returns without a value and can't be used in a function
// that returns one.
QByteArray jpegBytes(const QImage& img, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(img));
    return bytes;
}

// write_gif takes a path, not a device, hence the detour through a folder. The bytes are read into
// the return value before dir is destroyed and removes the file.
QByteArray gifBytes(const QImage& img)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.gif"));
    EXPECT_TRUE(picture::write_gif(img, path));
    return readFile(path);
}

// A few dozen bytes that claim 60000 x 60000 pixels, which would need 14.4 GB at four bytes each.
// The reader has to refuse on the claimed size rather than try to hold it.
QByteArray hugeGifHeader()
{
    // The length 3 is given because a QByteArray made from a bare literal ends at the first zero
    // byte. le16(60000) puts the low byte first: 0x60, then 0xEA.
    QByteArray d = "GIF89a" + le16(60000) + le16(60000) + QByteArray("\x00\x00\x00", 3);
    d += ',' + le16(0) + le16(0) + le16(60000) + le16(60000) + QByteArray(1, '\0');
    d += QByteArray("\x08\x02\x4C\x01\x00\x3B", 6);
    return d;
}

}  // namespace

TEST(PictureIo, JpegAtBestQualityReadsBackClose)
{
    QTemporaryDir dir;
    const QImage original = photoLike(120, 80);
    const QString path = dir.filePath(QStringLiteral("up.jpg"));
    QString error;
    // An ASSERT, since reading back a file that was not written would only bury the first error
    // under later ones.
    ASSERT_TRUE(picture::write_jpeg(original, path, 100, &error)) << error.toStdString();
    EXPECT_EQ(QImageReader(path).format(), "jpeg");

    const QImage back = picture::read(path, &error);
    ASSERT_FALSE(back.isNull()) << error.toStdString();
    EXPECT_EQ(back.size(), original.size());
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    // JPEG loses detail even at quality 100, so closeness is asked for, not equality: on average
    // less than two levels per channel.
    EXPECT_LT(meanError(original, back), 2.0);
    // The folder must hold the finished file alone; a temporary file left beside it would show up
    // in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("up.jpg")});
}

TEST(PictureIo, GifHasAPaletteAndReadsBackClose)
{
    QTemporaryDir dir;
    const QImage original = photoLike(150, 100);
    const QString path = dir.filePath(QStringLiteral("down.gif"));
    QString error;
    ASSERT_TRUE(picture::write_gif(original, path, &error)) << error.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(6), "GIF89a");
    f.close();

    // Named .jpg, it is still read as the GIF it is.
    const QString misnamed = dir.filePath(QStringLiteral("really_a_gif.jpg"));
    // The suffix now contradicts the content, so a reader that picks its decoder by name would
    // fail here.
    ASSERT_TRUE(QFile::copy(path, misnamed));
    const QImage read = picture::read(misnamed, &error);
    // Must hold before meanError runs, because that reads the second picture at the coordinates of
    // the first.
    ASSERT_EQ(read.size(), original.size()) << error.toStdString();
    const QSet<QRgb> colours = coloursOf(read);
    // A GIF colour table has at most 256 entries. The lower bound catches a palette that collapsed
    // to a handful of colours, which a loose error limit might let through.
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 16);
    // Dithering trades pixel error for faithful local averages: both stay small.
    EXPECT_LT(meanError(original, read), 8.0);
    // 150 x 100 becomes 30 x 20, so each block averages 25 pixels. Dither noise evens out over
    // that area while a real colour shift stays, which is why the limit here is 2 and not 8.
    const QSize blocks = original.size() / 5;
    EXPECT_LT(meanError(original.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        read.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              2.0);
}

// Up to 256 colours fit the table as they are: no colour may shift, none may be dithered.
TEST(PictureIo, GifOfAtMost256ColoursIsExact)
{
    // The smallest interesting case: a lone blue pixel in red, which is lost if the rarer colour
    // is merged away. The odd width also shows any mix-up of row length and width.
    QImage two(5, 3, QImage::Format_RGB32);
    two.fill(qRgb(255, 0, 0));
    two.setPixel(2, 1, qRgb(0, 0, 255));

    QImage one(4, 4, QImage::Format_RGB32);
    one.fill(qRgb(31, 42, 52));

    // 256 colours close together, scattered: a quantizer would merge some and dither the rest.
    QImage many(64, 48, QImage::Format_RGB32);
    // A fixed seed gives the same scatter on each run, and unsigned arithmetic wraps around by
    // definition. The index is taken from bits 16 to 23 because the low bits of such a generator
    // repeat after short periods.
    unsigned s = 7;
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) {
            s = s * 1664525u + 1013904223u;
            const int i = int((s >> 16) % 256);
            // Red and green alone tell all 256 indices apart, as they hold the low and the high
            // four bits. For i = 37 the colour is (30 + 5, 40 + 2, 52 + 1) = (35, 42, 53).
            many.setPixel(x, y, qRgb(30 + (i & 15), 40 + (i >> 4), 52 + (i & 3)));
        }
    // Random picks may miss an index, so the first four rows (256 / 64) are overwritten with each
    // index once. The count below then is exactly 256, the most that a table can hold.
    for (int i = 0; i < 256; ++i)
        many.setPixel(i % 64, i / 64, qRgb(30 + (i & 15), 40 + (i >> 4), 52 + (i & 3)));
    ASSERT_EQ(coloursOf(many).size(), 256);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exact.gif"));
    for (const QImage& img : {two, one, many}) {
        QString error;
        ASSERT_TRUE(picture::write_gif(img, path, &error)) << error.toStdString();
        const QImage back = picture::read(path, &error);
        // Image equality covers the size and each pixel, so a single colour off by one level
        // fails.
        EXPECT_EQ(back, img) << img.width() << " x " << img.height() << " " << error.toStdString();
    }
}

// Error diffusion must not shift the picture's brightness: each channel's mean stays within a
// quarter of a level of the source's. Both ways round: the serpentine rows start on the left.
TEST(PictureIo, GifKeepsTheMeanOfEveryChannel)
{
    // The ramps cover nearly the full range: x / 2 ends at 255, green at 299 * 255 / 299 = 255 and
    // blue at 810 * 255 / 811 = 254. That is far more colours than a table holds, so the writer
    // has to approximate.
    QImage gradient(512, 300, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x / 2, (y * 255) / 299, (x + y) * 255 / 811));
    for (const QImage& img : {gradient, gradient.mirrored(true, false)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mean.gif"));
        ASSERT_TRUE(picture::write_gif(img, path));
        const QImage back = picture::read(path);
        ASSERT_EQ(back.size(), img.size());
        // The first index is 0 for the source and 1 for the picture read back, the second is the
        // channel.
        double sums[2][3] = {};
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p[2] = {img.pixel(x, y), back.pixel(x, y)};
                for (int i = 0; i < 2; ++i) {
                    sums[i][0] += qRed(p[i]);
                    sums[i][1] += qGreen(p[i]);
                    sums[i][2] += qBlue(p[i]);
                }
            }
        // The sums are compared, not the pixels, so errors of opposite sign cancel and a steady
        // drift remains. With 512 * 300 = 153600 pixels, a quarter of a level allows a channel's
        // sum to be off by 38400.
        const double n = double(img.width()) * img.height();
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(std::abs(sums[1][c] - sums[0][c]) / n, 0.25) << "channel " << c << " of " << img.width();
    }
}

TEST(PictureIo, SaveRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    const QImage img = photoLike(8, 8);
    QString error;
    // A null image is refused by both writers. The folder listing at the end also proves that
    // neither name was created.
    EXPECT_FALSE(picture::write_jpeg(QImage(), dir.filePath(QStringLiteral("nothing.jpg")), 100, &error));
    EXPECT_FALSE(picture::write_gif(QImage(), dir.filePath(QStringLiteral("nothing.gif")), &error));
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder"));
    EXPECT_FALSE(picture::write_jpeg(img, missingFolder + QStringLiteral("/x.img"), 100, &error));
    // The message has to name the folder, as that is what the user must correct.
    EXPECT_TRUE(error.contains(missingFolder)) << error.toStdString();
    EXPECT_FALSE(picture::write_gif(img, missingFolder + QStringLiteral("/x.img"), &error));
    EXPECT_TRUE(error.contains(missingFolder)) << error.toStdString();
    // A folder in the way of the name: nothing is written and nothing is left behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.jpg")));
    EXPECT_FALSE(picture::write_jpeg(img, dir.filePath(QStringLiteral("taken.jpg")), 100, &error));
    EXPECT_FALSE(picture::write_gif(img, dir.filePath(QStringLiteral("taken.jpg")), &error));
    // Hidden files are listed too, so a temporary file with a leading dot would be found. The
    // folder taken.jpg itself does not count, since the filter asks for files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(PictureIo, SavingOverAnExistingFileReplacesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("up.gif"));
    // The old content is no picture and is large, so if it were still in place the size check
    // below would get a null image.
    writeFile(path, QByteArray(100000, 'x'));
    ASSERT_TRUE(picture::write_gif(photoLike(10, 10), path));
    // Loaded by QImage itself, which keeps this check independent of picture::read.
    EXPECT_EQ(QImage(path).size(), QSize(10, 10));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("up.gif")});
}

namespace {

// One bad input: the file name, which also becomes the test's name, and a function making the
// bytes. A null function means that no file is created at all, which differs from one returning no
// bytes, an empty file.
struct BadFile {
    const char* name;
    QByteArray (*content)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it, failures would print the struct's raw bytes.
void PrintTo(const BadFile& file, std::ostream* os)
{
    *os << file.name;
}

class PictureBadFile : public ::testing::TestWithParam<BadFile> {};

}  // namespace

// Both halves of the contract for each bad file: the result is a null image, and the error text
// contains the full path.
TEST_P(PictureBadFile, IsRefusedWithAReasonNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().name));
    if (GetParam().content)
        writeFile(path, GetParam().content());
    QString error;
    EXPECT_TRUE(picture::read(path, &error).isNull());
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

// The case names come from caseName, which turns missing.jpg into missing_jpg. GoogleTest demands
// unique names, so a new entry needs a file name not used yet.
INSTANTIATE_TEST_SUITE_P(Files, PictureBadFile,
                         ::testing::Values(BadFile{"missing.jpg", nullptr},
                                           BadFile{"empty.jpg", [] { return QByteArray(); }},
                                           BadFile{"text.jpg", [] { return QByteArray("this is not a picture\n"); }},
                                           BadFile{"truncated.jpg",
                                                   [] {
                                                       const QByteArray d = jpegBytes(photoLike(64, 64));
                                                       return d.left(d.size() / 2);
                                                   }},
                                           BadFile{"corrupt_header.jpg",
                                                   [] {
                                                       QByteArray d = jpegBytes(photoLike(64, 64));
                                                       // Bytes 0 and 1 stay, so the file still opens with
                                                       // the JPEG start marker and gets as far as the
                                                       // decoder before the 38 overwritten bytes stop it.
                                                       for (int i = 2; i < 40; ++i)
                                                           d[i] = '\x55';
                                                       return d;
                                                   }},
                                           BadFile{"huge.bmp", hugeBmpHeader},
                                           BadFile{"truncated.bmp",
                                                   [] {
                                                       QByteArray d;
                                                       QBuffer b(&d);
                                                       b.open(QIODevice::WriteOnly);
                                                       photoLike(64, 64).save(&b, "BMP");
                                                       // A row of 64 pixels at 24 bits takes 192 bytes, so
                                                       // 500 bytes are less than three rows: the headers
                                                       // and most pixels are intact, and the loss must
                                                       // still be noticed.
                                                       return d.left(d.size() - 500);
                                                   }},
                                           BadFile{"huge.gif", hugeGifHeader},
                                           BadFile{"truncated.gif",
                                                   [] {
                                                       const QByteArray all = gifBytes(photoLike(64, 64));
                                                       // The multiplication comes first; size * (2 / 3)
                                                       // would be zero in whole numbers and give an empty
                                                       // file instead.
                                                       return all.left(all.size() * 2 / 3);
                                                   }}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return caseName(info.param.name); });

// The end of a picture is where its own structure ends: what follows (a camera's extra data, a
// download's padding, even bytes that look like a scan header) does not matter, and a file cut
// anywhere before that end is refused.
TEST(PictureIo, ReadsUpToTheEndOfTheStructure)
{
    const QImage img = photoLike(64, 48);
    const QByteArray jpeg = jpegBytes(img);
    const QByteArray progressive = jpegBytes(img, true);
    const QByteArray gif = gifBytes(img);
    // The cuts below count back from the end, so chopped(2) removes exactly the JPEG end marker
    // and chopped(1) the GIF trailer only if these hold.
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
    ASSERT_TRUE(progressive.endsWith("\xFF\xD9"));
    ASSERT_TRUE(gif.endsWith('\x3B'));
    // Holds zero bytes, so the length is passed explicitly. It opens with FF DA, the marker that
    // also starts a real scan: a reader that searches for markers past the end would take it for
    // another one.
    const QByteArray sos = QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x12\x34", 16);
    struct Case {
        const char* name;
        const char* suffix;  // file name
        QByteArray data;
        bool loads;
    };
    // The cut between scans is the subtle case: everything before the last FF DA is whole, and a
    // decoder could show a coarser picture from it, yet it has to be refused. Removing two bytes
    // from the GIF takes the trailer and the empty block that closes the pixel data.
    const Case cases[] = {
        {"jpeg complete", "a.jpg", jpeg, true},
        {"jpeg + garbage", "a.jpg", jpeg + "trailing garbage\x01\x02", true},
        {"jpeg + scan header and data", "a.jpg", jpeg + sos, true},
        {"jpeg + second end marker", "a.jpg", jpeg + "\xFF\xD9", true},
        {"jpeg + zeros", "a.jpg", jpeg + QByteArray(300, '\0'), true},
        {"jpeg without its end marker", "a.jpg", jpeg.chopped(2), false},
        {"jpeg cut one byte short", "a.jpg", jpeg.chopped(1), false},
        {"jpeg cut in the scan", "a.jpg", jpeg.left(jpeg.size() * 3 / 4), false},
        {"jpeg cut in the headers", "a.jpg", jpeg.left(200), false},
        {"progressive jpeg complete", "p.jpg", progressive, true},
        {"progressive jpeg + scan header", "p.jpg", progressive + sos, true},
        {"progressive jpeg cut between scans", "p.jpg", progressive.left(progressive.lastIndexOf("\xFF\xDA")), false},
        {"progressive jpeg without its end marker", "p.jpg", progressive.chopped(2), false},
        {"gif complete", "a.gif", gif, true},
        {"gif + garbage", "a.gif", gif + "trailing garbage", true},
        {"gif + second trailer", "a.gif", gif + "\x3B\x3B", true},
        {"gif + zeros", "a.gif", gif + QByteArray(100, '\0'), true},
        {"gif without its trailer", "a.gif", gif.chopped(1), false},
        {"gif without its last block's end", "a.gif", gif.chopped(2), false},
        {"gif cut in the pixels", "a.gif", gif.left(gif.size() / 2), false},
        {"gif cut in the colour table", "a.gif", gif.left(40), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // The cases share three file names and write over each other, so failures are told apart
        // by c.name and not by the path.
        const QString path = dir.filePath(QString::fromLatin1(c.suffix));
        writeFile(path, c.data);
        QString error;
        const QImage back = picture::read(path, &error);
        EXPECT_EQ(!back.isNull(), c.loads) << c.name << ": " << error.toStdString();
        if (c.loads)
            EXPECT_EQ(back.size(), img.size()) << c.name;
        else
            EXPECT_TRUE(error.contains(path)) << c.name << ": " << error.toStdString();
    }
}

// A pipe or a device chosen as a picture is named as what it is, and opening it must not wait
// for a writer that never comes.
TEST(PictureIo, RefusesWhatIsNotAFileWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // encodeName gives the path in the file system's own bytes; the temporary holding them lives
    // until the call has returned. Mode 0600 lets the owner read the pipe, so a refusal can't come
    // from missing permission.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/null opens and reads at once as empty, so it shows that the kind of file is checked and
    // not merely its content.
    for (const QString& path : {fifo, QStringLiteral("/dev/null"), dir.path()}) {
        QString error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(picture::read(path, &error).isNull()) << path.toStdString();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(error, QStringLiteral("%1: not a picture file").arg(path));
    }
    QString error;
    // A path that does not exist gets a message of its own and must not fall under "not a picture
    // file".
    picture::read(dir.filePath(QStringLiteral("missing.jpg")), &error);
    EXPECT_EQ(error, QStringLiteral("%1: no such file").arg(dir.filePath(QStringLiteral("missing.jpg"))));
}

TEST(PictureIo, BmpIsRead)
{
    QTemporaryDir dir;
    // Seven pixels take 21 bytes at 24 bits, which BMP pads to 24, so wrong handling of the
    // padding would skew the rows. BMP is lossless, hence the exact comparison.
    const QImage original = photoLike(7, 5);
    const QString path = dir.filePath(QStringLiteral("temp.bmp"));
    ASSERT_TRUE(original.save(path, "BMP"));
    EXPECT_EQ(picture::read(path), original);
}

TEST(PictureIo, QuarterTurnsAreExact)
{
    // 3 x 2 with a distinct colour in each pixel
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(x * 80, y * 200, 7));

    // Angles are in hundredths of a degree, so 9000 is a quarter turn. Pixel (x, y) moves to (y, 2
    // - x) here: (2, 0) lands on (0, 0) and (0, 1) on (1, 2).
    QImage turned = picture::rotate(img, 9000, 0x00C0C0C0);
    ASSERT_EQ(turned.size(), QSize(2, 3));
    // Counter-clockwise: the top right corner comes to the top left, the top left to the bottom left.
    EXPECT_EQ(turned.pixel(0, 0), img.pixel(2, 0));
    EXPECT_EQ(turned.pixel(0, 2), img.pixel(0, 0));
    EXPECT_EQ(turned.pixel(1, 2), img.pixel(0, 1));

    turned = picture::rotate(turned, 9000, 0x00C0C0C0);
    turned = picture::rotate(turned, 18000, 0x00C0C0C0);
    EXPECT_EQ(turned, img);  // four quarters in all

    // Whole turns, backwards and doubled too, must give the picture back untouched instead of
    // passing it through resampling.
    for (int angle : {36000, 0, -36000, 72000})
        EXPECT_EQ(picture::rotate(img, angle, 0x00C0C0C0), img) << angle;
    // Three quarters forward equal one backward, so negative angles have to be brought into the
    // same range.
    EXPECT_EQ(picture::rotate(img, 27000, 0), picture::rotate(img, -9000, 0));
}

TEST(PictureIo, OtherAnglesGrowToTheBoundingBoxAndFillTheCorners)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    const QImage r = picture::rotate(img, 4500, 0x00FF0000);  // blue in 0x00BBGGRR
    // The box of a w x h picture at 45 degrees is (w + h) * sqrt(0.5) on each side: 60 * 0.7071 =
    // 42.43, rounded up to 43. The small subtraction keeps a rounding error just above a whole
    // number from adding a pixel.
    const int side = int(std::ceil((40 + 20) * std::sqrt(0.5) - 1e-6));
    EXPECT_EQ(r.size(), QSize(side, side));
    for (const QPoint p : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        EXPECT_EQ(r.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
    EXPECT_EQ(r.pixel(side / 2, side / 2), qRgb(255, 255, 255));

    // Ten-degree steps from the same picture, as the about window turns its photograph.
    for (int angle = 1000; angle < 36000; angle += 1000) {
        const double rad = angle / 100.0 * M_PI / 180.0;
        // A tolerance of one pixel leaves the rounding open. At ten degrees the exact width is
        // 39.39 + 3.47 = 42.86, so both 42 and 43 pass.
        EXPECT_NEAR(picture::rotate(img, angle, 0x00C0C0C0).width(),
                    40 * std::abs(std::cos(rad)) + 20 * std::abs(std::sin(rad)), 1.0)
            << angle;
    }
}

TEST(PictureIo, RotateOfNoPictureIsNoPicture)
{
    // A null picture has no box to grow, so even an angle that needs resampling returns null.
    EXPECT_TRUE(picture::rotate(QImage(), 4500, 0).isNull());
}

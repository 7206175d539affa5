#include "platform/imaging_control.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Smooth gradients with some texture: what a scanned photograph gives a palette to work with.
QImage photoLike(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int r = (x * 255) / std::max(1, w - 1);
            const int g = (y * 255) / std::max(1, h - 1);
            const int b = int(127 + 100 * std::sin(x * 0.05) * std::cos(y * 0.07));
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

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

QByteArray jpegBytes(const QImage& img)
{
    QTemporaryDir dir;
    ImagingControl c;
    c.LoadPicture(img);
    const QString path = dir.filePath(QStringLiteral("a.jpg"));
    EXPECT_TRUE(c.Save(path, 10, 2));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
QByteArray le32(qint64 v)
{
    return le16(int(v & 0xFFFF)) + le16(int((v >> 16) & 0xFFFF));
}

QByteArray hugeBmpHeader()
{
    QByteArray d = "BM" + le32(54 + 16) + le32(0) + le32(54);
    d += le32(40) + le32(60000) + le32(60000) + le16(1) + le16(24) + le32(0) + le32(0) + le32(2835) + le32(2835) +
         le32(0) + le32(0);
    return d + QByteArray(16, '\x7F');
}

QByteArray hugeGifHeader()
{
    QByteArray d = "GIF89a" + le16(60000) + le16(60000) + QByteArray("\x00\x00\x00", 3);
    d += ',' + le16(0) + le16(0) + le16(60000) + le16(60000) + QByteArray(1, '\0');
    d += QByteArray("\x08\x02\x4C\x01\x00\x3B", 6);
    return d;
}

}  // namespace

TEST(ImagingControl, JpegAtBestQualityReadsBackClose)
{
    QTemporaryDir dir;
    const QImage original = photoLike(120, 80);
    ImagingControl c;
    c.LoadPicture(original);
    const QString path = dir.filePath(QStringLiteral("up.jpg"));
    ASSERT_TRUE(c.Save(path, 10, 2)) << c.lastError().toStdString();
    EXPECT_EQ(QImageReader(path).format(), "jpeg");

    ImagingControl back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(back.Picture().size(), original.size());
    EXPECT_EQ(back.Picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(back.size(), original.size());  // the control sizes itself to its picture
    EXPECT_LT(meanError(original, back.Picture()), 2.0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("up.jpg")});
}

TEST(ImagingControl, GifHasAPaletteAndReadsBackClose)
{
    QTemporaryDir dir;
    const QImage original = photoLike(150, 100);
    ImagingControl c;
    c.LoadPicture(original);
    const QString path = dir.filePath(QStringLiteral("down.gif"));
    ASSERT_TRUE(c.Save(path, 2, 1)) << c.lastError().toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(6), "GIF89a");
    f.close();

    // Named .jpg, it is still read as the GIF it is.
    const QString misnamed = dir.filePath(QStringLiteral("really_a_gif.jpg"));
    ASSERT_TRUE(QFile::copy(path, misnamed));
    ImagingControl back;
    ASSERT_TRUE(back.LoadFile(misnamed)) << back.lastError().toStdString();
    const QImage read = back.Picture();
    ASSERT_EQ(read.size(), original.size());
    QSet<QRgb> colours;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x)
            colours.insert(read.pixel(x, y));
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 16);
    // Dithering trades pixel error for faithful local averages: both stay small.
    EXPECT_LT(meanError(original, read), 8.0);
    const QSize blocks = original.size() / 5;
    EXPECT_LT(meanError(original.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        read.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              2.0);
}

TEST(ImagingControl, GifOfATwoColourPictureIsExact)
{
    // Fewer colours than a table holds: the table is padded and no colour may shift.
    QTemporaryDir dir;
    QImage img(5, 3, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    img.setPixel(2, 1, qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("two.gif"));
    QString error;
    ASSERT_TRUE(picture::write_gif(img, path, &error)) << error.toStdString();
    const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, img);
}

TEST(ImagingControl, SaveRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    ImagingControl c;
    EXPECT_FALSE(c.Save(dir.filePath(QStringLiteral("nothing.jpg")), 10, 2));  // no picture held
    c.LoadPicture(photoLike(8, 8));
    EXPECT_FALSE(c.Save(dir.filePath(QStringLiteral("a.png")), 5, 2));  // unknown format code
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder"));
    for (int code : {10, 2}) {
        EXPECT_FALSE(c.Save(missingFolder + QStringLiteral("/x.img"), code, 1));
        EXPECT_TRUE(c.lastError().contains(missingFolder)) << c.lastError().toStdString();
    }
    // A folder in the way of the name: nothing is written and nothing is left behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.jpg")));
    EXPECT_FALSE(c.Save(dir.filePath(QStringLiteral("taken.jpg")), 10, 2));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(ImagingControl, SavingOverAnExistingFileReplacesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("up.gif"));
    writeFile(path, QByteArray(100000, 'x'));
    ImagingControl c;
    c.LoadPicture(photoLike(10, 10));
    ASSERT_TRUE(c.Save(path, 2, 1));
    EXPECT_EQ(QImage(path).size(), QSize(10, 10));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("up.gif")});
}

struct BadFile {
    const char* name;
    QByteArray (*content)();
};

void PrintTo(const BadFile& file, std::ostream* os)
{
    *os << file.name;
}

class ImagingBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(ImagingBadFile, FailsAndKeepsTheHeldPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().name));
    if (GetParam().content)
        writeFile(path, GetParam().content());

    ImagingControl c;
    QImage held(3, 2, QImage::Format_RGB32);
    held.fill(qRgb(1, 2, 3));
    c.LoadPicture(held);
    EXPECT_FALSE(c.LoadFile(path));
    EXPECT_EQ(c.Picture(), held);
    EXPECT_TRUE(c.lastError().contains(path)) << c.lastError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, ImagingBadFile,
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
                                                       return d.left(d.size() - 500);
                                                   }},
                                           BadFile{"huge.gif", hugeGifHeader},
                                           BadFile{"truncated.gif",
                                                   [] {
                                                       QTemporaryDir d;
                                                       const QString p = d.filePath(QStringLiteral("t.gif"));
                                                       picture::write_gif(photoLike(64, 64), p);
                                                       QFile f(p);
                                                       f.open(QIODevice::ReadOnly);
                                                       const QByteArray all = f.readAll();
                                                       return all.left(all.size() * 2 / 3);
                                                   }}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '.')
                                     ch = '_';
                             return n;
                         });

TEST(ImagingControl, BmpIsRead)
{
    QTemporaryDir dir;
    const QImage original = photoLike(7, 5);
    const QString path = dir.filePath(QStringLiteral("temp.bmp"));
    ASSERT_TRUE(original.save(path, "BMP"));
    ImagingControl c;
    ASSERT_TRUE(c.LoadFile(path));
    EXPECT_EQ(c.Picture(), original);
}

TEST(ImagingControl, QuarterTurnsAreExact)
{
    // 3 x 2 with a distinct colour in each pixel
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(x * 80, y * 200, 7));
    ImagingControl c;

    c.LoadPicture(img);
    c.Rotate(9000, 0x00C0C0C0);
    ASSERT_EQ(c.Picture().size(), QSize(2, 3));
    // Counter-clockwise: the top right corner comes to the top left, the top left to the bottom left.
    EXPECT_EQ(c.Picture().pixel(0, 0), img.pixel(2, 0));
    EXPECT_EQ(c.Picture().pixel(0, 2), img.pixel(0, 0));
    EXPECT_EQ(c.Picture().pixel(1, 2), img.pixel(0, 1));

    c.Rotate(9000, 0x00C0C0C0);
    c.Rotate(18000, 0x00C0C0C0);
    EXPECT_EQ(c.Picture(), img);  // four quarters in all

    for (int angle : {36000, 0, -36000, 72000}) {
        c.LoadPicture(img);
        c.Rotate(angle, 0x00C0C0C0);
        EXPECT_EQ(c.Picture(), img) << angle;
    }
    c.LoadPicture(img);
    c.Rotate(27000, 0);
    ImagingControl d;
    d.LoadPicture(img);
    d.Rotate(-9000, 0);
    EXPECT_EQ(c.Picture(), d.Picture());
}

TEST(ImagingControl, OtherAnglesGrowToTheBoundingBoxAndFillTheCorners)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    ImagingControl c;
    c.LoadPicture(img);
    c.Rotate(4500, 0x00FF0000);  // blue in 0x00BBGGRR
    const QImage r = c.Picture();
    const int side = int(std::ceil((40 + 20) * std::sqrt(0.5) - 1e-6));
    EXPECT_EQ(r.size(), QSize(side, side));
    EXPECT_EQ(c.size(), r.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        EXPECT_EQ(r.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
    EXPECT_EQ(r.pixel(side / 2, side / 2), qRgb(255, 255, 255));

    // Ten-degree steps from the same picture, as the about window turns its photograph.
    for (int angle = 1000; angle < 36000; angle += 1000) {
        c.LoadPicture(img);
        c.Rotate(angle, 0x00C0C0C0);
        const double rad = angle / 100.0 * M_PI / 180.0;
        EXPECT_NEAR(c.Picture().width(), 40 * std::abs(std::cos(rad)) + 20 * std::abs(std::sin(rad)), 1.0) << angle;
    }
}

TEST(ImagingControl, RotateWithoutAPictureDoesNothing)
{
    ImagingControl c;
    c.Rotate(4500, 0);
    EXPECT_FALSE(c.hasImage());
}

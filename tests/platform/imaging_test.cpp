/*
 * Tests ImagingControl with generated pictures and temporary files: saving by numeric codes,
 * loading, rotating, and what is left after a failure. Written files are read back to see their
 * real format, and failures are judged by the return value, the picture still held and the path
 * named in lastError(). Files that must not load form a parameterised suite, in which each case
 * has a name and an optional function that makes its content.
 */
#include "platform/imaging_control.h"

#include "imaging/test_pictures.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Encodes in memory so that a caller can cut the data before writing it. The buffer writes into
// bytes through a pointer, so bytes is declared first and outlives it.
QByteArray jpegBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG");
    return bytes;
}

// ASSERT_TRUE returns from the function it stands in, so this one must return void. A failed open
// ends only this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

// The control only adds its picture, its size and its last error to the picture functions
// (tests/imaging): these tests are about that.

TEST(ImagingControl, SaveMapsItsCodesToJpegAndGif)
{
    QTemporaryDir dir;
    ImagingControl c;
    c.LoadPicture(photoLike(120, 80));
    // The ending .img names no format, so what the reader finds can only come from the code given
    // to Save(): 10 writes JPEG and 2 writes GIF.
    const QString jpeg = dir.filePath(QStringLiteral("up.img"));
    ASSERT_TRUE(c.Save(jpeg, 10, 2)) << c.lastError().toStdString();
    EXPECT_EQ(QImageReader(jpeg).format(), "jpeg");
    const QString gif = dir.filePath(QStringLiteral("down.img"));
    ASSERT_TRUE(c.Save(gif, 2, 1)) << c.lastError().toStdString();
    EXPECT_EQ(QImageReader(gif).format(), "gif");
    EXPECT_TRUE(c.lastError().isEmpty());

    // Quality value 2 is the best quality: the file is larger than at any other value.
    const QString other = dir.filePath(QStringLiteral("other.img"));
    ASSERT_TRUE(c.Save(other, 10, 1));
    EXPECT_GT(QFileInfo(jpeg).size(), QFileInfo(other).size());
}

TEST(ImagingControl, SaveRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    ImagingControl c;
    EXPECT_FALSE(c.Save(dir.filePath(QStringLiteral("nothing.jpg")), 10, 2));  // no picture held
    EXPECT_TRUE(c.lastError().contains(dir.filePath(QStringLiteral("nothing.jpg"))));
    c.LoadPicture(photoLike(8, 8));
    EXPECT_FALSE(c.Save(dir.filePath(QStringLiteral("a.png")), 5, 2));  // unknown format code
    EXPECT_TRUE(c.lastError().contains(dir.filePath(QStringLiteral("a.png"))));
    // A folder that does not exist must fail for both format codes, and the message must name it.
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder"));
    for (int code : {10, 2}) {
        EXPECT_FALSE(c.Save(missingFolder + QStringLiteral("/x.img"), code, 1));
        EXPECT_TRUE(c.lastError().contains(missingFolder)) << c.lastError().toStdString();
    }
    // Hidden files are listed as well, so a partly written or temporary file left behind by a
    // refused save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(ImagingControl, SizesItselfToItsPicture)
{
    QTemporaryDir dir;
    const QImage original = photoLike(120, 80);
    const QString path = dir.filePath(QStringLiteral("up.jpg"));
    ASSERT_TRUE(original.save(path, "JPEG"));
    ImagingControl c;
    ASSERT_TRUE(c.LoadFile(path)) << c.lastError().toStdString();
    // JPEG loses detail, so size and format are compared and not the pixels.
    EXPECT_EQ(c.Picture().size(), original.size());
    EXPECT_EQ(c.Picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(c.size(), original.size());
    EXPECT_TRUE(c.lastError().isEmpty());

    c.LoadPicture(photoLike(40, 20));
    EXPECT_EQ(c.size(), QSize(40, 20));
    // 9000 is a quarter turn, so angles are in hundredths of a degree: 40 x 20 becomes 20 x 40.
    c.Rotate(9000, 0);
    EXPECT_EQ(c.size(), QSize(20, 40));
    // At 45 degrees the test gives no numbers of its own; it asks only that the control follows
    // its picture's new size.
    c.Rotate(4500, 0x00FF0000);
    EXPECT_EQ(c.size(), c.Picture().size());
    // Loading a null picture empties the control and shrinks it to nothing.
    c.LoadPicture(QImage());
    EXPECT_FALSE(c.hasImage());
    EXPECT_EQ(c.size(), QSize(0, 0));
}

// A null content means that the file is never created. The lambdas below fit this plain function
// pointer because they capture nothing.
struct BadFile {
    const char* name;
    QByteArray (*content)();
};

// GoogleTest finds this by argument-dependent lookup and prints the file name in place of the
// struct's raw bytes.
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
    // A picture is held before the bad load, so the test can tell "kept" from "was empty anyway".
    QImage held(3, 2, QImage::Format_RGB32);
    held.fill(qRgb(1, 2, 3));
    c.LoadPicture(held);
    EXPECT_FALSE(c.LoadFile(path));
    EXPECT_EQ(c.Picture(), held);
    EXPECT_EQ(c.size(), held.size());
    EXPECT_TRUE(c.lastError().contains(path)) << c.lastError().toStdString();
}

// The last argument names the cases. GoogleTest accepts only letters, digits and underscores
// there, which a file name with its dot would break.
INSTANTIATE_TEST_SUITE_P(Files, ImagingBadFile,
                         ::testing::Values(BadFile{"missing.jpg", nullptr},
                                           BadFile{"text.jpg", [] { return QByteArray("this is not a picture\n"); }},
                                           BadFile{"truncated.jpg",
                                                   [] {
                                                       // The front half keeps the JPEG signature, so the
                                                       // file is recognised and must be refused for its
                                                       // missing data.
                                                       const QByteArray d = jpegBytes(photoLike(64, 64));
                                                       return d.left(d.size() / 2);
                                                   }},
                                           BadFile{"huge.bmp", hugeBmpHeader}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return caseName(info.param.name); });

TEST(ImagingControl, RotateWithoutAPictureDoesNothing)
{
    ImagingControl c;
    c.Rotate(4500, 0);
    EXPECT_FALSE(c.hasImage());
}

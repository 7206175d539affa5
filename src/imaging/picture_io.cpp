#include "imaging/picture_io.h"

#include "base/safe_file.h"
#include "imaging/colour.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture {

namespace {

constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Where a JPEG's structure ends (just past its end marker), or -1 where the data stops first. The
// segments are walked by their lengths and each scan's entropy-coded data up to the marker that
// ends it, so bytes after the end marker, whatever they hold, are never mistaken for the picture.
qsizetype jpegEnd(const QByteArray& data)
{
    const auto* b = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return -1;
    qsizetype i = 2;
    for (;;) {
        if (i >= n || b[i] != 0xFF)
            return -1;
        while (i < n && b[i] == 0xFF)
            ++i;  // fill bytes before a marker
        if (i >= n)
            return -1;
        const uchar marker = b[i++];
        if (marker == 0xD9)
            return i;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a segment
        if (i + 2 > n)
            return -1;
        const qsizetype length = qsizetype(b[i]) << 8 | b[i + 1];
        if (length < 2 || i + length > n)
            return -1;
        i += length;
        if (marker != 0xDA)
            continue;
        // Inside a scan FF is followed by a stuffed 00 or a restart marker; anything else ends it.
        for (;;) {
            const auto* ff = static_cast<const uchar*>(std::memchr(b + i, 0xFF, size_t(n - i)));
            if (!ff || ff + 1 >= b + n)
                return -1;
            i = ff - b;
            const uchar next = b[i + 1];
            if (next != 0x00 && (next < 0xD0 || next > 0xD7))
                break;
            i += 2;
        }
    }
}

// Where a GIF's structure ends (just past its trailer), or -1 where the data stops first: the
// blocks are walked by their sizes.
qsizetype gifEnd(const QByteArray& data)
{
    const auto* b = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 13)
        return -1;
    auto colourTable = [](uchar packed) { return (packed & 0x80) ? qsizetype(3) << ((packed & 7) + 1) : 0; };
    qsizetype i = 13 + colourTable(b[10]);
    auto skipSubBlocks = [&] {
        while (i < n) {
            const uchar size = b[i++];
            if (size == 0)
                return true;
            i += size;
        }
        return false;
    };
    for (;;) {
        if (i >= n)
            return -1;
        const uchar type = b[i++];
        if (type == 0x3B)
            return i;
        if (type == 0x21) {  // extension: label, then sub-blocks
            ++i;
            if (!skipSubBlocks())
                return -1;
        } else if (type == 0x2C) {  // image: descriptor, local table, code size, sub-blocks
            if (i + 9 > n)
                return -1;
            i += 9 + colourTable(b[i + 8]) + 1;
            if (!skipSubBlocks())
                return -1;
        } else {
            return -1;
        }
    }
}

// Qt reads some truncated files without reporting an error (it fills the missing rows), so the
// formats' own structure is checked: a picture that lost its end must not pass as loaded.
bool looksComplete(const QByteArray& format, const QByteArray& data)
{
    if (format == "jpeg")
        return jpegEnd(data) > 0;
    if (format == "gif")
        return gifEnd(data) > 0;
    if (format == "bmp" && data.size() >= 34) {
        const auto u16 = [&](int at) { return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8; };
        const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
        const quint32 offset = u32(10);
        const quint32 headerSize = u32(14);
        if (headerSize < 40)
            return true;  // old OS/2 header: left to the decoder
        const qint64 width = qint32(u32(18));
        const qint64 height = std::abs(qint64(qint32(u32(22))));
        const quint32 bits = u16(28);
        const quint32 compression = u32(30);
        if (compression != 0 || bits == 0)
            return true;  // compressed rows have no fixed size
        const qint64 stride = ((width * bits + 31) / 32) * 4;
        return qint64(data.size()) >= qint64(offset) + stride * height;
    }
    return true;
}

QImage readPicture(const QString& path, QString* error)
{
    // A pipe or a device is never opened for reading: that could wait for a writer forever.
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("%1: no such file").arg(path);
        return {};
    }
    const QString notAPicture = QStringLiteral("%1: not a picture file").arg(path);
    if (!info.isFile()) {
        *error = notAPicture;
        return {};
    }
    // Non-blocking and checked again once open, in case the name was replaced in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("%1: %2").arg(path, qt_error_string(errno));
        return {};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = notAPicture;
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    if (file.size() > kMaxFileBytes) {
        *error = QStringLiteral("%1: the file is too large").arg(path);
        return {};
    }
    QByteArray data = file.readAll();
    file.close();
    if (data.isEmpty()) {
        *error = QStringLiteral("%1: the file is empty").arg(path);
        return {};
    }

    // The content decides, never the name: a JPEG named .gif is still a JPEG.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "jpeg" && format != "gif") {
        *error = QStringLiteral("%1: not a BMP, JPEG or GIF picture").arg(path);
        return {};
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        *error = QStringLiteral("%1: the picture's header is damaged").arg(path);
        return {};
    }
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        *error =
            QStringLiteral("%1: the picture is too large (%2 x %3)").arg(path).arg(size.width()).arg(size.height());
        return {};
    }
    if (!looksComplete(format, data)) {
        *error = QStringLiteral("%1: the picture is incomplete").arg(path);
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull() || reader.error() != QImageReader::UnknownError) {
        *error = QStringLiteral("%1: %2").arg(path, reader.errorString());
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Quarter turns move pixels exactly; a painter would blend the edges.
QImage quarterTurn(const QImage& src, int quarters)
{
    if (quarters == 2)
        return src.mirrored(true, true);
    const int w = src.width();
    const int h = src.height();
    QImage out(h, w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // quarters == 1 turns counter-clockwise: the top right corner goes to the top left.
            if (quarters == 1)
                out.setPixel(y, w - 1 - x, line[x]);
            else
                out.setPixel(h - 1 - y, x, line[x]);
        }
    }
    return out;
}

}  // namespace

QImage read(const QString& path, QString* error)
{
    // The default limit (128 MB) is below the largest picture that is let through.
    if (QImageReader::allocationLimit() < 256)
        QImageReader::setAllocationLimit(256);
    QString why;
    QImage image = readPicture(path, &why);
    if (error)
        *error = why;
    return image;
}

bool write_jpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("there is no picture to save"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return fail(writer.errorString());
    QString reason;
    if (!write_file_atomically(path, bytes, &reason))
        return fail(reason);
    if (error)
        error->clear();
    return true;
}

QImage rotate(const QImage& image, int angle, std::uint32_t fill)
{
    if (image.isNull())
        return image;
    const int a = ((angle % 36000) + 36000) % 36000;
    if (a == 0)
        return image;
    if (a % 9000 == 0) {
        return quarterTurn(image, a / 9000);
    }
    // Positive angles turn counter-clockwise, as the quarter turns do.
    const double degrees = a / 100.0;
    const double rad = degrees * M_PI / 180.0;
    const double c = std::abs(std::cos(rad));
    const double s = std::abs(std::sin(rad));
    const int w = image.width();
    const int h = image.height();
    const int nw = std::max(1, int(std::ceil(w * c + h * s - 1e-6)));
    const int nh = std::max(1, int(std::ceil(w * s + h * c - 1e-6)));
    QImage out(nw, nh, QImage::Format_RGB32);
    out.fill(fromBgr(fill));
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(nw / 2.0, nh / 2.0);
        p.rotate(-degrees);
        p.drawImage(QPointF(-w / 2.0, -h / 2.0), image);
    }
    return out;
}

}  // namespace picture

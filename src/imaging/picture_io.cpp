#include "imaging/picture_io.h"

#include "base/safe_file.h"
#include "imaging/colour.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace picture {

namespace {

constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Qt reads some truncated files without reporting an error (it fills the missing rows), so the
// formats' own end markers are checked: a picture that lost its end must not pass as loaded.
bool looksComplete(const QByteArray& format, const QByteArray& data)
{
    if (format == "jpeg") {
        // Entropy-coded data never holds FF D9, so the end marker must follow the last scan header.
        const qsizetype sos = data.lastIndexOf("\xFF\xDA");
        return sos >= 0 && data.indexOf("\xFF\xD9", sos) > sos;
    }
    if (format == "gif") {
        qsizetype end = data.size();
        while (end > 0 && data[end - 1] == '\0')
            --end;
        return end > 0 && data[end - 1] == '\x3B';
    }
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
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QStringLiteral("%1: no such file").arg(path);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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

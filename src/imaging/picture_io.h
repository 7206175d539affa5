// Picture files as plain functions of images and paths: reading with its checks, turning, and
// writing JPEG and 8-bit GIF. Every image handed out is RGB32.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace picture {

// Pictures larger than this many pixels are refused before they are decoded.
constexpr qint64 kMaxPixels = 40'000'000;

// BMP, JPEG or GIF, whatever the file's name says. A null image, and a reason naming the file in
// *error, for a missing, empty, corrupt, incomplete or oversized file, or a name that is not a
// regular file (a pipe or a device is never opened). Bytes after a picture's end are ignored.
QImage read(const QString& path, QString* error = nullptr);

// Angle in hundredths of a degree, counter-clockwise, about the centre. The picture grows to the
// turned bounding box; uncovered area takes the 0x00BBGGRR fill. Quarter turns are exact.
QImage rotate(const QImage& image, int angle, std::uint32_t fill);

// quality 0 to 100. False, with a reason naming the file: nothing written, an old file untouched.
bool write_jpeg(const QImage& image, const QString& path, int quality, QString* error = nullptr);

// 8-bit GIF: a picture of at most 256 colours exactly as it is; any other on a libimagequant
// palette, dithered. Same failure rule.
bool write_gif(const QImage& image, const QString& path, QString* error = nullptr);

}  // namespace picture

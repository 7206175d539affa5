// Pictures made in code for the picture tests.
#pragma once

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

// Smooth gradients with some texture: what a scanned photograph gives a palette to work with.
inline QImage photoLike(int w, int h)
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

// Little-endian fields of a picture header.
inline QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
inline QByteArray le32(qint64 v)
{
    return le16(int(v & 0xFFFF)) + le16(int((v >> 16) & 0xFFFF));
}

// A BMP header of 60000 x 60000 pixels and a few bytes of data.
inline QByteArray hugeBmpHeader()
{
    QByteArray d = "BM" + le32(54 + 16) + le32(0) + le32(54);
    d += le32(40) + le32(60000) + le32(60000) + le16(1) + le16(24) + le32(0) + le32(0) + le32(2835) + le32(2835) +
         le32(0) + le32(0);
    return d + QByteArray(16, '\x7F');
}

// A file name as a test case's name: dots are not allowed there.
inline std::string caseName(const char* file)
{
    std::string n = file;
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
}

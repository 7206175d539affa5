// Pictures made in code for the picture tests.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>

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

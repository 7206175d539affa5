// The five passes written out loop by loop, one pixel read and written at a time, as the slow but
// obvious account that the scan-line code must match. Reading outside the picture gives -1 and
// writing there does nothing, as in a picture box. The corner table, the ratios and the rounding
// are written out here again, so that a misreading of the rules in the code under test shows.
#pragma once

#include "imaging/colour.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace reference {

// The edge percentages by light source 0 to 3 (top-left, top-right, bottom-right, bottom-left):
// the two edges meeting at the lit corner 145 (top or bottom) and 135 (left or right), the
// others 65 and 70.
struct Edges {
    int top, bottom, left, right;
};
inline constexpr Edges kEdges[4] = {
    {145, 65, 135, 70},
    {145, 65, 70, 135},
    {65, 145, 70, 135},
    {65, 145, 135, 70},
};

// Each byte times percent / 100, halves to the even neighbour, above 255 capped: in whole numbers,
// so it owes nothing to the floating-point rounding mode.
inline std::int32_t lum_point(std::int32_t colour, int percent)
{
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int product = ((colour >> shift) & 0xFF) * percent;
        int v = product / 100;
        const int rest = product % 100;
        if (rest > 50 || (rest == 50 && v % 2 == 1))
            ++v;
        result |= std::min(v, 255) << shift;
    }
    return result;
}

// Single precision, each operation rounded on its own (the volatile stores forbid wider
// intermediates and fused operations).
struct Ends {
    float rows;
    float cols;
};
inline Ends band_ends(int W, int H, int w)
{
    const float wb = float(W + 2);
    const float hb = float(H + 2);
    volatile float cols = W > H ? hb / wb : wb / hb;
    volatile float longer = W > H ? wb / hb : hb / wb;
    volatile float rows = longer - cols;
    auto end = [](int side, int width, float ratio) {
        volatile float product = float(side) * float(width);
        volatile float share = product / 100.0f;
        volatile float e = share * ratio;
        return float(e);
    };
    return {end(H, w, rows), end(W, w, cols)};
}

struct Box {
    QImage image;
    std::int32_t point(int x, int y) const { return image.valid(x, y) ? std::int32_t(toBgr(image.pixel(x, y))) : -1; }
    void pset(int x, int y, std::int32_t c)
    {
        if (image.valid(x, y))
            image.setPixel(x, y, fromBgr(std::uint32_t(c)));
    }
};

struct Result {
    QImage up;
    QImage down;
    std::vector<float> progress;  // every value the bar is given, in order
};

inline Result make(const QImage& flat, int w, int d, int light_source)
{
    Box up{flat.convertToFormat(QImage::Format_RGB32)};
    Box down{up.image.copy()};
    std::vector<float> bar;
    const int W = flat.width();
    const int H = flat.height();
    const Edges p = kEdges[light_source];
    const Ends ends = band_ends(W, H, w);
    auto give = [&bar](int counter, float end, float base) {
        if (end == 0.0f)
            return;  // the division fails and the statement is skipped
        const float share = float(counter) / end;
        const float scaled = share * 20.0f;
        bar.push_back(scaled + base);
    };
    auto rows = [&](Box& b, int first, int second, float base) {
        const float end = ends.rows;
        for (int y = 0; float(y) <= end; ++y)
            for (int x = y; x <= W - 1 - y; ++x) {
                const std::int32_t a = lum_point(b.point(x, y), first);
                const std::int32_t c = lum_point(b.point(x, H - 1 - y), second);
                b.pset(x, y, a);
                b.pset(x, H - 1 - y, c);
                give(y, end, base);
            }
    };
    auto cols = [&](Box& b, int first, int second, float base) {
        const float end = ends.cols;
        for (int x = 0; float(x) <= end; ++x)
            for (int y = x; y <= H - 1 - x; ++y) {
                const std::int32_t a = lum_point(b.point(x, y), first);
                const std::int32_t c = lum_point(b.point(W - 1 - x, y), second);
                b.pset(x, y, a);
                b.pset(W - 1 - x, y, c);
                give(x, end, base);
            }
    };
    rows(up, p.top, p.bottom, 0.0f);
    cols(up, p.left, p.right, 20.0f);
    for (int y = 0; y <= H - 1; ++y)
        for (int x = 0; x <= W - 1; ++x) {
            down.pset(x, y, lum_point(down.point(x, y), 50 + d));
            const float share = float(y) / float(H);
            const float scaled = share * 20.0f;
            bar.push_back(scaled + 40.0f);
        }
    rows(down, p.bottom, p.top, 60.0f);
    cols(down, p.right, p.left, 80.0f);
    return {up.image, down.image, bar};
}

// A picture of random colours, the same for the same seed.
inline QImage noise(int width, int height, unsigned seed)
{
    QImage img(width, height, QImage::Format_RGB32);
    unsigned s = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            s = s * 1664525u + 1013904223u;
            img.setPixel(x, y, 0xFF000000u | (s >> 8));
        }
    return img;
}

// Consecutive equal values as one: the scan-line code gives each outer iteration's value once.
inline std::vector<float> distinct(const std::vector<float>& values)
{
    std::vector<float> out;
    for (float v : values)
        if (out.empty() || out.back() != v)
            out.push_back(v);
    return out;
}

}  // namespace reference

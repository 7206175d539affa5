#include "imaging/bevel.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace bevel {

EdgePercents edge_percents(int light_source)
{
    switch (light_source) {
    case 1:
        return {145, 65, 70, 135};
    case 2:
        return {65, 145, 70, 135};
    case 3:
        return {65, 145, 135, 70};
    default:
        return {145, 65, 135, 70};
    }
}

// The volatile stores keep each step in single precision on its own: no wider intermediate and no
// fused multiply-add may change the last bit of a band end, which decides the band's last row.
Ratios ratios(int width, int height)
{
    const float wb = float(width + 2);
    const float hb = float(height + 2);
    volatile float cols;
    volatile float inverse;
    if (width > height) {
        cols = hb / wb;
        inverse = wb / hb;
    } else {
        cols = wb / hb;
        inverse = hb / wb;
    }
    volatile float rows = inverse - cols;
    return {cols, rows};
}

namespace {

float band_end(int side, int bevel_width, float ratio)
{
    volatile float product = float(side) * float(bevel_width);
    volatile float share = product / 100.0f;
    volatile float end = share * ratio;
    return end;
}

inline QRgb shade(QRgb pixel, const ShadeTable& t)
{
    return (pixel & 0xFF000000u) | (QRgb(t.byte[(pixel >> 16) & 0xFF]) << 16) |
           (QRgb(t.byte[(pixel >> 8) & 0xFF]) << 8) | QRgb(t.byte[pixel & 0xFF]);
}

#ifdef __SSE2__
// lum_point's rounding on eight bytes at once: n = c * percent, m = (n + 50) / 100, and one less
// where n ends in exactly 50 and m is odd (halves to even). Exact while c * percent + 50 stays
// below 43699, where the multiply-shift division by 100 holds; packing saturates at 255.
constexpr int kVectorPercentMax = 171;

inline __m128i shade8(__m128i c, __m128i percent)
{
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, percent), _mm_set1_epi16(50));
    __m128i m = _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(5243)), 3);
    const __m128i rest = _mm_sub_epi16(x, _mm_mullo_epi16(m, _mm_set1_epi16(100)));
    const __m128i tie = _mm_cmpeq_epi16(rest, _mm_setzero_si128());
    return _mm_sub_epi16(m, _mm_and_si128(tie, _mm_and_si128(m, _mm_set1_epi16(1))));
}

// Shades n pixels from `in` into `out` (which may be the same), the top byte kept.
inline int shade_vector(const QRgb* in, QRgb* out, int n, int percent)
{
    if (percent < 0 || percent > kVectorPercentMax)
        return 0;
    const __m128i p = _mm_set1_epi16(short(percent));
    const __m128i top = _mm_set1_epi32(int(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i lo = shade8(_mm_unpacklo_epi8(v, zero), p);
        const __m128i hi = shade8(_mm_unpackhi_epi8(v, zero), p);
        const __m128i r = _mm_packus_epi16(lo, hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_andnot_si128(top, r), _mm_and_si128(v, top)));
    }
    return x;
}
#else
inline int shade_vector(const QRgb*, QRgb*, int, int)
{
    return 0;
}
#endif

inline void shade_run(const QRgb* in, QRgb* out, int n, int percent, const ShadeTable& t)
{
    for (int x = shade_vector(in, out, n, percent); x < n; ++x)
        out[x] = shade(in[x], t);
}

inline void shade_span(QRgb* line, int from, int to, int percent, const ShadeTable& t)
{
    if (to >= from)
        shade_run(line + from, line + from, to - from + 1, percent, t);
}

// The bar's value after an iteration of a band pass; a pass whose end is 0 gives none.
inline void report(const Progress& progress, int counter, float end, float base)
{
    if (end == 0.0f || !progress)
        return;
    const float share = float(counter) / end;
    const float scaled = share * 20.0f;
    progress(scaled + base);
}

void make_rgb32(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

float row_band_end(int height, int bevel_width, float rows_ratio)
{
    return band_end(height, bevel_width, rows_ratio);
}

float col_band_end(int width, int bevel_width, float cols_ratio)
{
    return band_end(width, bevel_width, cols_ratio);
}

std::int32_t lum_point(std::int32_t colour, int percent)
{
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = (colour >> shift) & 0xFF;
        double v = std::nearbyint(double(c) * double(percent) / 100.0);
        if (v > 255.0)
            v = 255.0;
        result |= std::int32_t(v) << shift;
    }
    return result;
}

ShadeTable::ShadeTable(int percent)
{
    for (int c = 0; c < 256; ++c)
        byte[c] = std::uint8_t(lum_point(c, percent));
}

// A band reaches rows (columns) 0 to the floor of its end; an iteration whose pixels lie outside
// the picture (an end beyond a very flat picture's height) writes nothing but still moves the bar.
void shade_row_bands(QImage& image, float end, int first, int second, float base, const Progress& progress)
{
    make_rgb32(image);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return;
    const ShadeTable a(first);
    const ShadeTable b(second);
    uchar* bits = image.bits();
    if (!bits)
        return;  // no memory for a copy of its own
    const qsizetype stride = image.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (int y = 0; float(y) <= end; ++y) {
        const int from = y;
        const int to = w - 1 - y;
        if (from > to)
            break;  // every later row is empty as well
        if (y < h) {
            const int mirror = h - 1 - y;
            if (mirror != y) {
                shade_span(line(y), from, to, first, a);
                shade_span(line(mirror), from, to, second, b);
            } else {
                shade_span(line(y), from, to, second, b);  // one pixel read once, the second write kept
            }
        }
        report(progress, y, end, base);
    }
}

// Iteration x of the loops shades two pixels of row y only, so iterations on different rows never
// meet and the band can be drawn row by row; within a row the columns keep the loops' order.
void shade_column_bands(QImage& image, float end, int first, int second, float base, const Progress& progress)
{
    make_rgb32(image);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return;
    int last = -1;  // the last column whose inner loop runs
    for (int x = 0; float(x) <= end && x <= h - 1 - x; ++x)
        last = x;
    if (last < 0)
        return;
    const ShadeTable a(first);
    const ShadeTable b(second);
    uchar* bits = image.bits();
    if (!bits)
        return;
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        QRgb* p = reinterpret_cast<QRgb*>(bits + y * stride);
        const int k = std::min({last, y, h - 1 - y});
        if (k < w - 1 - k) {  // the two runs do not meet: every pixel is shaded once
            shade_span(p, 0, k, first, a);
            shade_span(p, w - 1 - k, w - 1, second, b);
            continue;
        }
        for (int x = 0; x <= k && x < w; ++x) {
            const int mirror = w - 1 - x;
            if (mirror != x) {
                p[x] = shade(p[x], a);
                p[mirror] = shade(p[mirror], b);
            } else {
                p[x] = shade(p[x], b);
            }
        }
    }
    for (int x = 0; x <= last; ++x)
        report(progress, x, end, base);
}

void darken(QImage& image, int percent, float base, const Progress& progress)
{
    make_rgb32(image);
    const int w = image.width();
    const int h = image.height();
    const ShadeTable t(percent);
    bool identity = true;
    for (int c = 0; c < 256; ++c)
        identity = identity && t.byte[c] == c;
    auto report_row = [&](int y) {
        if (w > 0 && progress) {
            const float share = float(y) / float(h);
            const float scaled = share * 20.0f;
            progress(scaled + base);
        }
    };
    if (identity) {
        for (int y = 0; y < h; ++y)
            report_row(y);
        return;
    }

    // Written into a fresh buffer: the source is usually shared with the up image, and copying it
    // first would cost a whole extra pass.
    const QImage source = image;
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return;  // no memory for the result: the picture stays as it was
    const uchar* in = source.constBits();
    uchar* dst = out.bits();
    const qsizetype inStride = source.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        shade_run(reinterpret_cast<const QRgb*>(in + y * inStride), reinterpret_cast<QRgb*>(dst + y * outStride), w,
                  percent, t);
        report_row(y);
    }
    image = out;
}

void make_button_images(QImage& up, QImage& down, int bevel_width, int bevel_depth, int light_source,
                        const Progress& progress)
{
    make_rgb32(up);
    const int w = up.width();
    const int h = up.height();
    const EdgePercents p = edge_percents(light_source);
    const Ratios r = ratios(w, h);

    shade_row_bands(up, row_band_end(h, bevel_width, r.rows_ratio), p.top, p.bottom, 0.0f, progress);
    shade_column_bands(up, col_band_end(w, bevel_width, r.cols_ratio), p.left, p.right, 20.0f, progress);
    darken(down, 50 + bevel_depth, 40.0f, progress);
    shade_row_bands(down, row_band_end(h, bevel_width, r.rows_ratio), p.bottom, p.top, 60.0f, progress);
    shade_column_bands(down, col_band_end(w, bevel_width, r.cols_ratio), p.right, p.left, 80.0f, progress);
}

}  // namespace bevel

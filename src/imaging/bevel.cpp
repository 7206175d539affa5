#include "imaging/bevel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <vector>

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

namespace {

// The progress values of the five passes, handed out in order as the work advances: the passes
// are drawn row by row, all at once, but the bar must get the same values as from the passes one
// after the other.
class ProgressPlan {
public:
    explicit ProgressPlan(const Progress& progress) : progress_(progress) {}

    // `count` values counter / end * 20 + base, counter from 0; none where end is 0 (the pass's
    // division fails). Pass 3 is a band of H values with end H.
    void add(int count, float end, float base)
    {
        if (end != 0.0f && count > 0) {
            parts_.push_back({count, end, base});
            total_ += count;
        }
    }
    qint64 total() const { return total_; }

    // Gives the values up to number `target` (of all added, in order).
    void give_until(qint64 target)
    {
        if (!progress_)
            return;
        while (given_ < target && part_ < parts_.size()) {
            const Part& p = parts_[part_];
            const float share = float(index_) / p.end;
            const float scaled = share * 20.0f;
            progress_(scaled + p.base);
            ++given_;
            if (++index_ >= p.count) {
                index_ = 0;
                ++part_;
            }
        }
    }

private:
    struct Part {
        int count;
        float end;
        float base;
    };
    const Progress& progress_;
    std::vector<Part> parts_;
    size_t part_ = 0;
    int index_ = 0;
    qint64 given_ = 0;
    qint64 total_ = 0;
};

// What the band passes do to one row: the row bands (passes 1 and 4) in the order of their
// iterations, then the column bands (passes 2 and 5).
class BandRows {
public:
    BandRows(int w, int h, float row_end, float col_end, int top, int bottom, int left, int right)
        : w_(w), h_(h), top_(top), bottom_(bottom), left_(left), right_(right), top_t_(top), bottom_t_(bottom),
          left_t_(left), right_t_(right)
    {
        for (int y = 0; float(y) <= row_end && y <= w - 1 - y; ++y)
            row_last_ = y;
        for (int x = 0; float(x) <= col_end && x <= h - 1 - x; ++x)
            col_last_ = x;
    }
    // Iterations of the outer loops that reach their inner loop: one progress value each.
    int row_iterations() const { return row_last_ + 1; }
    int col_iterations() const { return col_last_ + 1; }

    void shade_row(QRgb* p, int y) const
    {
        const int mirror = h_ - 1 - y;
        const bool asTop = y <= row_last_;
        const bool asBottom = mirror <= row_last_;
        if (asTop && asBottom && mirror == y) {
            shade_span(p, y, w_ - 1 - y, bottom_, bottom_t_);  // one pixel read once, the second write kept
        } else if (asTop && asBottom && mirror < y) {
            shade_span(p, mirror, w_ - 1 - mirror, bottom_, bottom_t_);
            shade_span(p, y, w_ - 1 - y, top_, top_t_);
        } else {
            if (asTop)
                shade_span(p, y, w_ - 1 - y, top_, top_t_);
            if (asBottom)
                shade_span(p, mirror, w_ - 1 - mirror, bottom_, bottom_t_);
        }

        const int k = std::min({col_last_, y, mirror});
        if (k < 0)
            return;
        if (k < w_ - 1 - k) {  // the two runs do not meet: every pixel is shaded once
            shade_span(p, 0, k, left_, left_t_);
            shade_span(p, w_ - 1 - k, w_ - 1, right_, right_t_);
            return;
        }
        for (int x = 0; x <= k && x < w_; ++x) {
            const int m = w_ - 1 - x;
            if (m != x) {
                p[x] = shade(p[x], left_t_);
                p[m] = shade(p[m], right_t_);
            } else {
                p[x] = shade(p[x], right_t_);
            }
        }
    }

private:
    int w_, h_;
    int top_, bottom_, left_, right_;
    ShadeTable top_t_, bottom_t_, left_t_, right_t_;
    int row_last_ = -1;
    int col_last_ = -1;
};

// Rows per step of the bar and of the work: a band of rows stays in the cache between its passes.
constexpr int kRowsPerStep = 16;

// Writes `out` from `in` row by row: `first` on each row into out (in == out allowed), then the
// bands, while the row is still in the cache.
// The bar gets the values numbered `from` to `to` as the rows are done.
template <class First>
void make_one(const QImage& in, QImage& out, const BandRows& bands, First first, ProgressPlan& plan, qint64 from,
              qint64 to)
{
    const int w = in.width();
    const int h = in.height();
    const uchar* src = in.constBits();
    uchar* dst = out.bits();
    const qsizetype inStride = in.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src + y * inStride);
        auto* d = reinterpret_cast<QRgb*>(dst + y * outStride);
        first(s, d, w);
        bands.shade_row(d, y);
        if ((y + 1) % kRowsPerStep == 0 || y + 1 == h)
            plan.give_until(from + (to - from) * (y + 1) / h);
    }
}

// A result image of its own. A large one asks for huge pages before its first write: a few hundred
// faults in place of tens of thousands.
QImage new_image(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    constexpr std::uintptr_t kHuge = 2u << 20;
    if (image.sizeInBytes() >= qsizetype(4 * kHuge)) {
        const auto start = reinterpret_cast<std::uintptr_t>(image.bits());
        const std::uintptr_t from = (start + kHuge - 1) & ~(kHuge - 1);
        const std::uintptr_t to = (start + std::uintptr_t(image.sizeInBytes())) & ~(kHuge - 1);
        if (to > from)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);  // only a hint
    }
    return image;
}

// Where a made image goes: a kept buffer, the picture's own memory when nothing else holds it, or
// a fresh image. Returned by reference and written through it: a copy would share the memory, and
// the first write would then copy it all again.
QImage& target_for(QImage& image, QImage& fresh, Buffers* buffers)
{
    if (buffers)
        return buffers->take(image.size());
    if (image.isDetached())
        return image;
    fresh = new_image(image.size());
    return fresh;
}

}  // namespace

QImage& Buffers::take(QSize size)
{
    for (QImage& kept : kept_) {
        if (!kept.isNull() && kept.size() == size && kept.isDetached()) {
            return kept;  // bits() of it writes in place: nobody else holds it
        }
    }
    // No free one of this size: replace the oldest (or one held elsewhere, which is then
    // forgotten here and freed by its holder).
    QImage& slot = kept_[next_];
    next_ = (next_ + 1) % kKept;
    slot = QImage();
    slot = new_image(size);
    return slot;
}

void make_button_images(QImage& up, QImage& down, int bevel_width, int bevel_depth, int light_source,
                        const Progress& progress, Buffers* buffers)
{
    make_rgb32(up);
    make_rgb32(down);
    const int w = up.width();
    const int h = up.height();
    if (w <= 0 || h <= 0 || down.size() != up.size())
        return;
    const EdgePercents p = edge_percents(light_source);
    const Ratios r = ratios(w, h);
    const float rowEnd = row_band_end(h, bevel_width, r.rows_ratio);
    const float colEnd = col_band_end(w, bevel_width, r.cols_ratio);

    const BandRows upBands(w, h, rowEnd, colEnd, p.top, p.bottom, p.left, p.right);
    const BandRows downBands(w, h, rowEnd, colEnd, p.bottom, p.top, p.right, p.left);
    ProgressPlan plan(progress);
    plan.add(upBands.row_iterations(), rowEnd, 0.0f);
    plan.add(upBands.col_iterations(), colEnd, 20.0f);
    const qint64 upValues = plan.total();
    plan.add(h, float(h), 40.0f);
    plan.add(downBands.row_iterations(), rowEnd, 60.0f);
    plan.add(downBands.col_iterations(), colEnd, 80.0f);

    const int percent = 50 + bevel_depth;
    const ShadeTable dark(percent);
    auto copy = [](const QRgb* s, QRgb* d, int n) {
        if (s != d)
            std::memcpy(d, s, size_t(n) * sizeof(QRgb));
    };
    auto darkened = [&](const QRgb* s, QRgb* d, int n) { shade_run(s, d, n, percent, dark); };

    // Each result is handed over before the next is taken, so the two never get the same memory.
    QImage fresh;
    QImage& madeUp = target_for(up, fresh, buffers);
    if (madeUp.isNull())
        return;  // no memory for the results: the pictures stay as they were
    make_one(up, madeUp, upBands, copy, plan, 0, upValues);
    if (&madeUp != &up)
        up = madeUp;
    QImage& madeDown = target_for(down, fresh, buffers);
    if (madeDown.isNull())
        return;
    make_one(down, madeDown, downBands, darkened, plan, upValues, plan.total());
    if (&madeDown != &down)
        down = madeDown;
}

}  // namespace bevel

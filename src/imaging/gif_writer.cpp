// 8-bit GIF output: libimagequant chooses the palette, the pixels are dithered onto it here, giflib
// writes the file.
#include "base/safe_file.h"
#include "imaging/picture_io.h"

#include <QBuffer>

#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The quantizer refining its palette on a sample of fixed size beats its fastest setting on every
// pixel by up to a decibel, at a cost that does not grow with the picture; slower settings gain
// no more than a change of sample does. Colours to even values: far fewer distinct ones to sort,
// so the search is quicker and settles better; a second bit gains more but costs the file a
// tenth more bytes of noise.
constexpr int kQuantSpeed = 6;
constexpr int kPosterizeBits = 1;
constexpr double kSamplePixels = 150'000;

// The most error, in levels, one pixel hands on. Unbounded, errors pile up where the palette
// has nothing near and come out as streaks; much tighter and smooth ramps band.
constexpr int kMaxError = 30 * 16;

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <class T>
using LiqPtr = std::unique_ptr<T, LiqDeleter>;

int writeToSaveFile(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* file = static_cast<QBuffer*>(gif->UserData);
    return int(file->write(reinterpret_cast<const char*>(bytes), length));
}

struct Palette {
    int count = 0;
    GifColorType colours[256] = {};
};

// A picture of at most 256 colours gets exactly those colours, each pixel its own: false (and
// nothing to use) once a 257th colour turns up.
bool exactColours(const QImage& rgb32, Palette& palette, unsigned char* out)
{
    constexpr int kSlots = 1024;  // a hash of colours, at most a quarter full
    std::uint32_t keys[kSlots] = {};
    unsigned char index[kSlots] = {};
    const int w = rgb32.width();
    std::uint32_t lastKey = 0;
    unsigned char lastIndex = 0;
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        unsigned char* target = out + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t key = line[x] | 0xFF000000u;  // never 0, the empty slot
            if (key != lastKey) {
                std::uint32_t slot = (key * 2654435761u) >> 22;
                while (keys[slot] != 0 && keys[slot] != key)
                    slot = (slot + 1) & (kSlots - 1);
                if (keys[slot] == 0) {
                    if (palette.count == 256)
                        return false;
                    keys[slot] = key;
                    index[slot] = static_cast<unsigned char>(palette.count);
                    palette.colours[palette.count++] =
                        GifColorType{static_cast<GifByteType>(qRed(key)), static_cast<GifByteType>(qGreen(key)),
                                     static_cast<GifByteType>(qBlue(key))};
                }
                lastKey = key;
                lastIndex = index[slot];
            }
            target[x] = lastIndex;
        }
    }
    return true;
}

// Runs work(from, to) over [0, n) in parallel slices, at most one per `grain`.
template <class Work>
void inParallel(int n, int grain, const Work& work)
{
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 16);
    const int slices = std::clamp(n / std::max(1, grain), 1, threads);
    std::vector<std::thread> workers;
    for (int i = 1; i < slices; ++i) {
        const int from = int(qint64(n) * i / slices);
        const int to = int(qint64(n) * (i + 1) / slices);
        try {
            workers.emplace_back([&work, from, to] { work(from, to); });
        } catch (const std::system_error&) {
            work(from, to);  // no thread to be had: do it here
        }
    }
    work(0, int(qint64(n) / slices));
    for (std::thread& t : workers)
        t.join();
}

// The exact nearest palette entry (plain distance in RGB, the measure of the error the dither
// spreads). Each cell of 8 x 8 x 8 colours lists the few entries that can be nearest to any colour
// in it: those whose nearest point of the cell is no farther than the farthest point of the cell
// from the entry that is best at its farthest.
class NearestColour {
public:
    explicit NearestColour(const Palette& palette) : count_(kCells), start_(kCells)
    {
        // Padded to 256 with the first entry, so that the loops over the table have a fixed length.
        for (int i = 0; i < 256; ++i) {
            const GifColorType& c = palette.colours[i < palette.count ? i : 0];
            red_[i] = c.Red;
            green_[i] = c.Green;
            blue_[i] = c.Blue;
        }
        // Cells are built in slices of their own, then put end to end.
        constexpr int kSlice = 2048;
        std::vector<std::vector<unsigned char>> lists(kCells / kSlice);
        inParallel(kCells / kSlice, 1, [&](int from, int to) {
            for (int slice = from; slice < to; ++slice)
                for (int cell = slice * kSlice; cell < (slice + 1) * kSlice; ++cell)
                    build(cell, palette.count, lists[size_t(slice)]);
        });
        std::uint32_t at = 0;
        for (int slice = 0; slice < kCells / kSlice; ++slice) {
            for (int cell = slice * kSlice; cell < (slice + 1) * kSlice; ++cell) {
                start_[size_t(cell)] = at;
                at += count_[size_t(cell)];
            }
            pool_.insert(pool_.end(), lists[size_t(slice)].begin(), lists[size_t(slice)].end());
        }
    }

    int operator()(int r, int g, int b) const
    {
        const int cell = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
        const unsigned char* candidate = pool_.data() + start_[size_t(cell)];
        const int n = count_[size_t(cell)];
        int best = candidate[0];
        int bestDistance = INT_MAX;
        for (int i = 0; i < n; ++i) {
            const int k = candidate[i];
            const int dr = r - red_[k];
            const int dg = g - green_[k];
            const int db = b - blue_[k];
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        return best;
    }

private:
    static constexpr int kCells = 1 << 15;

    // Squared distances from an entry to the nearest and the farthest point of [lo, lo + 7].
    static int nearestPart(int v, int lo)
    {
        const int d = std::max({lo - v, v - lo - 7, 0});
        return d * d;
    }
    static int farthestPart(int v, int lo)
    {
        const int d = std::max(std::abs(v - lo), std::abs(v - lo - 7));
        return d * d;
    }

    void build(int cell, int count, std::vector<unsigned char>& list)
    {
        const int r = (cell >> 10) << 3;
        const int g = ((cell >> 5) & 31) << 3;
        const int b = (cell & 31) << 3;
        int bound = INT_MAX;
        for (int i = 0; i < 256; ++i)
            bound = std::min(bound, farthestPart(red_[i], r) + farthestPart(green_[i], g) + farthestPart(blue_[i], b));
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (nearestPart(red_[i], r) + nearestPart(green_[i], g) + nearestPart(blue_[i], b) <= bound) {
                list.push_back(static_cast<unsigned char>(i));
                ++n;
            }
        count_[size_t(cell)] = static_cast<std::uint16_t>(n);
    }

    int red_[256];
    int green_[256];
    int blue_[256];
    std::vector<std::uint16_t> count_;
    std::vector<std::uint32_t> start_;
    std::vector<unsigned char> pool_;
};

// Floyd-Steinberg error diffusion, serpentine, over the rows [top, bottom). Colours and errors
// are kept in 1/16 of a level, so the error handed on is exactly what the chosen entry missed (up
// to kMaxError): no rounding of it, in either direction, can shift the picture's brightness.
void ditherRows(const QImage& rgb32, const Palette& palette, const NearestColour& nearest, unsigned char* out, int top,
                int bottom)
{
    const int w = rgb32.width();
    std::vector<int> thisRow(size_t(w + 2) * 3, 0);
    std::vector<int> nextRow(size_t(w + 2) * 3, 0);
    for (int y = top; y < bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        unsigned char* target = out + size_t(y) * size_t(w);
        const bool leftToRight = ((y - top) & 1) == 0;
        const int step = leftToRight ? 1 : -1;
        std::fill(nextRow.begin(), nextRow.end(), 0);
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const int* e = &thisRow[size_t(x + 1) * 3];
            const QRgb p = line[x];
            const int wanted[3] = {std::clamp(qRed(p) * 16 + e[0], 0, 255 * 16),
                                   std::clamp(qGreen(p) * 16 + e[1], 0, 255 * 16),
                                   std::clamp(qBlue(p) * 16 + e[2], 0, 255 * 16)};
            const int index = nearest((wanted[0] + 8) >> 4, (wanted[1] + 8) >> 4, (wanted[2] + 8) >> 4);
            target[x] = static_cast<unsigned char>(index);
            const GifColorType& chosen = palette.colours[index];
            const int error[3] = {std::clamp(wanted[0] - chosen.Red * 16, -kMaxError, kMaxError),
                                  std::clamp(wanted[1] - chosen.Green * 16, -kMaxError, kMaxError),
                                  std::clamp(wanted[2] - chosen.Blue * 16, -kMaxError, kMaxError)};
            int* ahead = &thisRow[size_t(x + 1 + step) * 3];
            int* below = &nextRow[size_t(x + 1) * 3];
            int* belowAhead = &nextRow[size_t(x + 1 + step) * 3];
            int* belowBehind = &nextRow[size_t(x + 1 - step) * 3];
            for (int k = 0; k < 3; ++k) {
                // Sixteenths of the error, the remainder of the division going ahead.
                const int three = error[k] * 3 / 16;
                const int five = error[k] * 5 / 16;
                const int one = error[k] / 16;
                belowBehind[k] += three;
                below[k] += five;
                belowAhead[k] += one;
                ahead[k] += error[k] - three - five - one;
            }
        }
        std::swap(thisRow, nextRow);
    }
}

// Bands of rows are dithered in parallel: a 12-megapixel photo takes a fraction of a second.
void ditherInBands(const QImage& rgb32, const Palette& palette, unsigned char* out)
{
    const NearestColour nearest(palette);
    inParallel(rgb32.height(), 128,
               [&](int top, int bottom) { ditherRows(rgb32, palette, nearest, out, top, bottom); });
}

// libimagequant's palette for the picture, or false.
bool quantizedPalette(const QImage& rgb32, Palette& palette)
{
    const int w = rgb32.width();
    const int h = rgb32.height();
    const double scale = std::sqrt(kSamplePixels / (double(w) * h));
    const QImage rgbSample = scale < 1 ? rgb32.scaled(std::max(1, int(w * scale)), std::max(1, int(h * scale))) : rgb32;
    const QImage sample = rgbSample.convertToFormat(QImage::Format_RGBA8888);
    std::vector<void*> rows(static_cast<size_t>(sample.height()));
    for (int y = 0; y < sample.height(); ++y)
        rows[size_t(y)] = const_cast<uchar*>(sample.constScanLine(y));

    LiqPtr<liq_attr> attr(liq_attr_create());
    if (!attr)
        return false;
    liq_set_speed(attr.get(), kQuantSpeed);
    liq_set_max_colors(attr.get(), 256);
    liq_set_min_posterization(attr.get(), kPosterizeBits);
    LiqPtr<liq_image> liqImage(liq_image_create_rgba_rows(attr.get(), rows.data(), sample.width(), sample.height(), 0));
    if (!liqImage)
        return false;
    // On one thread: at this speed the quantizer's OpenMP helpers save little, and once done they
    // would spin on the processors, waiting for more work, long after the save.
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    liq_result* rawResult = nullptr;
    const bool ok = liq_image_quantize(liqImage.get(), attr.get(), &rawResult) == LIQ_OK && rawResult;
    omp_set_num_threads(threads);
    if (!ok)
        return false;
    LiqPtr<liq_result> result(rawResult);
    const liq_palette* p = liq_get_palette(result.get());
    palette.count = int(std::min(p->count, 256u));
    for (int i = 0; i < palette.count; ++i)
        palette.colours[i] = GifColorType{p->entries[i].r, p->entries[i].g, p->entries[i].b};
    return palette.count > 0;
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

bool picture::write_gif(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull())
        return fail(error, QStringLiteral("%1: there is no picture to save").arg(path));
    const int w = image.width();
    const int h = image.height();
    if (w > 65535 || h > 65535)
        return fail(error, QStringLiteral("%1: a GIF picture is at most 65535 pixels wide and high").arg(path));

    // Any alpha is dropped, as GIF output here has no transparency.
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    Palette palette;
    std::vector<unsigned char> indices(size_t(w) * size_t(h));
    if (!exactColours(rgb32, palette, indices.data())) {
        palette = Palette();
        if (!quantizedPalette(rgb32, palette))
            return fail(error, QStringLiteral("%1: the picture cannot be converted to 256 colours").arg(path));
        ditherInBands(rgb32, palette, indices.data());
    }

    // giflib takes only colour tables whose size is a power of two.
    int tableSize = 2;
    while (tableSize < palette.count)
        tableSize *= 2;
    ColorMapObject* map = GifMakeMapObject(tableSize, nullptr);
    if (!map)
        return fail(error, QStringLiteral("%1: out of memory").arg(path));
    for (int i = 0; i < tableSize; ++i)
        map->Colors[i] = i < palette.count ? palette.colours[i] : GifColorType{0, 0, 0};

    // Made in memory, then written in one piece, so a failed write never leaves half a file.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    int gifError = 0;
    GifFileType* gif = EGifOpen(&file, writeToSaveFile, &gifError);
    if (!gif) {
        GifFreeMapObject(map);
        return fail(error, QStringLiteral("%1: %2").arg(path, QString::fromUtf8(GifErrorString(gifError))));
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, map->BitsPerPixel, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(w), w) == GIF_OK;
    if (!ok)
        gifError = gif->Error;
    GifFreeMapObject(map);
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
        ok = false;
        gifError = closeError;
    }
    if (!ok) {
        return fail(error, QStringLiteral("%1: %2").arg(path, QString::fromUtf8(GifErrorString(gifError))));
    }
    QString reason;
    if (!write_file_atomically(path, bytes, &reason))
        return fail(error, QStringLiteral("%1: %2").arg(path, reason));
    if (error)
        error->clear();
    return true;
}

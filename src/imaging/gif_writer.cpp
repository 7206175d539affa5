// 8-bit GIF output: libimagequant chooses the palette, the pixels are dithered onto it here, giflib
// writes the file.
#include "base/safe_file.h"
#include "imaging/picture_io.h"

#include <QBuffer>

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Fastest setting: a 12-megapixel photo must be made well within the time of common converters,
// and the palette is still far better than a median cut. The quantizer's own dithered remap is
// single-threaded and takes seconds at that size, so the pixels are mapped here.
constexpr int kQuantSpeed = 10;
constexpr qint64 kFullSampleLimit = 2'000'000;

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

// Nearest palette entry, cached per colour cell of 6 bits a channel; the dither makes up for the cell.
class NearestColour {
public:
    explicit NearestColour(const liq_palette& palette) : palette_(palette), cache_(size_t(1) << 18, -1) {}

    int operator()(int r, int g, int b)
    {
        const size_t cell = size_t(r >> 2) << 12 | size_t(g >> 2) << 6 | size_t(b >> 2);
        int& index = cache_[cell];
        if (index < 0) {
            const int cr = (r & ~3) + 2;
            const int cg = (g & ~3) + 2;
            const int cb = (b & ~3) + 2;
            int best = 0;
            int bestDistance = INT_MAX;
            for (unsigned i = 0; i < palette_.count; ++i) {
                const liq_color& c = palette_.entries[i];
                const int dr = cr - c.r;
                const int dg = cg - c.g;
                const int db = cb - c.b;
                const int d = 2 * dr * dr + 4 * dg * dg + db * db;  // green counts most to the eye
                if (d < bestDistance) {
                    bestDistance = d;
                    best = int(i);
                }
            }
            index = best;
        }
        return index;
    }

private:
    const liq_palette& palette_;
    std::vector<int> cache_;
};

// Floyd-Steinberg error diffusion, serpentine, over the rows [top, bottom).
void ditherRows(const QImage& rgba, const liq_palette& palette, unsigned char* out, int top, int bottom)
{
    const int w = rgba.width();
    NearestColour nearest(palette);
    // Errors in 1/16 units for this row and the next, with a spare pixel on each side.
    std::vector<int> thisRow(size_t(w + 2) * 3, 0);
    std::vector<int> nextRow(size_t(w + 2) * 3, 0);
    for (int y = top; y < bottom; ++y) {
        const uchar* line = rgba.constScanLine(y);
        unsigned char* target = out + size_t(y) * size_t(w);
        const bool leftToRight = ((y - top) & 1) == 0;
        const int step = leftToRight ? 1 : -1;
        std::fill(nextRow.begin(), nextRow.end(), 0);
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            int* e = &thisRow[size_t(x + 1) * 3];
            int colour[3];
            for (int k = 0; k < 3; ++k)
                colour[k] = std::clamp(int(line[x * 4 + k]) + (e[k] + 8) / 16, 0, 255);
            const int index = nearest(colour[0], colour[1], colour[2]);
            target[x] = static_cast<unsigned char>(index);
            const liq_color& chosen = palette.entries[index];
            const int error[3] = {colour[0] - chosen.r, colour[1] - chosen.g, colour[2] - chosen.b};
            int* ahead = &thisRow[size_t(x + 1 + step) * 3];
            int* below = &nextRow[size_t(x + 1) * 3];
            int* belowAhead = &nextRow[size_t(x + 1 + step) * 3];
            int* belowBehind = &nextRow[size_t(x + 1 - step) * 3];
            for (int k = 0; k < 3; ++k) {
                ahead[k] += error[k] * 7;
                belowBehind[k] += error[k] * 3;
                below[k] += error[k] * 5;
                belowAhead[k] += error[k];
            }
        }
        std::swap(thisRow, nextRow);
    }
}

// Bands of rows are dithered in parallel: a 12-megapixel photo takes a fraction of a second.
void ditherInBands(const QImage& rgba, const liq_palette& palette, unsigned char* out)
{
    const int h = rgba.height();
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 16);
    const int bands = std::clamp(h / 256, 1, threads);
    std::vector<std::thread> workers;
    for (int b = 1; b < bands; ++b) {
        const int top = h * b / bands;
        const int bottom = h * (b + 1) / bands;
        try {
            workers.emplace_back(ditherRows, std::cref(rgba), std::cref(palette), out, top, bottom);
        } catch (const std::system_error&) {
            ditherRows(rgba, palette, out, top, bottom);  // no thread to be had: do it here
        }
    }
    ditherRows(rgba, palette, out, 0, h / bands);
    for (std::thread& t : workers)
        t.join();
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

    // Opaque RGBA rows for the quantizer; any alpha is dropped, as GIF output here has no transparency.
    const QImage rgba = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_RGBA8888);
    // For a large picture every other pixel of every other row chooses the palette just as well.
    const QImage sample = qint64(w) * h > kFullSampleLimit ? rgba.scaled(std::max(1, w / 2), std::max(1, h / 2)) : rgba;
    std::vector<void*> rows(static_cast<size_t>(sample.height()));
    for (int y = 0; y < sample.height(); ++y)
        rows[size_t(y)] = const_cast<uchar*>(sample.constScanLine(y));

    LiqPtr<liq_attr> attr(liq_attr_create());
    if (!attr)
        return fail(error, QStringLiteral("%1: out of memory").arg(path));
    liq_set_speed(attr.get(), kQuantSpeed);
    liq_set_max_colors(attr.get(), 256);
    LiqPtr<liq_image> liqImage(liq_image_create_rgba_rows(attr.get(), rows.data(), sample.width(), sample.height(), 0));
    if (!liqImage)
        return fail(error, QStringLiteral("%1: the picture cannot be converted to 256 colours").arg(path));
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(liqImage.get(), attr.get(), &rawResult) != LIQ_OK || !rawResult)
        return fail(error, QStringLiteral("%1: the picture cannot be converted to 256 colours").arg(path));
    LiqPtr<liq_result> result(rawResult);

    const liq_palette* palette = liq_get_palette(result.get());
    std::vector<unsigned char> indices(size_t(w) * size_t(h));
    ditherInBands(rgba, *palette, indices.data());

    // giflib takes only colour tables whose size is a power of two.
    int tableSize = 2;
    while (tableSize < int(palette->count))
        tableSize *= 2;
    std::vector<GifColorType> colours(size_t(tableSize), GifColorType{0, 0, 0});
    for (unsigned i = 0; i < palette->count; ++i)
        colours[i] = GifColorType{palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    if (!map)
        return fail(error, QStringLiteral("%1: out of memory").arg(path));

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

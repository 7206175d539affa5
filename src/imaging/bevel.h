// The bevel that turns one flat picture into the up and down images of a button, as pure functions
// of images and plain values. Images are RGB32; every shading goes channel by channel through
// lum_point's rounding, so the results equal a pixel-by-pixel run of the five passes.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>

namespace bevel {

struct EdgePercents {
    qint16 top;
    qint16 bottom;
    qint16 left;
    qint16 right;
};

// light_source: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
EdgePercents edge_percents(int light_source);

struct Ratios {
    float cols_ratio;
    float rows_ratio;
};

// In single precision, each operation rounded on its own.
Ratios ratios(int width, int height);
float row_band_end(int height, int bevel_width, float rows_ratio);
float col_band_end(int width, int bevel_width, float cols_ratio);

// colour 0x00BBGGRR; each byte times percent / 100, halves to even, capped at 255.
std::int32_t lum_point(std::int32_t colour, int percent);

// One byte of lum_point for every byte value.
struct ShadeTable {
    explicit ShadeTable(int percent);
    std::uint8_t byte[256];
};

// Called with each progress value the bar is given (0 to 100).
using Progress = std::function<void(float)>;

// Passes 1 and 4: row y of the top band with `first`, row H - 1 - y with `second`.
void shade_row_bands(QImage& image, float end, int first, int second, float base, const Progress& progress);
// Passes 2 and 5: column x of the left band with `first`, column W - 1 - x with `second`; drawn
// row by row, the bar's values follow once the band is drawn.
void shade_column_bands(QImage& image, float end, int first, int second, float base, const Progress& progress);
// Pass 3: every pixel of `image` at `percent`, into a buffer of its own.
void darken(QImage& image, int percent, float base, const Progress& progress);

// Memory for made images, kept from one Make to the next: a picture of the same size is then
// written into pages that are mapped already instead of fresh ones. An image is reused only once
// nothing else holds it (the boxes have been given other pictures).
class Buffers {
public:
    // An RGB32 image of `size` that nobody else holds, reused where one is free. Write through
    // the reference (a copy would share it and copy it again on the first write).
    QImage& take(QSize size);

private:
    static constexpr int kKept = 3;  // up, down, and the up image a preview still holds
    QImage kept_[kKept];
    int next_ = 0;
};

// All five passes. On entry both images hold the flat picture (shared or not); on return `up` and
// `down` are the made images, the same pixels and progress values as the passes one after the
// other. With `buffers`, the results are written into memory kept there.
void make_button_images(QImage& up, QImage& down, int bevel_width, int bevel_depth, int light_source,
                        const Progress& progress, Buffers* buffers = nullptr);

}  // namespace bevel

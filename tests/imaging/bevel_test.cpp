/*
 * Checks the bevel code against fixed numbers and against the plain loops in the reference
 * namespace. The tests go from the parts to the whole: the shading of one colour, the ends of the
 * bands, the darkening of a picture, then complete up and down images with the progress values
 * reported on the way. The reference is itself held to the fixed numbers for shading and band
 * ends, since the picture tests take its results as the truth. QImage copies share memory until
 * written, so several tests also check that a source picture or an earlier result stays unchanged.
 */
#include "imaging/bevel.h"
#include "imaging/colour.h"
#include "imaging/reference_bevel.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(LumPoint, RoundsHalvesToEvenAndCapsAt255)
{
    struct Case {
        std::int32_t colour;
        qint16 percent;
        std::int32_t expected;
    };
    // Red is the low byte, and each byte is scaled by itself: 0x99 is 153, and 153 * 1.45 = 221.85
    // rounds to 222, or 0xDE. In the rows without a note, 200 gives 290 and is capped at 255, and
    // 10 gives 6.5, which goes to the even 6.
    const Case cases[] = {
        {0x00336699, 145, 0x004A94DE},  // 221.85, 147.9, 73.95
        {0x00336699, 65, 0x00214263},   // 99.45, 66.3, 33.15
        {0x000000FF, 145, 0x000000FF},  // red capped, the others stay 0
        {200, 145, 255},
        {50, 145, 72},  // 72.5 to the even 72
        {30, 65, 20},   // 19.5 to the even 20
        {10, 65, 6},
        {0x00FFFFFF, 50, 0x00808080},   // 127.5 to 128
        {0x00030101, 50, 0x00020000},   // 0.5 to 0, 1.5 to 2
        {0x7F123456, 100, 0x00123456},  // the top byte is not a colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bevel::lum_point(c.colour, c.percent), c.expected)
            << std::hex << c.colour << " at " << std::dec << c.percent;
        // The reference has to pass the same numbers, because the tests below measure the bevel
        // code by it.
        EXPECT_EQ(reference::lum_point(c.colour, c.percent), c.expected)
            << "reference: " << std::hex << c.colour << " at " << std::dec << c.percent;
    }
}

TEST(LumPoint, TableAgreesForEveryByteAndPercentage)
{
    for (int percent = 0; percent <= 200; ++percent) {
        const bevel::ShadeTable t(percent);
        // Passed as a colour, c fills the low byte alone. The other bytes stay 0 at any
        // percentage, so the whole result equals the one table entry.
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(t.byte[c], reference::lum_point(c, percent)) << c << " at " << percent;
    }
}

// The band ends decide a band's last row, so they must match to the last bit.
TEST(BandEnds, SinglePrecisionExamples)
{
    struct Case {
        int width, height, bevel;
        float cols, rows, rowEnd, colEnd;
    };
    // The expected values fit this sum: the column ratio is (short side + 2) / (long side + 2),
    // for 100 x 50 that is 52 / 102 = 0.5098, and the row ratio is its inverse less itself, 1.9615
    // - 0.5098 = 1.4517. A band end is side * bevel / 100 * ratio, so the rows end at 50 * 10 /
    // 100 * 1.4517 = 7.2587. Swapping width and height keeps both ratios but moves the ends.
    const Case cases[] = {
        {100, 50, 10, 0.50980395f, 1.4517345f, 7.2586727f, 5.0980396f},
        {50, 100, 10, 0.50980395f, 1.4517345f, 14.517345f, 2.5490198f},
        {120, 40, 20, 0.3442623f, 2.5604994f, 20.483995f, 8.2622948f},
    };
    for (const Case& c : cases) {
        const bevel::Ratios r = bevel::ratios(c.width, c.height);
        EXPECT_EQ(r.cols_ratio, c.cols) << c.width << " x " << c.height;
        EXPECT_EQ(r.rows_ratio, c.rows) << c.width << " x " << c.height;
        EXPECT_EQ(bevel::row_band_end(c.height, c.bevel, r.rows_ratio), c.rowEnd) << c.width << " x " << c.height;
        EXPECT_EQ(bevel::col_band_end(c.width, c.bevel, r.cols_ratio), c.colEnd) << c.width << " x " << c.height;
        const reference::Ends ends = reference::band_ends(c.width, c.height, c.bevel);
        EXPECT_EQ(ends.rows, c.rowEnd) << "reference: " << c.width << " x " << c.height;
        EXPECT_EQ(ends.cols, c.colEnd) << "reference: " << c.width << " x " << c.height;
    }
}

TEST(BandEnds, EdgePercentagesPerLightSource)
{
    const auto& expected = reference::kEdges;
    for (int ls = 0; ls < 4; ++ls) {
        const bevel::EdgePercents p = bevel::edge_percents(ls);
        // std::tie compares the four percentages as one value, so both sides must list them in the
        // same order.
        EXPECT_EQ(std::tie(p.top, p.bottom, p.left, p.right),
                  std::tie(expected[ls].top, expected[ls].bottom, expected[ls].left, expected[ls].right))
            << ls;
    }
}

TEST(BandEnds, SquarePictureHasOneRowBandsAndNoRowProgress)
{
    const bevel::Ratios r = bevel::ratios(30, 30);
    // Equal sides give a column ratio of 32 / 32 = 1, and 1 / 1 - 1 leaves 0 for the rows. The row
    // band then ends at 0 whatever the bevel width.
    EXPECT_EQ(r.rows_ratio, 0.0f);
    const float end = bevel::row_band_end(30, 20, r.rows_ratio);
    EXPECT_EQ(end, 0.0f);

    const QImage flat(30, 30, QImage::Format_RGB32);
    QImage grey = flat;
    grey.fill(qRgb(100, 100, 100));
    int calls = 0;
    bevel::shade_row_bands(grey, end, 145, 65, 0.0f, [&calls](float) { ++calls; });
    EXPECT_EQ(calls, 0);
    for (int y = 0; y < 30; ++y) {
        // A band end of 0 still takes in the outermost row on each side: row 0 becomes 100 * 145 /
        // 100 = 145 and row 29 becomes 65, while the rows between keep their 100.
        const int expected = y == 0 ? 145 : y == 29 ? 65 : 100;
        EXPECT_EQ(qRed(grey.pixel(15, y)), expected) << "row " << y;
    }
    // Column bands are floor(30 * 20 / 100) + 1 wide.
    EXPECT_EQ(int(bevel::col_band_end(30, 20, r.cols_ratio)), 6);
}

// Every pixel and every bar value of the scan-line passes against the loops, for every corner,
// odd, even, flat and tall sizes (bands that meet, cross and run past the picture), widths 0, 1, 20
// and, beyond the scroll bar, 100, where the left and right bands overlap.
class AgainstLoops : public ::testing::TestWithParam<std::tuple<QSize, int>> {};

TEST_P(AgainstLoops, SamePixelsAndSameBar)
{
    const auto [size, width] = GetParam();
    // The same arguments give the same noise again, which the last check of this test relies on to
    // rebuild the picture.
    const QImage flat = reference::noise(size.width(), size.height(), unsigned(size.width() * 131 + size.height()));
    for (int ls = 0; ls < 4; ++ls) {
        for (int depth : {0, 17, 50}) {
            const reference::Result want = reference::make(flat, width, depth, ls);
            // Both start out sharing flat's memory, so make_button_images must not write through
            // to it, nor let the shading of one image reach the other.
            QImage up = flat;
            QImage down = flat;
            std::vector<float> bar;
            bevel::make_button_images(up, down, width, depth, ls, [&bar](float v) { bar.push_back(v); });
            ASSERT_EQ(up, want.up) << "up, light " << ls << " depth " << depth;
            ASSERT_EQ(down, want.down) << "down, light " << ls << " depth " << depth;
            // Both lists go through reference::distinct first, so a difference that it removes
            // does not count as a failure.
            ASSERT_EQ(reference::distinct(bar), reference::distinct(want.progress))
                << "light " << ls << " depth " << depth;
        }
    }
    EXPECT_EQ(flat, reference::noise(size.width(), size.height(), unsigned(size.width() * 131 + size.height())))
        << "the flat picture must not change";
}

// Twelve sizes by four widths make 48 tests, each covering four lights and three depths. The name
// function builds names such as 120x40_width20, because gtest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Sizes, AgainstLoops,
                         ::testing::Combine(::testing::Values(QSize(1, 1), QSize(2, 2), QSize(7, 7), QSize(8, 8),
                                                              QSize(9, 6), QSize(6, 9), QSize(16, 5), QSize(5, 16),
                                                              QSize(40, 3), QSize(3, 40), QSize(1, 12), QSize(120, 40)),
                                            ::testing::Values(0, 1, 20, 100)),
                         [](const auto& info) {
                             const QSize size = std::get<0>(info.param);
                             return std::to_string(size.width()) + "x" + std::to_string(size.height()) + "_width" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Every byte value at every percentage: the vector rounding, the table beyond it, the cap at 255.
TEST(Darken, AgreesWithLumPointForEveryByteAndPercentage)
{
    QImage all(256, 3, QImage::Format_RGB32);
    // In each row every channel passes through all 256 values, green shifted by 85 per row and
    // blue running backwards. At c = 10 and y = 1 the pixel is red 10, green 95, blue 245, so a
    // mix-up of channels cannot go unnoticed.
    for (int c = 0; c < 256; ++c)
        for (int y = 0; y < 3; ++y)
            all.setPixel(c, y, qRgb(c, (c + 85 * y) & 255, 255 - c));
    for (int percent = 0; percent <= 200; ++percent) {
        QImage shaded = all;
        // The empty callback checks that darken also runs when nobody listens to the progress.
        bevel::darken(shaded, percent, 40.0f, {});
        // QImage keeps red above blue while lum_point wants red in the low byte, so the pixel is
        // turned round before the call and the result turned back after it.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(shaded.pixel(x, y),
                          fromBgr(std::uint32_t(reference::lum_point(std::int32_t(toBgr(all.pixel(x, y))), percent))))
                    << x << ", " << y << " at " << percent;
    }
}

// A picture of a million pixels, where the vector code runs over long rows.
TEST(Darken, LargePictureMatchesTheLoops)
{
    const QImage flat = reference::noise(1200, 900, 11);
    const reference::Result want = reference::make(flat, 20, 17, 1);
    QImage up = flat;
    QImage down = flat;
    std::vector<float> bar;
    bevel::make_button_images(up, down, 20, 17, 1, [&bar](float v) { bar.push_back(v); });
    EXPECT_EQ(up, want.up);
    EXPECT_EQ(down, want.down);
    EXPECT_EQ(reference::distinct(bar), reference::distinct(want.progress));
}

// darken takes the percentage itself, not the depth in the test's name. 100 must return the
// picture bit for bit, and 50 must halve each byte with halves going to the even number, so 5
// becomes 2.
TEST(Darken, Depth50LeavesPixelsAndDepth0HalvesThem)
{
    const QImage flat = reference::noise(9, 5, 7);
    QImage same = flat;
    bevel::darken(same, 100, 40.0f, {});
    EXPECT_EQ(same, flat);

    QImage half = flat;
    bevel::darken(half, 50, 40.0f, {});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(toBgr(half.pixel(x, y)),
                      std::uint32_t(reference::lum_point(std::int32_t(toBgr(flat.pixel(x, y))), 50)));
}

}  // namespace

// Where the results are written: kept memory, the pictures' own memory or fresh images. None may
// change a picture still held elsewhere (the press preview keeps the last up image).
TEST(MakeButtonImages, KeptAndOwnMemoryGiveTheSameImages)
{
    const QImage flat = reference::noise(61, 37, 5);
    // One set of buffers serves rounds 0 to 3, so a later round can meet memory that an image in
    // held still shares.
    bevel::Buffers buffers;
    std::vector<QImage> held;
    for (int round = 0; round < 5; ++round) {
        const int light = round % 4;
        const reference::Result want = reference::make(flat, 20, 17, light);
        QImage up = flat;
        QImage down = flat;
        // copy() makes deep copies, so neither picture shares pixels with flat or with the other.
        if (round == 4) {  // pictures of their own, written in place
            up = flat.copy();
            down = flat.copy();
        }
        std::vector<float> bar;
        bevel::make_button_images(
            up, down, 20, 17, light, [&bar](float v) { bar.push_back(v); }, round < 4 ? &buffers : nullptr);
        ASSERT_EQ(up, want.up) << "round " << round;
        ASSERT_EQ(down, want.down) << "round " << round;
        EXPECT_EQ(reference::distinct(bar), reference::distinct(want.progress)) << "round " << round;
        // Keeping a second reference to the result is what makes the next round dangerous: writing
        // into that memory without a check would alter this image too.
        held.push_back(up);
        // All the earlier images are compared again after each round. Image i was made with light
        // i % 4, so image 4 is expected to equal image 0.
        for (size_t i = 0; i < held.size(); ++i)
            ASSERT_EQ(held[i], reference::make(flat, 20, 17, int(i % 4)).up) << "held up image " << i;
    }
    // Another size takes other memory.
    QImage up = reference::noise(20, 30, 1);
    QImage down = up;
    bevel::make_button_images(up, down, 10, 0, 2, {}, &buffers);
    EXPECT_EQ(up, reference::make(reference::noise(20, 30, 1), 10, 0, 2).up);
    EXPECT_EQ(down, reference::make(reference::noise(20, 30, 1), 10, 0, 2).down);
}

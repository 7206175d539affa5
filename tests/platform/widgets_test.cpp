/*
 * Tests the picture widgets by what they hold, paint and signal. Colours given to them have red in
 * the low byte, while QImage pixels have blue there, so many checks cross from one form to the
 * other. Painting is read back from the held picture or from a parent rendered into an image.
 * Mouse events are sent by QTest to boxes in a shown window, and connected handlers count them;
 * one template sends the same clicks to both kinds of box.
 */
#include "platform/geometry.h"
#include "platform/widgets.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(PictureBox, PixelsRoundTripAsBgr)
{
    PictureBox box;
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::black);
    box.setPicture(img);

    // The three colour bytes differ, so that swapping two of them would show.
    box.pset(1, 2, 0x00332211);
    EXPECT_EQ(box.picture().pixel(1, 2), qRgb(0x11, 0x22, 0x33));  // red is the low byte
    EXPECT_EQ(box.point(1, 2), 0x00332211u);
    EXPECT_EQ(box.point(0, 0), 0u);

    // Outside the picture nothing is drawn and the point answers -1.
    box.pset(4, 0, 0x00FFFFFF);
    box.pset(-1, 0, 0x00FFFFFF);
    // The picture is 4 wide, so x = 4 is the first column past it. As an unsigned value -1 is
    // 0xFFFFFFFF, which differs from white, 0x00FFFFFF.
    EXPECT_EQ(box.point(4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(box.point(0, -1), 0xFFFFFFFFu);
    EXPECT_EQ(box.picture().size(), QSize(4, 3));
}

TEST(PictureBox, AutoSizeAddsTheBorder)
{
    QImage img(88, 31, QImage::Format_RGB32);
    img.fill(Qt::white);

    PictureBox bordered;
    bordered.resize(113, 81);
    bordered.setBorder(true);
    bordered.setAutoSize(true);
    bordered.setPicture(img);
    // The box shrinks from 113 x 81 to the picture plus one pixel of border on each side: 88 + 2
    // by 31 + 2.
    EXPECT_EQ(bordered.size(), QSize(90, 33));

    PictureBox plain;
    plain.setAutoSize(true);
    plain.setPicture(img);
    EXPECT_EQ(plain.size(), QSize(88, 31));

    // Switched on after the picture came, it sizes at once; off, the box keeps its size.
    PictureBox late;
    late.resize(10, 10);
    late.setPicture(img);
    EXPECT_EQ(late.size(), QSize(10, 10));
    late.setBorder(true);
    // This call alone has to resize the box, border included, as no further setPicture() follows.
    late.setAutoSize(true);
    EXPECT_EQ(late.size(), QSize(90, 33));

    // Clearing keeps the size the last picture gave.
    bordered.clear();
    EXPECT_FALSE(bordered.hasPicture());
    EXPECT_EQ(bordered.size(), QSize(90, 33));
}

TEST(PictureBox, TransparentPartsTakeTheBackground)
{
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, qRgba(255, 0, 0, 255));
    PictureBox box;
    box.setBackgroundColour(0x00C0C0C0);
    box.setPicture(icon);
    // The held picture itself is checked: it has no alpha left, and its clear pixel has become the
    // background colour.
    EXPECT_EQ(box.picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(box.point(0, 0), 0x00C0C0C0u);
    EXPECT_EQ(box.point(1, 0), 0x000000FFu);
}

TEST(PictureClip, CellsAreNumberedRowByRow)
{
    // 2 rows of 5 cells of 60 x 65, each filled with its own number
    QImage sheet(300, 130, QImage::Format_RGB32);
    for (int cell = 0; cell < 10; ++cell) {
        // Cell 7 lies in column 7 % 5 = 2 and row 7 / 5 = 1, so its corner is at (120, 65).
        const QRect r((cell % 5) * 60, (cell / 5) * 65, 60, 65);
        // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                sheet.setPixel(x, y, qRgb(cell * 20, 0, 0));
    }
    // Rows come first, then columns: 130 / 2 gives the height 65 and 300 / 5 the width 60.
    const PictureClip clip(sheet, 2, 5);
    EXPECT_EQ(clip.cellCount(), 10);
    for (int cell = 0; cell < 10; ++cell) {
        const QImage c = clip.GraphicCell(cell);
        ASSERT_EQ(c.size(), QSize(60, 65)) << cell;
        EXPECT_EQ(c.pixel(0, 0), qRgb(cell * 20, 0, 0)) << cell;
        // The first and the last pixel together catch a cut that is one pixel off, as it would
        // take in a neighbour's shade.
        EXPECT_EQ(c.pixel(59, 64), qRgb(cell * 20, 0, 0)) << cell;
    }
    // A number outside 0 to 9, or a clip without a sheet, gives a null image.
    EXPECT_TRUE(clip.GraphicCell(10).isNull());
    EXPECT_TRUE(clip.GraphicCell(-1).isNull());
    EXPECT_TRUE(PictureClip().GraphicCell(0).isNull());
}

TEST(Shape, BorderCoversExactlyItsWidthOnEachSide)
{
    for (int width : {1, 2, 3}) {
        QWidget parent;
        parent.resize(20, 20);
        setBackground(&parent, 0x00FFFFFF);
        Shape shape(&parent);
        shape.setGeometry(0, 0, 10, 8);
        shape.setBorderColour(0x000000FF);
        shape.setBorderWidth(width);
        QImage out(10, 8, QImage::Format_RGB32);
        out.fill(Qt::white);
        // Rendering the parent draws the shape over its white background. The region keeps to the
        // 10 x 8 pixels that out can hold.
        parent.render(&out, QPoint(), QRegion(0, 0, 10, 8));
        const QRgb red = qRgb(255, 0, 0);
        // Counts inwards from all four edges; the last column is 9 and the last row 7. With width
        // 3, columns 0 to 2 and 7 to 9 must be red.
        for (int i = 0; i < width; ++i) {
            EXPECT_EQ(out.pixel(i, 4), red) << width;
            EXPECT_EQ(out.pixel(9 - i, 4), red) << width;
            EXPECT_EQ(out.pixel(5, i), red) << width;
            EXPECT_EQ(out.pixel(5, 7 - i), red) << width;
        }
        // The next pixel inwards must still be white, or the border is too wide. With width 3
        // these are columns 3 and 6 and row 4.
        EXPECT_EQ(out.pixel(width, 4), qRgb(255, 255, 255)) << width;
        EXPECT_EQ(out.pixel(9 - width, 4), qRgb(255, 255, 255)) << width;
        EXPECT_EQ(out.pixel(5, 7 - width), qRgb(255, 255, 255)) << width;
    }
}

TEST(ImageBox, ClicksAndDoubleClicksReachTheHandlers)
{
    QWidget window;
    window.resize(200, 200);
    ImageBox box(&window);
    box.setGeometry(10, 10, 89, 89);
    box.setStretch(true);
    box.setPicture(QImage());
    EXPECT_EQ(box.size(), QSize(89, 89));  // a stretched box keeps its size, also without a picture
    window.show();
    int clicks = 0;
    int doubles = 0;
    QObject::connect(&box, &ImageBox::clicked, &box, [&] { ++clicks; });
    QObject::connect(&box, &ImageBox::doubleClicked, &box, [&] { ++doubles; });
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseDClick(&box, Qt::LeftButton);
    // One of each: the double click must not count as a further click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);

    // Not stretched, it takes its picture's size.
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    box.setStretch(false);
    box.setPicture(img);
    EXPECT_EQ(box.size(), QSize(30, 20));
}

namespace {

struct Press {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    // Lets a test compare button and modifiers in one step.
    bool operator==(const Press&) const = default;
};

struct Seen {
    int clicks = 0;    // after a single click
    int doubles = -1;  // after a double click, for a box that has the signal
    std::vector<Press> pressed;
    std::vector<Press> released;
};

// Each call builds its own window and box, so the counts start afresh for every button.
template <class Box>
Seen clickWith(Qt::MouseButton button)
{
    QWidget window;
    window.resize(100, 100);
    Box box(&window);
    box.setGeometry(10, 10, 40, 40);
    window.show();
    Seen seen;
    QObject::connect(&box, &Box::clicked, &box, [&] { ++seen.clicks; });
    QObject::connect(&box, &Box::pressed, &box, [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        seen.pressed.push_back({b, m});
    });
    QObject::connect(&box, &Box::released, &box, [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        seen.released.push_back({b, m});
    });
    QTest::mouseClick(&box, button, Qt::ShiftModifier | Qt::ControlModifier);
    // For PictureBox this branch is discarded at compile time, so that class needs no
    // doubleClicked signal. Going from -1 to 0 marks the count as valid.
    if constexpr (std::is_same_v<Box, ImageBox>) {
        seen.doubles = 0;
        QObject::connect(&box, &Box::doubleClicked, &box, [&] { ++seen.doubles; });
        QTest::mouseDClick(&box, button);
    }
    return seen;
}

}  // namespace

TEST(PictureBoxes, OnlyTheLeftButtonClicksButEveryButtonIsPressed)
{
    struct Case {
        const char* box;
        Seen (*click)(Qt::MouseButton);
    };
    // One instance of the template per box type, held as plain function pointers so that a single
    // loop covers both.
    const Case boxes[] = {{"PictureBox", clickWith<PictureBox>}, {"ImageBox", clickWith<ImageBox>}};
    for (const Case& c : boxes) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(c.box) + ", button " + std::to_string(int(button)));
            const Seen seen = c.click(button);
            const bool left = button == Qt::LeftButton;
            EXPECT_EQ(seen.clicks, left ? 1 : 0);
            // Still -1 for PictureBox, where there is no count to check.
            if (seen.doubles >= 0) {
                EXPECT_EQ(seen.doubles, left ? 1 : 0);
            }
            // The banner's press handler needs the button and the keys held with it, whichever button.
            const Press held{button, Qt::ShiftModifier | Qt::ControlModifier};
            ASSERT_FALSE(seen.pressed.empty());
            // The first entry is from the single click, the only one sent with modifiers; a double
            // click may add entries after it.
            EXPECT_EQ(seen.pressed.front(), held);
            ASSERT_FALSE(seen.released.empty());
            EXPECT_EQ(seen.released.front(), held);
        }
    }
}

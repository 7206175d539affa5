/*
 * Checks the about window that a press with a modifier key on the main window's Picture3 opens.
 * The fixture owns a main window on a test platform, and about() gives the about window or null.
 * Picture1 holds the photo as the hidden source, Picture2 shows it turned, and Label1 slides along
 * with each step. The later tests cover the lifetime: hiding keeps the window and its state, while
 * closing it or destroying the main window ends it.
 */
#include "platform/imaging_control.h"
#include "support/stand_ins.h"
#include "windows/shell/about_window.h"
#include "windows/shell/fmain.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Asymmetric, so that a picture turned by anything but a full turn differs from it.
QImage photo()
{
    // One pixel wider than high, so that a quarter turn shows in the size as well. Red and green
    // carry the position, and blue marks the top left corner.
    QImage p(207, 206, QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            p.setPixel(x, y, qRgb(x, y, x < 40 && y < 30 ? 255 : 0));
    return p;
}

class About : public ::testing::Test {
protected:
    TestPlatform t;
    // Declared after t, whose platform it is built on, so it is also destroyed first.
    std::unique_ptr<fMain> w = std::make_unique<fMain>(t.platform);

    void SetUp() override { w->show(); }
    void press(Qt::KeyboardModifiers mods, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w->Picture3, button, mods, QPoint(5, 5));
        QTest::mouseRelease(w->Picture3, button, mods, QPoint(5, 5));
    }
    // The photo has to be set after the press, since there is no about window before it. The
    // reference is good only until that window is closed.
    fMe& openWithPhoto()
    {
        press(Qt::ShiftModifier);
        w->about()->Picture1->setPicture(photo());
        return *w->about();
    }
    // Allows one pixel either way, since the centre of an even width or height falls between two
    // pixels.
    static void expectCentred(const QWidget* window)
    {
        const QPoint screen = window->screen()->geometry().center();
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - screen.x()), 1);
        EXPECT_LE(std::abs(centre.y() - screen.y()), 1);
    }
    // Deletions put off with deleteLater wait for an event loop, which a test body does not run,
    // so they are delivered here by hand.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

struct Press {
    const char* name;
    Qt::KeyboardModifiers mods;
    Qt::MouseButton button;
    bool opens;
};

class AboutOpening : public About, public ::testing::WithParamInterface<Press> {};

TEST_P(AboutOpening, NeedsAModifierAndAnyButton)
{
    const Press p = GetParam();
    press(p.mods, p.button);
    if (!p.opens) {
        EXPECT_EQ(w->about(), nullptr);
        return;
    }
    ASSERT_NE(w->about(), nullptr);
    fMe& me = *w->about();
    EXPECT_TRUE(me.isVisible());
    EXPECT_TRUE(me.isWindow());
    EXPECT_EQ(me.windowTitle(), QStringLiteral("Zandrelo"));
    EXPECT_EQ(me.size(), QSize(497, 218));
    expectCentred(&me);
    EXPECT_FALSE(me.Picture2->hasPicture());
    EXPECT_FALSE(me.Label1->isVisible());
}

// The keypad flag is a modifier to Qt but does not open the window. The names become part of the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presses, AboutOpening,
                         ::testing::Values(Press{"Plain", Qt::NoModifier, Qt::LeftButton, false},
                                           Press{"PlainRight", Qt::NoModifier, Qt::RightButton, false},
                                           Press{"KeypadOnly", Qt::KeypadModifier, Qt::LeftButton, false},
                                           Press{"Shift", Qt::ShiftModifier, Qt::LeftButton, true},
                                           Press{"CtrlRight", Qt::ControlModifier, Qt::RightButton, true},
                                           Press{"AltMiddle", Qt::AltModifier, Qt::MiddleButton, true},
                                           Press{"AllThree", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                                                 Qt::LeftButton, true}),
                         [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST_F(About, TextsAreAsWritten)
{
    press(Qt::AltModifier);
    const fMe& me = *w->about();
    EXPECT_EQ(me.Label1->text(), QStringLiteral("Whoa! My heads spinning. What's going on?           Ah, well I see "
                                                "you have found my hidden photo. I had to get my head in somewhere!"));
    EXPECT_GT(me.Label1->width(), me.width());  // one line, sized to its text
    EXPECT_TRUE(me.Label2->text().contains(QStringLiteral("F1")));
    EXPECT_EQ(me.Command2->text(), QStringLiteral("Cool!"));
    EXPECT_EQ(me.Command1->text(), QStringLiteral("Head Rush"));
    EXPECT_FALSE(me.Picture1->isVisible());
    EXPECT_FALSE(me.Imaging1->isVisible());
}

TEST_F(About, SpinStepsTurnThePhotoAndSlideTheLine)
{
    fMe& me = openWithPhoto();
    const struct {
        int step;
        int labelLeft;  // pixels
    } table[] = {{1, 260}, {4, 180}, {9, 47}, {36, -673}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.step);
        me.spin_step(row.step);
        EXPECT_TRUE(me.Label1->isVisible());
        EXPECT_DOUBLE_EQ(me.label1LeftTwips, 4300.0 - row.step * 400.0);
        EXPECT_EQ(me.Label1->x(), row.labelLeft);
        const QImage shown = me.Picture2->picture();
        EXPECT_EQ(me.Picture2->size(), shown.size());
        // With 36 steps to a full turn, step 9 is a quarter turn, which swaps width and height
        // exactly.
        if (row.step == 9) {
            EXPECT_EQ(shown.size(), QSize(206, 207));
        } else if (row.step != 36) {
            // A slanted photo needs a larger box: at step 1, 10 degrees, about 207 * 0.985 + 206 *
            // 0.174 = 240 pixels across.
            EXPECT_GT(shown.width(), 207);
            EXPECT_EQ(me.Picture2->point(0, 0), 0x00C0C0C0u);  // the uncovered corner
        }
    }
}

TEST_F(About, HeadRushEndsUprightWithTheLineHidden)
{
    fMe& me = openWithPhoto();
    // The second run starts from what the first left behind and must end the same way.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QTest::mouseClick(me.Command1, Qt::LeftButton);
        EXPECT_EQ(me.Picture2->picture(), photo());
        EXPECT_EQ(me.Picture2->size(), QSize(207, 206));
        EXPECT_FALSE(me.Label1->isVisible());
        // The place of step 36, 4300 - 36 * 400. The line is hidden there and not moved back.
        EXPECT_DOUBLE_EQ(me.label1LeftTwips, -10100.0);
    }
}

TEST_F(About, CoolHidesAndKeepsTheWindowTheCloseBoxDestroysIt)
{
    fMe& me = openWithPhoto();
    QTest::mouseClick(me.Command1, Qt::LeftButton);
    // Moved off the centre, so that a window centred again on reopening would be noticed.
    me.move(10, 20);
    const QPoint moved = me.pos();

    QTest::mouseClick(me.Command2, Qt::LeftButton);
    EXPECT_FALSE(me.isVisible());
    EXPECT_EQ(w->about(), &me);
    press(Qt::ControlModifier, Qt::RightButton);
    ASSERT_EQ(w->about(), &me);
    EXPECT_TRUE(me.isVisible());
    EXPECT_EQ(me.pos(), moved);
    EXPECT_EQ(me.Picture2->picture(), photo());

    // Turns null when the window is destroyed. The reference me must not be used after
    // flushDeletes().
    QPointer<fMe> old(&me);
    me.close();
    // The main window lets go of it at once, before the put-off deletion has run.
    EXPECT_EQ(w->about(), nullptr);
    flushDeletes();
    EXPECT_TRUE(old.isNull());

    press(Qt::ShiftModifier);
    ASSERT_NE(w->about(), nullptr);
    expectCentred(w->about());
    EXPECT_FALSE(w->about()->Picture2->hasPicture());
}

TEST_F(About, GoesWithTheMainWindow)
{
    press(Qt::ShiftModifier);
    QPointer<fMe> me(w->about());
    w.reset();
    // No flushDeletes() is needed here: the about window is destroyed together with its owner.
    EXPECT_TRUE(me.isNull());
}

}  // namespace

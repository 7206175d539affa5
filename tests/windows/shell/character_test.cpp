/*
 * Checks the animated character on the main window, which two timers drive. Timer2 counts down the
 * rest and starts Timer3, whose ticks run through the teasing cells with a sound each. A click
 * during the teasing shows the hit, returns to rest and draws a new countdown. Most tests call the
 * timer handlers directly instead of waiting, with a numbered picture sheet, a fixed random draw
 * and a sound wrapper that make each step visible.
 */
#include "support/stand_ins.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QCheckBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Records each play in the shared RecordingSound and notes which cell was on show at that moment.
class CellWitness final : public Sound {
public:
    explicit CellWitness(RecordingSound& inner) : inner_(inner) {}
    const AnimatedCharacter* character = nullptr;
    std::vector<int> cells;
    // Notes the cell before passing the call on, so a cell shown only while a sound plays is
    // caught. It notes -1 as long as no character is set.
    bool play(const QString& file, unsigned flags) override
    {
        cells.push_back(character ? character->shownCell : -1);
        return inner_.play(file, flags);
    }
    bool isPlaying() const override { return inner_.isPlaying(); }

private:
    RecordingSound& inner_;
};

// Ten cells, each filled with its own grey level, so a picture tells which cell it is.
PictureClip numberedCells()
{
    // Five columns of 60 and two rows of 65 pixels. Cell 7 lies in column 2 of row 1, at (120,
    // 65), with grey 140.
    QImage sheet(300, 130, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int cell = 0; cell < 10; ++cell)
        p.fillRect((cell % 5) * 60, (cell / 5) * 65, 60, 65, QColor(cell * 20, cell * 20, cell * 20));
    return PictureClip(sheet, 2, 5);
}

int cellOf(const PictureBox* box)
{
    // Undoes the grey level of numberedCells(): 140 / 20 is cell 7. An empty box gives -1.
    return box->hasPicture() ? qRed(box->picture().pixel(30, 30)) / 20 : -1;
}

class Character : public ::testing::Test {
protected:
    TestPlatform t;
    // The order of these members matters: witness wraps the sound in t, platform refers to
    // witness, the window is built on platform, and c refers into the window.
    CellWitness witness{t.sound};
    Platform platform{t.dialogs, t.messages, witness, t.clipboard, t.starter, t.dde, t.help, t.folder.path()};
    std::unique_ptr<fMain> w = std::make_unique<fMain>(platform);
    AnimatedCharacter& c = *w->character;
    int draws = 0;

    void SetUp() override
    {
        // Can only be set here, since the witness exists before the window that owns the
        // character.
        witness.character = &c;
        c.PictureClip2 = numberedCells();
        // A fixed draw makes the next countdown 0.5 * 50000 = 25000 ms, and the count tells
        // whether a draw took place at all.
        c.random = [this] {
            ++draws;
            return 0.5;
        };
        c.animation_frame = 0;
        c.show_cell(0);
        w->show();
    }
    // Starts the teasing and makes the given number of ticks at once, so tease(5) from the start
    // ends on cell 5.
    void tease(int ticks)
    {
        c.Timer2_Timer();
        for (int i = 0; i < ticks; ++i)
            c.Timer3_Timer();
    }
    void click() { QTest::mouseClick(c.Picture8, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    QCheckBox* silence() const { return w->optionsPage->Check1; }
};

TEST_F(Character, StartsAtRestWithTwentySecondsToGo)
{
    EXPECT_EQ(c.Picture8->pos(), QPoint(376, 8));
    EXPECT_EQ(cellOf(c.Picture8), 0);
    EXPECT_EQ(c.Picture8->size(), QSize(60, 65));
    EXPECT_EQ(c.Timer2->interval(), 20000);
    EXPECT_TRUE(c.Timer2->isActive());
    EXPECT_TRUE(c.timer2Enabled());
    EXPECT_EQ(c.Timer3->interval(), 100);
    EXPECT_FALSE(c.Timer3->isActive());
}

TEST_F(Character, TimersAreWiredToTheirHandlers)
{
    c.Timer2->setInterval(1);
    c.Timer2->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Timer3->isActive(); }, 2000));
    c.Timer2->stop();
    // Cell 2 needs a second tick, which proves that Timer3 repeats.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.shownCell == 2; }, 2000));
}

TEST_F(Character, TeasingRunsThroughCellsOneToEightAndAgain)
{
    c.Timer2_Timer();
    EXPECT_TRUE(c.Timer3->isActive());
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        c.Timer3_Timer();
        EXPECT_EQ(cellOf(c.Picture8), c.shownCell);
        shown.push_back(c.shownCell);
    }
    // After 8 the run goes back to 1: cell 0 is kept for the rest and cell 9 for the hit.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(c.animation_frame, 1);
    ASSERT_EQ(t.sound.plays.size(), 9u);
    for (const auto& play : t.sound.plays) {
        EXPECT_EQ(play.file, t.path(QStringLiteral("tease.wav")));
        EXPECT_EQ(play.flags, 19u);
    }
    // Further ticks of Timer2 change nothing.
    c.Timer2_Timer();
    EXPECT_TRUE(c.Timer3->isActive());
    EXPECT_EQ(c.shownCell, 1);
}

TEST_F(Character, ClickShowsTheHitDuringTheGruntAndRestsWithANewInterval)
{
    tease(5);
    t.sound.plays.clear();
    witness.cells.clear();
    click();

    ASSERT_EQ(t.sound.plays.size(), 1u);
    EXPECT_EQ(t.sound.plays[0].file, t.path(QStringLiteral("ugh.wav")));
    EXPECT_EQ(t.sound.plays[0].flags, 2u);
    // Only the witness can tell that cell 9 was shown, because cell 0 is back by the time the
    // click returns.
    EXPECT_EQ(witness.cells, std::vector<int>{9});
    EXPECT_EQ(c.shownCell, 0);
    EXPECT_EQ(cellOf(c.Picture8), 0);
    EXPECT_FALSE(c.Timer3->isActive());
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(c.Timer2->interval(), 25000);
    EXPECT_TRUE(c.Timer2->isActive());
    EXPECT_GT(c.Timer2->remainingTime(), 24000);  // the countdown started anew
    // The frame is kept although cell 0 is on show, so the next teasing goes on with cell 6 and
    // not with 1.
    EXPECT_EQ(c.animation_frame, 5);

    tease(1);
    EXPECT_EQ(c.shownCell, 6);
}

TEST_F(Character, ClickAtRestDoesNothing)
{
    // At rest a click makes no sound and no draw, and leaves the countdown's interval alone,
    // silenced or not.
    for (bool silenced : {false, true}) {
        SCOPED_TRACE(silenced);
        silence()->setChecked(silenced);
        click();
        EXPECT_TRUE(t.sound.plays.empty());
        EXPECT_EQ(draws, 0);
        EXPECT_EQ(c.Timer2->interval(), 20000);
        EXPECT_EQ(c.Timer2->isActive(), !silenced);
        EXPECT_EQ(c.shownCell, 0);
    }
}

TEST(CharacterInterval, IsTheDrawTimesFiftyThousandRounded)
{
    const struct {
        double r;
        int ms;
    } table[] = {
        {0.0, 0},
        {0.1, 5000},
        {0.5, 25000},
        {0.75, 37500},
        {0.123456, 6173},
        {double(std::nextafter(1.0f, 0.0f)), 50000},
        {std::nextafter(1.0, 0.0), 50000},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.r);
        EXPECT_EQ(AnimatedCharacter::interval_for(row.r), row.ms);
    }
}

TEST_F(Character, ZeroIntervalNeverStartsTheTeasing)
{
    c.random = [] { return 0.0; };
    tease(2);
    click();
    // A QTimer with interval 0 would fire on every pass of the event loop, so the timer counts as
    // enabled here but must not run.
    EXPECT_EQ(c.Timer2->interval(), 0);
    EXPECT_TRUE(c.timer2Enabled());
    // Silencing and unsilencing must not wake a timer that would fire without pause.
    silence()->setChecked(true);
    silence()->setChecked(false);
    EXPECT_TRUE(c.timer2Enabled());
    // Runs the event loop long enough for a wrongly started Timer2 to fire and start Timer3.
    QTest::qWait(50);
    EXPECT_FALSE(c.Timer3->isActive());
    EXPECT_EQ(c.shownCell, 0);
}

TEST_F(Character, SilenceDuringTeasingStopsOnlyTheNextStart)
{
    tease(3);
    // Silencing stops the countdown but not a teasing under way, so the fourth tick still shows
    // cell 4.
    silence()->setChecked(true);
    EXPECT_FALSE(c.timer2Enabled());
    EXPECT_FALSE(c.Timer2->isActive());
    EXPECT_TRUE(c.Timer3->isActive());
    c.Timer3_Timer();
    EXPECT_EQ(c.shownCell, 4);

    click();
    EXPECT_FALSE(c.Timer3->isActive());
    // The click sets the new interval even while silenced. Timer2 starts with it only when the box
    // is cleared.
    EXPECT_EQ(c.Timer2->interval(), 25000);
    EXPECT_FALSE(c.Timer2->isActive());

    silence()->setChecked(false);
    EXPECT_TRUE(c.Timer2->isActive());
    EXPECT_EQ(c.Timer2->interval(), 25000);
}

}  // namespace

/*
 * Animates a character with two timers and lets a click stop it. Timer2 measures the long wait and
 * starts Timer3, whose ticks step through the cells with a sound. A click during the animation
 * shows the hit cell, returns to rest, stops Timer3 and gives Timer2 a new random wait.
 */
#include "windows/shell/animated_character.h"

#include "platform/controls.h"
#include "platform/geometry.h"

#include <QRandomGenerator>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kRestCell = 0;
constexpr int kHitCell = 9;
// With SND_NOSTOP a tick does not cut off a sound still playing, and SND_ASYNC lets the tick
// return at once.
constexpr unsigned kTeaseFlags = SND_ASYNC | SND_NODEFAULT | SND_NOSTOP;  // 19

}  // namespace

AnimatedCharacter::AnimatedCharacter(Platform& platform, QWidget* parent)
    : QObject(parent), random([] { return QRandomGenerator::global()->generateDouble(); }), platform_(platform)
{
    setObjectName(QStringLiteral("character"));
    // Two rows of five give cells 0 to 9: 0 is rest, 1 to 8 the animation and 9 the hit.
    PictureClip2 = PictureClip(QImage(QStringLiteral(":/pictures/character.png")), 2, 5);

    Picture8 = control<PictureBox>(parent, "Picture8", 5640, 120, 975, 975);
    Picture8->setBackgroundColour(0x00C0C0C0);
    Picture8->setAutoSize(true);
    show_cell(kRestCell);
    connect(Picture8, &PictureBox::clicked, this, &AnimatedCharacter::Picture8_Click);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(20000);
    connect(Timer2, &QTimer::timeout, this, &AnimatedCharacter::Timer2_Timer);

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(100);
    connect(Timer3, &QTimer::timeout, this, &AnimatedCharacter::Timer3_Timer);

    applyTimer2();
}

void AnimatedCharacter::show_cell(int cell)
{
    shownCell = cell;
    Picture8->setPicture(PictureClip2.GraphicCell(cell));
}

void AnimatedCharacter::Timer2_Timer()
{
    // Restarting a running Timer3 would only shift its ticks.
    if (!Timer3->isActive())
        Timer3->start();
}

void AnimatedCharacter::Timer3_Timer()
{
    // Counts 1 to 8 and then 1 again, so the hit cell is skipped. A click does not reset the
    // count: stopped at 5, the next animation begins at 6.
    animation_frame = qint16(animation_frame + 1);
    if (animation_frame == 9)
        animation_frame = 1;
    show_cell(animation_frame);
    platform_.sound.play(platform_.file(QStringLiteral("tease.wav")), kTeaseFlags);
}

void AnimatedCharacter::Picture8_Click()
{
    if (shownCell == kRestCell)
        return;
    show_cell(kHitCell);
    // The grunt blocks the event loop, so the hit cell must be drawn before it starts.
    Picture8->repaint();
    platform_.sound.play(platform_.file(QStringLiteral("ugh.wav")), SND_NODEFAULT);
    show_cell(kRestCell);
    Timer3->stop();
    // Stopped first: QTimer restarts an active timer on setInterval, and with 0 it would spin.
    Timer2->stop();
    Timer2->setInterval(interval_for(random()));
    applyTimer2();
}

int AnimatedCharacter::interval_for(double r)
{
    // A draw of 0.5 gives 25000 ms. The result lies between 0 and 50000, and applyTimer2() does
    // not start the timer on 0.
    const float ms = float(r) * 10.0f * 5000.0f;
    return int(std::nearbyint(ms));
}

void AnimatedCharacter::setTimer2Enabled(bool on)
{
    timer2Enabled_ = on;
    applyTimer2();
}

// The one place that starts Timer2. A timer already running is left alone, so its wait is not
// begun anew. Timer3 is not touched: switching off lets a running animation go on.
void AnimatedCharacter::applyTimer2()
{
    if (timer2Enabled_ && Timer2->interval() > 0) {
        if (!Timer2->isActive())
            Timer2->start();
    } else {
        Timer2->stop();
    }
}

// The character in the top right corner: Picture8 with its cells, Timer2 and Timer3.
#pragma once

#include "platform/layers.h"
#include "platform/widgets.h"

#include <QObject>
#include <functional>

class QTimer;

class AnimatedCharacter : public QObject {
    Q_OBJECT
public:
    AnimatedCharacter(Platform& platform, QWidget* parent);

    PictureBox* Picture8 = nullptr;
    PictureClip PictureClip2;
    QTimer* Timer2 = nullptr;    // 20000 ms, on
    QTimer* Timer3 = nullptr;    // 100 ms, off
    int shownCell = 0;           // the cell Picture8 shows
    qint16 animation_frame = 0;  // the cell of the running animation, 1 to 8

    // The random draw 0 <= r < 1; tests replace it.
    std::function<double()> random;

    void show_cell(int cell);
    void Timer2_Timer();
    void Timer3_Timer();
    void Picture8_Click();
    // r x 10 x 5000 ms in single precision, halves to even.
    static int interval_for(double r);

    // Switching Timer2 on and off goes through here: an interval of 0 must never fire, yet the timer
    // stays "on" and counts again once a click draws a non-zero interval.
    void setTimer2Enabled(bool on);
    bool timer2Enabled() const { return timer2Enabled_; }

private:
    void applyTimer2();

    Platform& platform_;
    bool timer2Enabled_ = true;
};

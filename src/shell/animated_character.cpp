/*
 * Creates a picture box and two timers; show_cell records the cell number it is given, and the
 * timer handlers do nothing.
 */
#include "shell/animated_character.h"

#include <QTimer>

AnimatedCharacter::AnimatedCharacter(fMain& main, QWidget* parent) : QObject(parent), m(main)
{
    // Owned by the given parent widget, while the timers are owned by this object.
    Picture8 = new PictureBox(parent);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
}
void AnimatedCharacter::show_cell(int cell) { shownCell = cell; }
void AnimatedCharacter::Timer2_Timer() {}
void AnimatedCharacter::Timer3_Timer() {}
void AnimatedCharacter::Picture8_Click() {}
int AnimatedCharacter::interval_for(double) { return 0; }

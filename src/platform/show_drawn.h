// Shows a window and paints it before returning, for code that holds the event loop afterwards.
#pragma once

class QWidget;

// repaint() paints nothing until Qt has seen the window exposed, which on X11 takes a pass of the
// event loop. That pass is kept short (until exposed, at most a second) and leaves out user input:
// clicks and key presses stay queued for later.
void show_drawn(QWidget* window);

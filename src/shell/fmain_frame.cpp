/*
 * Holds main-window handlers: a press on Picture3 with any mouse button passes the modifier keys
 * to open_about_window, and the others do nothing.
 */
#include "shell/fmain.h"

#include "shell/about_window.h"

void fMain::Form_Load() {}
void fMain::tooltip(const QString&, int) {}
void fMain::Timer1_Timer() {}
void fMain::SSCommand2_Click() {}
void fMain::SSCommand6_Click() {}
void fMain::SSCommand7_Click() {}
void fMain::Picture3_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift) { open_about_window(*this, shift); }

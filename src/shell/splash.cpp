/*
 * Creates the splash and at once runs its Form_Load, which shows the main window; the splash has
 * no parent, so nothing in Qt deletes it.
 */
#include "shell/splash.h"

#include "shell/fmain.h"

fSplash::fSplash(fMain& main) : QWidget(nullptr), m(main) {}
void fSplash::Form_Load() { m.show(); }
fSplash* Main(fMain& main)
{
    auto* s = new fSplash(main);
    s->Form_Load();
    return s;
}

/*
 * Defines one main-window method with an empty body, so calling it changes nothing.
 */
#include "shell/fmain.h"

void fMain::default_browser() {}

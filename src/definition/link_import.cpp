/*
 * An fMain member with an empty body: calling it changes nothing.
 */
#include "shell/fmain.h"

void fMain::command6_Click() {}

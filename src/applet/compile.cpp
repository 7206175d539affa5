/*
 * Handles a click on SSCommand5 with an empty body, so nothing happens.
 */
#include "shell/fmain.h"

void fMain::SSCommand5_Click() {}

/*
 * Holds the main window's handler for the commandsave click.
 */
#include "shell/fmain.h"

void fMain::commandsave_Click() {}

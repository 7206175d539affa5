/*
 * Defines two main-window methods with empty bodies; the text passed to the second is ignored.
 */
#include "shell/fmain.h"

void fMain::SSCommand1_Click() {}
void fMain::preview_html(const QString&) {}

/*
 * Three fMain members with empty bodies, so calling them changes nothing.
 */
#include "shell/fmain.h"

void fMain::add_file2() {}
void fMain::SSCommand3_Click() {}
void fMain::SSCommand4_Click() {}

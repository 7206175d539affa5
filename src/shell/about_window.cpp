/*
 * Constructs a parentless window that keeps a reference to the main window, which must outlive it;
 * the handlers do nothing.
 */
#include "shell/about_window.h"

#include "shell/fmain.h"

fMe::fMe(fMain& main) : QWidget(nullptr), m(main) {}
void fMe::Form_Load() {}
void fMe::Command1_Click() {}
void fMe::Command2_Click() {}
void fMe::closeEvent(QCloseEvent*) {}
void open_about_window(fMain&, Qt::KeyboardModifiers) {}

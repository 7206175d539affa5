/*
 * Constructs a window holding one combo box, which the window owns as its Qt parent.
 */
#include "preview/choose_window.h"

#include <QComboBox>

fChoose::fChoose() { Combo1 = new QComboBox(this); }

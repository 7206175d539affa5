// Asks a running browser, over two DDE conversations, to show a file and to come to the front.
#pragma once

#include "platform/layers.h"

#include <QString>

// "path,text/html,-1,"
QString dde_show_file_item(const QString& file);

// The window id is the code of the reply's first character (a reply "12" gives 49), not the number
// it spells; an empty reply gives none.
QString dde_activate_item(const QString& reply);

// False only when the first conversation cannot be opened; later failures are ignored. The second
// conversation stays open until the next call.
bool dde_show_file(DdeClient& dde, const QString& service, const QString& file);

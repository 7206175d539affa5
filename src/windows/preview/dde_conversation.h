// Asks a running browser, over two DDE conversations, to show a file and to come to the front.
#pragma once

#include "platform/layers.h"

#include <QString>

// False only when the first conversation cannot be opened; later failures are ignored. The second
// conversation stays open until the next call.
bool dde_show_file(DdeClient& dde, const QString& service, const QString& file);

// The items of the two DDE conversations that ask a running browser to show a file.
#pragma once

#include <QString>

// "path,text/html,-1,"
QString dde_show_file_item(const QString& file);

// The window id is the code of the reply's first character (a reply "12" gives 49), not the number
// it spells; an empty reply gives none.
QString dde_activate_item(const QString& reply);

/*
 * Builds two DDE item strings by joining a variable part to fixed fields.
 */
#include "preview/dde.h"

QString dde_show_file_item(const QString& file)
{
    return file + QStringLiteral(",text/html,-1,");
}

QString dde_activate_item(const QString& reply)
{
    // at(0) needs a non-empty string.
    if (reply.isEmpty())
        return QStringLiteral(",0");
    return QString::number(reply.at(0).unicode()) + QStringLiteral(",0");
}

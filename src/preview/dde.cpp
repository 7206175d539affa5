#include "preview/dde.h"

#include <QCoreApplication>

QString dde_show_file_item(const QString& file)
{
    return file + QStringLiteral(",text/html,-1,");
}

QString dde_activate_item(const QString& reply)
{
    if (reply.isEmpty())
        return QStringLiteral(",0");
    return QString::number(reply.at(0).unicode()) + QStringLiteral(",0");
}

bool dde_show_file(DdeClient& dde, const QString& service, const QString& file)
{
    dde.close();
    if (!dde.open(service, QStringLiteral("WWW_ShowFile")))
        return false;
    const QString reply = dde.request(dde_show_file_item(file)).value_or(QString());
    QCoreApplication::processEvents();
    const QString activate = dde_activate_item(reply);
    dde.close();
    if (dde.open(service, QStringLiteral("WWW_Activate")))
        dde.request(activate);
    return true;
}

/*
 * Builds the second conversation's request from the first one's reply, so their order is fixed.
 */
#include "windows/preview/dde_conversation.h"

#include "preview/dde.h"

#include <QCoreApplication>

bool dde_show_file(DdeClient& dde, const QString& service, const QString& file)
{
    dde.close();
    if (!dde.open(service, QStringLiteral("WWW_ShowFile")))
        return false;
    // A request without an answer becomes an empty reply, and the activation is still attempted.
    const QString reply = dde.request(dde_show_file_item(file)).value_or(QString());
    QCoreApplication::processEvents();
    const QString activate = dde_activate_item(reply);
    dde.close();
    if (dde.open(service, QStringLiteral("WWW_Activate")))
        dde.request(activate);
    return true;
}

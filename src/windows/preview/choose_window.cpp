/*
 * Creates a widget holding one combo box, which starts empty.
 */
#include "windows/preview/choose_window.h"

#include <QComboBox>

fChoose::fChoose()
{
    setObjectName(QStringLiteral("fChoose"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
}

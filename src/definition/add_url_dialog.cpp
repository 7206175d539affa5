/*
 * Creates the widget without a parent, so no other widget deletes it, and leaves close and
 * filtered events to QWidget's own handling.
 */
#include "definition/add_url_dialog.h"

#include <QCloseEvent>

frmAddURL::frmAddURL(fMain& main) : QWidget(nullptr), m(main) {}
void frmAddURL::Command1_Click() {}
void frmAddURL::Picture1_Click() {}
void frmAddURL::Command2_Click() {}
void frmAddURL::Command3_Click() {}
void frmAddURL::closeEvent(QCloseEvent* e) { QWidget::closeEvent(e); }
bool frmAddURL::eventFilter(QObject* w, QEvent* e) { return QWidget::eventFilter(w, e); }

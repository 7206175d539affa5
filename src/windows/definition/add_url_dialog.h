// The modeless Add URL dialog.
#pragma once

#include "platform/widgets.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class fMain;

class frmAddURL : public QWidget {
    Q_OBJECT
public:
    frmAddURL(fMain& main);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;  // &Add
    QPushButton* Command2 = nullptr;  // &Close
    QPushButton* Command3 = nullptr;  // &Help

    void Command1_Click();
    void Picture1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // Form_Unload: the dialog is discarded
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    fMain& m;
};

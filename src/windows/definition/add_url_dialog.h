// The modeless Add URL dialog.
#pragma once

#include "platform/common_dialog.h"
#include "platform/widgets.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class LinksPage;

class frmAddURL : public QWidget {
    Q_OBJECT
public:
    // A window of its own, kept in front of `owner` (the main window); rows go to `links`.
    frmAddURL(QWidget& owner, Platform& platform, CommonDialog& dialog, LinksPage& links);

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

signals:
    // Closed by its close box: the owner drops it, and the next Add makes a new one.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;  // Form_Unload
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Platform& platform_;
    CommonDialog& dialog_;
    LinksPage& links_;
};

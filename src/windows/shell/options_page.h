// The Options page (Frame5): every change is written through to the settings file at once.
#pragma once

#include "platform/widgets.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class fMain;

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(fMain& main, QWidget* parent);

    QLabel* Label26 = nullptr;
    PictureBox* Picture11 = nullptr;
    QCheckBox* Check1 = nullptr;  // Silence Tollik
    QCheckBox* Check2 = nullptr;  // Show Tooltips
    QLabel* Label31 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text7 = nullptr;  // default directory
    PictureButton* SSCommand12 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text8 = nullptr;  // default browser
    PictureButton* SSCommand11 = nullptr;

    void Check1_Click();
    void Check2_Click();
    void Text7_LostFocus();
    void Text8_Change();
    void SSCommand12_Click();
    void SSCommand11_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    fMain& m;
};

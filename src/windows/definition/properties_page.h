// The Properties page (Frame1): link type, width, height, sound file.
#pragma once

#include "platform/widgets.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class fMain;

class PropertiesPage : public QWidget {
    Q_OBJECT
public:
    PropertiesPage(fMain& main, QWidget* parent);

    QLabel* Label25 = nullptr;
    PictureBox* Picture10 = nullptr;
    QLabel* Label14 = nullptr;
    QComboBox* Combo1 = nullptr;  // link type
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;  // alignment, hidden
    QLabel* Label8 = nullptr;
    QLineEdit* Text9 = nullptr;  // width
    QLabel* Label9 = nullptr;
    QLineEdit* Text10 = nullptr;  // height
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;  // sound file
    PictureButton* SSCommand9 = nullptr;

    void SSCommand9_Click();

private:
    fMain& m;
};

// The Properties page (Frame1): link type, width, height, sound file.
#pragma once

#include "platform/common_dialog.h"
#include "platform/widgets.h"
#include "values/button_definition.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

class PropertiesPage : public QWidget {
    Q_OBJECT
public:
    PropertiesPage(CommonDialog& dialog, QWidget* parent);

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

    // The page's part of the definition: link type, alignment, width, height, sound. An alignment
    // that matches no entry leaves the list at "Left".
    void show(const ButtonDefinition& d);
    void collect(ButtonDefinition& d) const;
    // The width and height boxes from a picture size.
    void setSize(QSize size);

private:
    CommonDialog& dialog_;
};

// Chooses the entry with exactly this text, or else the one named `initial`.
void select_entry(QComboBox* list, const QString& text, const QString& initial);

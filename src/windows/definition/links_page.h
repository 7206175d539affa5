// The Links page (Frame11): the link rows and the row used by a single button.
#pragma once

#include "platform/widgets.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class fMain;

class LinksPage : public QWidget {
    Q_OBJECT
public:
    LinksPage(fMain& main, QWidget* parent);

    QLabel* Label23 = nullptr;
    PictureBox* Picture9 = nullptr;
    QLabel* Label30 = nullptr;
    QComboBox* Combo4 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;          // Up
    QPushButton* Command2 = nullptr;          // Down
    PictureButton* ElasticPanel8 = nullptr;   // Add
    PictureButton* ElasticPanel14 = nullptr;  // Remove
    PictureButton* command6 = nullptr;        // Import
    PictureButton* ElasticPanel1 = nullptr;   // Clear

    void Command1_Click();
    void Command2_Click();
    void ElasticPanel8_Click();
    void ElasticPanel14_Click();
    void ElasticPanel1_Click();
    void List1_MouseDown();

    // Appends a row and its number, as Add, Open and Import do.
    void appendRow(const QString& url);
    void clearRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    fMain& m;
    bool inPress_ = false;
};

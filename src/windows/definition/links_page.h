// The Links page (Frame11): the link rows and the row used by a single button.
#pragma once

#include "platform/common_dialog.h"
#include "platform/widgets.h"
#include "values/button_definition.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class LinksPage : public QWidget {
    Q_OBJECT
public:
    LinksPage(Platform& platform, CommonDialog& dialog, QWidget* parent);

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
    void command6_Click();  // Import

    QStringList rows() const;
    int selectedRow() const;  // Combo4's position; -1: none
    // Appends rows and their numbers, as Add, Open and Import do; the chosen number stays.
    void appendRow(const QString& url);
    void appendRows(const QStringList& urls);
    void clearRows();

    // The page's part of the definition: rows and the chosen row.
    void show(const ButtonDefinition& d);
    void collect(ButtonDefinition& d) const;

signals:
    // Add was clicked; `url` is the selected row's, when a row is selected.
    void addRequested(const std::optional<QString>& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Platform& platform_;
    CommonDialog& dialog_;
    bool inPress_ = false;
};

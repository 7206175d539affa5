/*
 * Builds the page's labels, fields and buttons as children of the page, which deletes them with
 * itself. The click and edit handlers do nothing, and the event filter defers to the base class.
 */
#include "shell/options_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

OptionsPage::OptionsPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    Label26 = new QLabel(this);
    Picture11 = new PictureBox(this);
    Check1 = new QCheckBox(this);
    Check2 = new QCheckBox(this);
    Label31 = new QLabel(this);
    Label6 = new QLabel(this);
    Text7 = new QLineEdit(this);
    SSCommand12 = new PictureButton(this);
    Label7 = new QLabel(this);
    Text8 = new QLineEdit(this);
    SSCommand11 = new PictureButton(this);
}
void OptionsPage::Check1_Click() {}
void OptionsPage::Check2_Click() {}
void OptionsPage::Text7_LostFocus() {}
void OptionsPage::Text8_Change() {}
void OptionsPage::SSCommand12_Click() {}
void OptionsPage::SSCommand11_Click() {}
// The base filter returns false, so a watched event goes on to its target.
bool OptionsPage::eventFilter(QObject* w, QEvent* e) { return QWidget::eventFilter(w, e); }

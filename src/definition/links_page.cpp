/*
 * Creates the page's child widgets, all directly on the page, which owns them and deletes them
 * with itself. The constructor sets no texts, positions or list rows.
 */
#include "definition/links_page.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

LinksPage::LinksPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    Label23 = new QLabel(this);
    Picture9 = new PictureBox(this);
    Label30 = new QLabel(this);
    Combo4 = new QComboBox(this);
    // Qt's default tab order follows creation order, so moving these lines changes how the Tab key
    // goes through the list and the buttons.
    List1 = new QListWidget(this);
    Command1 = new QPushButton(this);
    Command2 = new QPushButton(this);
    ElasticPanel8 = new PictureButton(this);
    ElasticPanel14 = new PictureButton(this);
    command6 = new PictureButton(this);
    ElasticPanel1 = new PictureButton(this);
}
void LinksPage::Command1_Click() {}
void LinksPage::Command2_Click() {}
void LinksPage::ElasticPanel8_Click() {}
void LinksPage::ElasticPanel14_Click() {}
void LinksPage::ElasticPanel1_Click() {}
void LinksPage::List1_MouseDown() {}
void LinksPage::appendRow(const QString&) {}
void LinksPage::clearRows() {}

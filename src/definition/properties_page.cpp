/*
 * Creates the page's labels, combo boxes and edit fields as direct children, which the page
 * deletes with itself.
 */
#include "definition/properties_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

PropertiesPage::PropertiesPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    Label25 = new QLabel(this);
    Picture10 = new PictureBox(this);
    Label14 = new QLabel(this);
    Combo1 = new QComboBox(this);
    Label4 = new QLabel(this);
    Combo2 = new QComboBox(this);
    // Siblings created later lie above earlier ones where they overlap, so the order here also
    // matters for stacking.
    Label8 = new QLabel(this);
    Text9 = new QLineEdit(this);
    Label9 = new QLabel(this);
    Text10 = new QLineEdit(this);
    Label1 = new QLabel(this);
    Text2 = new QLineEdit(this);
    SSCommand9 = new PictureButton(this);
}
void PropertiesPage::SSCommand9_Click() {}

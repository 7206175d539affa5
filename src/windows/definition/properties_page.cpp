#include "windows/definition/properties_page.h"

#include "windows/definition/controls.h"
#include "windows/shell/fmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace definition;

PropertiesPage::PropertiesPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Frame1"));
    setBackground(this, 0x00C0C0C0);
    // The frame's text colour 0x00FF0000 is kept off the palette: Qt would hand it down to every label
    // and box on the page, and the frame shows no caption of its own.

    Label25 = helpLabel(this, "Label25", 240, 360, 3735, 795);

    Picture10 = control<PictureBox>(this, "Picture10", 4260, 780, 2100, 2400);
    Picture10->setAutoSize(true);
    Picture10->setPicture(QImage(QStringLiteral(":/pictures/properties_page.png")));

    Label14 = label(this, "Label14", "Link Type", 300, 2280, 975, 255);
    Combo1 = control<QComboBox>(this, "Combo1", 1680, 2280, 2115, 315);
    whiteBackground(Combo1);

    Label4 = label(this, "Label4", "Alignment", 300, 2700, 855, 255);
    Label4->hide();
    Combo2 = control<QComboBox>(this, "Combo2", 1680, 2700, 2115, 315);
    whiteBackground(Combo2);
    Combo2->hide();

    Label8 = label(this, "Label8", "Width", 300, 3060, 615, 255);
    Text9 = control<QLineEdit>(this, "Text9", 1680, 3060, 975, 285);
    whiteBackground(Text9);
    Label9 = label(this, "Label9", "Height", 300, 3420, 615, 255);
    Text10 = control<QLineEdit>(this, "Text10", 1680, 3420, 975, 285);
    whiteBackground(Text10);

    Label1 = label(this, "Label1", "S&ound file", 300, 3960, 975, 255);
    Text2 = control<QLineEdit>(this, "Text2", 1680, 3900, 3855, 285);
    whiteBackground(Text2);
    Label1->setBuddy(Text2);

    SSCommand9 = control<PictureButton>(this, "SSCommand9", 5520, 3900, 315, 255);
    SSCommand9->setPicture(QImage(QStringLiteral(":/pictures/folder13.png")));
    connect(SSCommand9, &PictureButton::clicked, this, &PropertiesPage::SSCommand9_Click);
}

void PropertiesPage::SSCommand9_Click()
{
    CommonDialog& d = m.CommonDialog1;
    d.prepare(QStringLiteral("AU files (*.au)|*.au"), 1, QStringLiteral("*.au"));
    if (!d.ShowOpen())
        return;
    Text2->setText(d.FileName);
}

#include "windows/definition/properties_page.h"

#include "platform/controls.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

PropertiesPage::PropertiesPage(CommonDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog)
{
    setObjectName(QStringLiteral("Frame1"));
    setBackground(this, kWindowGrey);
    // The frame's text colour 0x00FF0000 is kept off the palette: Qt would hand it down to every label
    // and box on the page, and the frame shows no caption of its own.

    Label25 = textLabel(this, "Label25", QString(), 240, 360, 3735, 795);

    Picture10 = control<PictureBox>(this, "Picture10", 4260, 780, 2100, 2400);
    Picture10->setAutoSize(true);
    Picture10->setPicture(QImage(QStringLiteral(":/pictures/properties_page.png")));

    Label14 = label(this, "Label14", "Link Type", 300, 2280, 975, 255);
    Combo1 = control<QComboBox>(this, "Combo1", 1680, 2280, 2115, 315);
    whiteBackground(Combo1);
    // The list was measured in a narrower face than this desktop's Arial: in the page's own font the
    // longer link type would be cut short.
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setPointSizeF(8.25);
    Combo1->setFont(narrow);

    Label4 = label(this, "Label4", "Alignment", 300, 2700, 855, 255);
    Label4->hide();
    Combo2 = control<QComboBox>(this, "Combo2", 1680, 2700, 2115, 315);
    whiteBackground(Combo2);
    Combo2->hide();

    Label8 = label(this, "Label8", "Width", 300, 3060, 615, 255);
    Text9 = textBox<QLineEdit>(this, "Text9", 1680, 3060, 975, 285);
    Label9 = label(this, "Label9", "Height", 300, 3420, 615, 255);
    Text10 = textBox<QLineEdit>(this, "Text10", 1680, 3420, 975, 285);

    Label1 = label(this, "Label1", "S&ound file", 300, 3960, 975, 255);
    Text2 = textBox<QLineEdit>(this, "Text2", 1680, 3900, 3855, 285);
    Label1->setBuddy(Text2);

    SSCommand9 = control<PictureButton>(this, "SSCommand9", 5520, 3900, 315, 255);
    SSCommand9->setPicture(QImage(QStringLiteral(":/pictures/folder13.png")));
    connect(SSCommand9, &PictureButton::clicked, this, &PropertiesPage::SSCommand9_Click);
}

void PropertiesPage::SSCommand9_Click()
{
    dialog_.prepare(QStringLiteral("AU files (*.au)|*.au"), 1, QStringLiteral("*.au"));
    if (!dialog_.ShowOpen())
        return;
    Text2->setText(dialog_.FileName);
}

void PropertiesPage::show(const ButtonDefinition& d)
{
    Combo1->setCurrentIndex(d.linkType);
    select_entry(Combo2, d.alignment, QStringLiteral("Left"));
    Text9->setText(d.width);
    Text10->setText(d.height);
    Text2->setText(d.sound);
}

void PropertiesPage::collect(ButtonDefinition& d) const
{
    d.linkType = Combo1->currentIndex();
    d.alignment = Combo2->currentText();
    d.width = Text9->text();
    d.height = Text10->text();
    d.sound = Text2->text();
}

void PropertiesPage::setSize(QSize size)
{
    Text9->setText(QString::number(size.width()));
    Text10->setText(QString::number(size.height()));
}

void select_entry(QComboBox* list, const QString& text, const QString& initial)
{
    int i = list->findText(text);
    if (i < 0)
        i = list->findText(initial);
    if (i >= 0)
        list->setCurrentIndex(i);
}

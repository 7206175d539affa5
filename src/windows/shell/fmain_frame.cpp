#include "windows/shell/fmain.h"

#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/wizard.h"
#include "platform/geometry.h"
#include "windows/shell/about_window.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

// The pages are built by their own owners; a label that is not there yet is passed over.
void setLabel(QLabel* label, const QString& text)
{
    if (label)
        label->setText(text);
}

QString aboutText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Zandrelo 1.27") + crlf + QStringLiteral("Copyright (C) the Zandrelo authors") + crlf + crlf +
           QStringLiteral("Press F1 or click Help to read more about Zandrelo in its help file.");
}

}  // namespace

void fMain::Form_Load()
{
    image_filter_index = 2;

    character->show_cell(0);
    animation_frame = 0;

    centreOnScreen(this);

    QComboBox* linkType = propertiesPage->Combo1;
    linkType->addItem(QStringLiteral("Button link"));
    linkType->addItem(QStringLiteral("Button with pull down list"));
    linkType->setCurrentIndex(0);
    QComboBox* alignment = propertiesPage->Combo2;
    for (const char* a : {"Left", "Right", "Top", "Texttop", "Middle", "Absmiddle"})
        alignment->addItem(QString::fromLatin1(a));
    alignment->setCurrentIndex(0);
    for (int size = 1; size <= 50; ++size)
        Combo3->addItem(QString::number(size));
    Combo3->setCurrentIndex(Combo3->findText(QStringLiteral("10")));

    // Top-left starts lit, the other corners unlit.
    Step2Page* corners = wizard->step2;
    const int cells[4] = {1, 2, 6, 4};
    for (int i = 0; i < 4; ++i)
        if (corners->Picture4[i])
            corners->Picture4[i]->setPicture(corners->PictureClip1.GraphicCell(cells[i]));

    setLabel(wizard->step1->Label15,
             QStringLiteral("Here you can retrieve a flat image that you want to create 2 images from "
                            "(image pressed up and down)."));
    setLabel(wizard->step2->Label16,
             QStringLiteral("Here you can select the light source angle and set the bevel depth and height."));
    setLabel(wizard->step3->Label17,
             QStringLiteral("Here you can create the new images. To preview, click on the Preview Up image."));
    setLabel(wizard->step4->Label18,
             QStringLiteral("You will now need to save the two images. You are then ready to use your new button."));
    setLabel(imagePage->Label22,
             QStringLiteral("This screen lets you choose both up and down image states for you button. If you "
                            "don't have images, click Create to make your own."));
    setLabel(linksPage->Label23,
             QStringLiteral("This screen lets you enter URLs. Select a row in the table, then enter the URL "
                            "below. You may also import a HTML file."));
    setLabel(propertiesPage->Label25,
             QStringLiteral("This screen sets the properties, such as action type, for your applet."));
    setLabel(optionsPage->Label26, aboutText());

    light_source = 0;
}

void fMain::tooltip(const QString& tool_tag, int X)
{
    if (!optionsPage->Check2->isChecked())
        return;
    Label29->setText(tool_tag);
    Label29->adjustSize();
    Label29->move(X, 56);
    Label29->show();
    if (!Timer1->isActive())
        Timer1->start();
}

void fMain::Timer1_Timer()
{
    Label29->hide();
}

void fMain::SSCommand2_Click()
{
    MsgBox(QStringLiteral("Not implemented"));
}

// Ends the event loop without closing the other windows: nothing is asked and nothing is saved.
void fMain::SSCommand6_Click()
{
    QCoreApplication::exit(0);
}

void fMain::SSCommand7_Click()
{
    platform.help.showContents(helpFile());
}

void fMain::Picture3_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift)
{
    open_about_window(*this, shift);
}

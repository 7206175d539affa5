/*
 * Readies the main window before it is first shown and handles the commands that need no button
 * definition: tips, Help, Quit and the about window. Form_Load fills the lists and the pages'
 * explanatory texts once the constructor has built the controls. Tips share one label and one
 * repeating timer: a mouse move over a toolbar button shows the label, and the next tick hides it.
 */
#include "platform/controls.h"
#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/about_window.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

QString aboutText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Zandrelo 1.27") + crlf + QStringLiteral("Copyright (C) the Zandrelo authors") + crlf + crlf +
           QStringLiteral("Press F1 or click Help to read more about Zandrelo in its help file.");
}

}  // namespace

// Call this once, after construction and before a definition is shown or gathered, because the
// combo boxes get their entries here. The entries are appended, so a second call would list each
// of them twice.
void fMain::Form_Load()
{
    imagePage->image_filter_index = 2;

    character->show_cell(0);
    character->animation_frame = 0;

    centreOnScreen(this);

    QComboBox* linkType = propertiesPage->Combo1;
    linkType->addItems(link_type_names());
    linkType->setCurrentIndex(0);
    QComboBox* alignment = propertiesPage->Combo2;
    for (const char* a : {"Left", "Right", "Top", "Texttop", "Middle", "Absmiddle"})
        alignment->addItem(QString::fromLatin1(a));
    alignment->setCurrentIndex(0);
    for (int size = 1; size <= 50; ++size)
        Combo3->addItem(QString::number(size));
    // The default is looked up by its text and not by position: the sizes start at 1, so "10"
    // stands at index 9.
    Combo3->setCurrentIndex(Combo3->findText(QStringLiteral("10")));

    wizard->step1->Label15->setText(
        QStringLiteral("Here you can retrieve a flat image that you want to create 2 images from "
                       "(image pressed up and down)."));
    wizard->step2->Label16->setText(
        QStringLiteral("Here you can select the light source angle and set the bevel depth and height."));
    wizard->step3->Label17->setText(
        QStringLiteral("Here you can create the new images. To preview, click on the Preview Up image."));
    wizard->step4->Label18->setText(
        QStringLiteral("You will now need to save the two images. You are then ready to use your new button."));
    imagePage->Label22->setText(
        QStringLiteral("This screen lets you choose both up and down image states for you button. If you "
                       "don't have images, click Create to make your own."));
    linksPage->Label23->setText(
        QStringLiteral("This screen lets you enter URLs. Select a row in the table, then enter the URL "
                       "below. You may also import a HTML file."));
    propertiesPage->Label25->setText(
        QStringLiteral("This screen sets the properties, such as action type, for your applet."));
    optionsPage->Label26->setText(aboutText());

    // The wizard's corners show the top-left torch lit from the start.
    flags.light_source = 0;
}

// X is in pixels from the window's left edge, and the row at 56 is fixed. The running timer is not
// restarted, so a tip stays up for 3 seconds at most: one shown 2 seconds after a tick is gone 1
// second later, unless the mouse moves over the button again.
void fMain::tooltip(const QString& tool_tag, int X)
{
    if (!optionsPage->showTooltips())
        return;
    Label29->setText(tool_tag);
    // Has to follow setText, since the label takes its size from the new text.
    Label29->adjustSize();
    Label29->move(X, 56);
    Label29->show();
    if (!Timer1->isActive())
        Timer1->start();
}

void fMain::Timer1_Timer()
{
    // The timer goes on running, and hiding a label that is already hidden changes nothing.
    Label29->hide();
}

void fMain::SSCommand2_Click()
{
    MsgBox(platform, QStringLiteral("Not implemented"));
}

// Ends the event loop without closing the other windows: nothing is asked and nothing is saved.
void fMain::SSCommand6_Click()
{
    // exit() acts only on a running event loop. The window's close box ends up here too, through
    // closeEvent.
    QCoreApplication::exit(0);
}

void fMain::SSCommand7_Click()
{
    platform.help.showContents(platform.helpFile());
}

// A press with Shift, Ctrl or Alt held opens the about window (or shows it again).
void fMain::Picture3_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift)
{
    if (!(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    // Form_Load runs once for each window made; while that window exists, a further press only
    // brings it to the front. A discard empties about_, so the press after that builds a new one.
    if (!about_) {
        about_ = std::make_unique<fMe>(*this);
        connect(about_.get(), &fMe::discarded, this, [this] { about_.release()->deleteLater(); });
        // Loaded right after the first show, before anything is drawn: only then is the window's
        // frame known, and the centring goes by the outer size.
        about_->show();
        about_->Form_Load();
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

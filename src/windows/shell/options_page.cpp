/*
 * Lays out the Options page and keeps the settings file in step with its boxes. The tick boxes and
 * the browser text are written on each change, but the directory only when the focus leaves its
 * box or a folder is picked. apply() works the other way and puts loaded settings into the boxes,
 * which sets off the same change handlers. The rest of the program asks the boxes for the current
 * values, not the file.
 */
#include "windows/shell/options_page.h"

#include "base/paths.h"
#include "platform/controls.h"
#include "windows/preview/preview.h"
#include "windows/shell/animated_character.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// One-line captions: cut at the edge rather than wrapped out of sight.
QLabel* caption(QWidget* parent, const char* name, const char* text, int l, int t, int w, int h)
{
    auto* lb = textLabel(parent, name, QString::fromLatin1(text), l, t, w, h);
    lb->setWordWrap(false);
    return lb;
}

}  // namespace

OptionsPage::OptionsPage(Platform& platform, CommonDialog& dialog, AnimatedCharacter& character, QWidget* parent)
    : QWidget(parent), platform_(platform), dialog_(dialog), character_(character), settings_(platform.settingsFile())
{
    setObjectName(QStringLiteral("Frame5"));
    resize(6645 / kTwipsPerPixel, 4440 / kTwipsPerPixel);
    setBackground(this, kWindowGrey);

    Label26 = textLabel(this, "Label26", QString(), 360, 240, 3075, 1575);

    Picture11 = control<PictureBox>(this, "Picture11", 3780, 480, 2505, 2250);
    Picture11->setAutoSize(true);
    Picture11->setBackgroundColour(toBgr(QApplication::palette().color(QPalette::Base).rgb()));
    Picture11->setPicture(QImage(QStringLiteral(":/pictures/options.png")));

    Check1 = captioned<QCheckBox>(this, "Check1", QStringLiteral("Silence Tollik"), 420, 2040, 1875, 255);
    setForeground(Check1, 0x00000000);
    Check2 = captioned<QCheckBox>(this, "Check2", QStringLiteral("Show Tooltips"), 420, 2280, 3015, 375);

    Label31 = textLabel(this, "Label31",
                        QStringLiteral("Note: The default directory must contain the HTML, images, sound and Java "
                                       "class files."),
                        240, 3000, 6255, 375);
    Label6 = caption(this, "Label6", "Default Directory", 240, 3600, 1215, 255);
    Text7 = textBox<QLineEdit>(this, "Text7", 1560, 3600, 4335, 285);
    SSCommand12 = browseButton(this, "SSCommand12", 5880, 3600, 315, 255);
    Label7 = caption(this, "Label7", "Default Browser", 240, 3960, 1335, 255);
    Text8 = textBox<QLineEdit>(this, "Text8", 1560, 3960, 4335, 285);
    SSCommand11 = browseButton(this, "SSCommand11", 5880, 3975, 315, 240);

    // Connected last, so nothing done to the boxes while the page is built reaches the settings
    // file. Text7 gets an event filter in place of a textChanged connection: neither typing in it
    // nor setText writes anything by itself.
    connect(Check1, &QCheckBox::toggled, this, &OptionsPage::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &OptionsPage::Check2_Click);
    Text7->installEventFilter(this);
    connect(Text8, &QLineEdit::textChanged, this, &OptionsPage::Text8_Change);
    connect(SSCommand12, &PictureButton::clicked, this, &OptionsPage::SSCommand12_Click);
    connect(SSCommand11, &PictureButton::clicked, this, &OptionsPage::SSCommand11_Click);
}

void OptionsPage::Check1_Click()
{
    settings_.writeSilence(Check1->isChecked());
    // The tick means silence, so the character's timer gets the opposite value: ticked stops it,
    // unticked starts it again.
    character_.setTimer2Enabled(!Check1->isChecked());
}

void OptionsPage::Check2_Click()
{
    settings_.writeShowTooltips(Check2->isChecked());
}

void OptionsPage::Text7_LostFocus()
{
    settings_.writeDefaultDirectory(Text7->text());
}

void OptionsPage::Text8_Change()
{
    settings_.writeDefaultBrowser(Text8->text());
}

void OptionsPage::SSCommand12_Click()
{
    // The user walks to the folder and accepts the offered name; only the folder is kept.
    dialog_.prepare(QStringLiteral("HTML files (*.htm)|*.htm"), 1, QStringLiteral("ignoreme.txt"));
    if (!dialog_.ShowOpen())
        return;
    // Setting the text writes nothing for this box, so the folder is saved explicitly on the next
    // line. A cancelled dialog returns earlier and leaves both the box and the file alone.
    Text7->setText(directory_of(dialog_.FileName));
    settings_.writeDefaultDirectory(Text7->text());
}

void OptionsPage::SSCommand11_Click()
{
    // No write is needed here: a changed text sets off Text8_Change, which saves it. No choice
    // leaves the box as it was.
    if (const auto chosen = default_browser(dialog_, settings_))
        Text8->setText(*chosen);
}

// Only switches things on or fills them in. A false flag or an empty string is skipped, so
// applying such settings to a page already in use would not untick or clear anything. It suits a
// fresh page, whose boxes start unticked and empty.
void OptionsPage::apply(const Settings& s)
{
    if (s.silence)
        Check1->setChecked(true);
    if (s.showTooltips)
        Check2->setChecked(true);
    if (!s.defaultDirectory.isEmpty())
        Text7->setText(s.defaultDirectory);
    if (!s.defaultBrowser.isEmpty())
        Text8->setText(s.defaultBrowser);
}

bool OptionsPage::showTooltips() const
{
    return Check2->isChecked();
}

QString OptionsPage::defaultDirectory() const
{
    return Text7->text();
}

void OptionsPage::setDefaultDirectory(const QString& folder)
{
    // The comparison matters because setText, even with the same text, moves the cursor to the end
    // and drops the selection and the undo history.
    if (Text7->text() != folder)
        Text7->setText(folder);
}

// A program folder of "C:/App" gives "C:/App/". Text that is already there is kept, so Compile and
// Preview can call this each time. The filled-in value stays in the box alone until the focus
// leaves it or a folder is picked.
void OptionsPage::fillEmptyDefaultDirectory()
{
    if (Text7->text().isEmpty())
        Text7->setText(platform_.programFolder + QLatin1Char('/'));
}

QString OptionsPage::defaultBrowser() const
{
    return Text8->text();
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a move of the focus inside the window counts: a window that is deactivated, closed or
    // destroyed (Quit, the close box) writes nothing, and neither does the box's own context menu.
    if (watched == Text7 && event->type() == QEvent::FocusOut) {
        // The cast is valid because an event of type FocusOut is a QFocusEvent. With Tab or a
        // click on another control the directory is saved; with the two reasons tested below it is
        // not.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            Text7_LostFocus();
    }
    // The base class returns false here, so the event still reaches the line edit, which needs it
    // to end its own editing state.
    return QWidget::eventFilter(watched, event);
}

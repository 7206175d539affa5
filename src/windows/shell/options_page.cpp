#include "windows/shell/options_page.h"

#include "platform/geometry.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/fmain.h"
#include "base/ini.h"
#include "base/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr std::uint32_t kGrey = 0x00C0C0C0;

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lb->setWordWrap(true);
    placeTw(lb, l, t, w, h);
    setBackground(lb, kGrey);
    return lb;
}

QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    placeTw(box, l, t, w, h);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, bgr(0x00FFFFFF));
    box->setPalette(p);
    return box;
}

PictureButton* browseButton(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* b = new PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTw(b, l, t, w, h);
    setBackground(b, kGrey);
    const QImage folder(QStringLiteral(":/pictures/folder13.png"));
    if (!folder.isNull())
        b->setPicture(folder);
    return b;
}

}  // namespace

OptionsPage::OptionsPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Frame5"));
    resize(6645 / kTwipsPerPixel, 4440 / kTwipsPerPixel);
    setBackground(this, kGrey);

    Label26 = label(this, "Label26", QString(), 360, 240, 3075, 1575);

    Picture11 = new PictureBox(this);
    Picture11->setObjectName(QStringLiteral("Picture11"));
    Picture11->setAutoSize(true);
    placeTw(Picture11, 3780, 480, 2505, 2250);
    Picture11->setBackgroundColour(toBgr(QApplication::palette().color(QPalette::Base).rgb()));
    Picture11->setPicture(QImage(QStringLiteral(":/pictures/options.png")));

    Check1 = new QCheckBox(QStringLiteral("Silence Tollik"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    placeTw(Check1, 420, 2040, 1875, 255);
    setBackground(Check1, kGrey);
    setForeground(Check1, 0x00000000);

    Check2 = new QCheckBox(QStringLiteral("Show Tooltips"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    placeTw(Check2, 420, 2280, 3015, 375);
    setBackground(Check2, kGrey);

    Label31 = label(this, "Label31",
                    QStringLiteral("Note: The default directory must contain the HTML, images, sound and Java "
                                   "class files."),
                    240, 3000, 6255, 375);
    // One-line captions: cut at the edge rather than wrapped out of sight.
    Label6 = label(this, "Label6", QStringLiteral("Default Directory"), 240, 3600, 1215, 255);
    Label6->setWordWrap(false);
    Text7 = textBox(this, "Text7", 1560, 3600, 4335, 285);
    SSCommand12 = browseButton(this, "SSCommand12", 5880, 3600, 315, 255);
    Label7 = label(this, "Label7", QStringLiteral("Default Browser"), 240, 3960, 1335, 255);
    Label7->setWordWrap(false);
    Text8 = textBox(this, "Text8", 1560, 3960, 4335, 285);
    SSCommand11 = browseButton(this, "SSCommand11", 5880, 3975, 315, 240);

    connect(Check1, &QCheckBox::toggled, this, &OptionsPage::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &OptionsPage::Check2_Click);
    Text7->installEventFilter(this);
    connect(Text8, &QLineEdit::textChanged, this, &OptionsPage::Text8_Change);
    connect(SSCommand12, &PictureButton::clicked, this, &OptionsPage::SSCommand12_Click);
    connect(SSCommand11, &PictureButton::clicked, this, &OptionsPage::SSCommand11_Click);
}

// Each write points profile_path back at the settings file: an Open or Save may have left it on a .zdr.
void OptionsPage::Check1_Click()
{
    profile_path = m.settingsFile();
    if (!Check1->isChecked()) {
        write_ini(QStringLiteral("General"), QStringLiteral("Silence Tollek"), QStringLiteral("No"));
        m.character->setTimer2Enabled(true);
    } else {
        write_ini(QStringLiteral("General"), QStringLiteral("Silence Tollek"), QStringLiteral("Yes"));
        m.character->setTimer2Enabled(false);
    }
}

void OptionsPage::Check2_Click()
{
    profile_path = m.settingsFile();
    write_ini(QStringLiteral("General"), QStringLiteral("Show Tooltips"),
              Check2->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void OptionsPage::Text7_LostFocus()
{
    profile_path = m.settingsFile();
    write_ini(QStringLiteral("File Location"), QStringLiteral("Default Directory"), Text7->text());
}

void OptionsPage::Text8_Change()
{
    profile_path = m.settingsFile();
    write_ini(QStringLiteral("File Location"), QStringLiteral("Default Browser"), Text8->text());
}

void OptionsPage::SSCommand12_Click()
{
    // The user walks to the folder and accepts the offered name; only the folder is kept.
    CommonDialog& dialog = m.CommonDialog1;
    dialog.prepare(QStringLiteral("HTML files (*.htm)|*.htm"), 1, QStringLiteral("ignoreme.txt"));
    if (!dialog.ShowOpen())
        return;
    Text7->setText(directory_of(dialog.FileName));
    profile_path = m.settingsFile();
    write_ini(QStringLiteral("File Location"), QStringLiteral("Default Directory"), Text7->text());
}

void OptionsPage::SSCommand11_Click()
{
    m.default_browser();
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a move of the focus inside the window counts: a window that is deactivated, closed or
    // destroyed (Quit, the close box) writes nothing, and neither does the box's own context menu.
    if (watched == Text7 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            Text7_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

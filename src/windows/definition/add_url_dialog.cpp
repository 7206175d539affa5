/*
 * Runs the window in which links are entered and added to the links page. Text reaches Text1 by
 * typing or from the file dialog, and Command1_Click appends it there as a row; Return in the
 * field takes the same path by clicking the button. The window stays open between additions.
 * Command2 merely hides it, while closing it from the title bar emits discarded().
 */
#include "windows/definition/add_url_dialog.h"

#include "base/paths.h"
#include "platform/controls.h"
#include "windows/definition/links_page.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The three buttons differ only in name, caption and left edge. An ampersand in the caption marks
// the access key.
QPushButton* button(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* b = control<QPushButton>(parent, name, left, 1200, 1095, 375);
    b->setText(QString::fromLatin1(caption));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// CustomizeWindowHint turns off the default title-bar set, so just the title and close button
// named here are asked for.
frmAddURL::frmAddURL(QWidget& owner, Platform& platform, CommonDialog& dialog, LinksPage& links)
    : QWidget(&owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform), dialog_(dialog), links_(links)
{
    setObjectName(QStringLiteral("frmAddURL"));
    setWindowTitle(QStringLiteral("Add URL"));
    setBackground(this, kWindowGrey);
    // A window does not inherit its parent's font, and the layout was measured in the main window's.
    setFont(owner.font());
    setFixedSize(px(4455), px(1830));
    move(px(3555), px(4125));

    Label1 = control<QLabel>(this, "Label1", 60, 60, 4395, 495);
    Label1->setText(QStringLiteral("Insert a description and a simple URL (hypertext link)."));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = control<QLabel>(this, "Label2", 120, 720, 615, 255);
    Label2->setText(QStringLiteral("URL"));
    Text1 = control<QLineEdit>(this, "Text1", 600, 660, 3375, 315);
    // QLineEdit stops at 32767 characters by default; this lifts that limit.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    // Lets eventFilter() see the field's key presses before the field does.
    Text1->installEventFilter(this);
    Picture1 = control<PictureBox>(this, "Picture1", 3960, 660, 360, 330);
    Picture1->setBackgroundColour(kWindowGrey);
    Picture1->setPicture(QImage(QStringLiteral(":/pictures/addurl_folder.png")));
    Picture1->setCursor(Qt::PointingHandCursor);
    Command1 = button(this, "Command1", "&Add", 120);
    Command2 = button(this, "Command2", "&Close", 1680);
    Command3 = button(this, "Command3", "&Help", 3240);
    // Each call places its second widget right after its first, so the chain has to be built in
    // this order.
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &frmAddURL::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAddURL::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAddURL::Command3_Click);
    connect(Picture1, &PictureBox::clicked, this, &frmAddURL::Picture1_Click);
}

void frmAddURL::Command1_Click()
{
    // Read before the append, since afterwards the count no longer tells whether the list was
    // empty.
    const bool first = links_.List1->count() == 0;
    links_.appendRow(Text1->text());
    // The first row is chosen for a single button, as after Open and Import.
    if (first)
        links_.Combo4->setCurrentIndex(0);
    // The field is not cleared here, so the next link can be made by editing the last one.
    Text1->setFocus();
}

void frmAddURL::Picture1_Click()
{
    dialog_.prepare(QStringLiteral("HTML files (*.htm)|*.htm"), 1, QStringLiteral("*.htm"));
    // When no file is chosen, the field keeps its text.
    if (!dialog_.ShowOpen())
        return;
    // Replaces the whole field, including a description typed before.
    Text1->setText(file_name_of(dialog_.FileName));
}

void frmAddURL::Command2_Click()
{
    // Hiding sends no close event, so discarded() is not emitted and the typed text is still there
    // when the window is shown again.
    hide();
}

void frmAddURL::Command3_Click()
{
    platform_.help.showContents(platform_.helpFile());
}

void frmAddURL::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Tells a listener that the window was closed, as opposed to hidden by Command2.
    emit discarded();
}

bool frmAddURL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Going through click()
        // means keyboard and mouse share Command1_Click.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1->click();
            // The key is consumed, so the field does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

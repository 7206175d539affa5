/*
 * Builds a small window that spins a photograph while a line of text slides past. The photograph
 * stays in the hidden Picture1; each step turns a fresh copy in the hidden Imaging1 and shows the
 * result in Picture2. Command1 runs the whole spin in one call, Command2 only hides the window,
 * and closing it emits discarded().
 */
#include "windows/shell/about_window.h"

#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/imaging_control.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr int kLabel1Top = 1440;

}  // namespace

QString fMe::greeting()
{
    return QStringLiteral("Hi! I'm the programmer behind Zandrelo. I hope you have as much fun making "
                          "buttons with it as I had writing it. Press F1 to read all about it in the help file.");
}

QString fMe::slidingLine()
{
    // The eleven blanks part the two sentences, so they pass by one after the other as the label
    // slides.
    return QStringLiteral("Whoa! My heads spinning. What's going on?") + QString(11, QLatin1Char(' ')) +
           QStringLiteral("Ah, well I see you have found my hidden photo. I had to get my head in somewhere!");
}

// Qt::Window makes this a top-level window although it has a parent; the parent still deletes it.
fMe::fMe(QWidget& owner) : QWidget(&owner, Qt::Window)
{
    setObjectName(QStringLiteral("fMe"));
    setWindowTitle(QStringLiteral("Zandrelo"));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    resize(px(7455), px(3270));
    setBackground(this, kGrey);

    Label2 = control<QLabel>(this, "Label2", 45, 60, 3705, 1320);
    Label2->setText(greeting());
    setBackground(Label2, 0x00C0C0FF);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    QFont greetingFont(QStringLiteral("Times New Roman"));
    // Smaller than the designed 12 points: this desktop's Times is wider, and the last line would be cut.
    greetingFont.setPointSizeF(10.5);
    greetingFont.setItalic(true);
    Label2->setFont(greetingFont);

    Picture2 = control<PictureBox>(this, "Picture2", 4260, 120, 1335, 675);
    Picture2->setBackgroundColour(kGrey);
    Picture2->setAutoSize(true);

    Label1 = control<QLabel>(this, "Label1", 4320, kLabel1Top, 13770, 240);
    Label1->setText(slidingLine());
    setBackground(Label1, 0x000000C0);
    setForeground(Label1, 0x000080FF);
    QFont lineFont(QStringLiteral("MS Sans Serif"));
    lineFont.setPointSizeF(9.75);
    lineFont.setBold(true);
    Label1->setFont(lineFont);
    // Needs the final text and font, since the label's size follows from both.
    Label1->adjustSize();
    Label1->hide();

    Command2 = control<QPushButton>(this, "Command2", 60, 2640, 1485, 480);
    Command2->setText(QStringLiteral("Cool!"));
    connect(Command2, &QPushButton::clicked, this, &fMe::Command2_Click);

    Command1 = control<QPushButton>(this, "Command1", 1680, 2640, 1515, 495);
    Command1->setText(QStringLiteral("Head Rush"));
    connect(Command1, &QPushButton::clicked, this, &fMe::Command1_Click);

    Picture1 = control<PictureBox>(this, "Picture1", 150, 3900, 3135, 3120);
    Picture1->setAutoSize(true);
    Picture1->setPicture(QImage(QStringLiteral(":/pictures/photo.png")));
    Picture1->hide();

    Imaging1 = control<ImagingControl>(this, "Imaging1", 120, 3195, 6195, 2340);
    Imaging1->hide();
}

void fMe::Form_Load()
{
    centreOnScreen(this);
    Imaging1->LoadPicture(Picture1->picture());
}

void fMe::spin_step(int i)
{
    // Every step turns the untouched photograph, so rounding never builds up.
    Imaging1->LoadPicture(Picture1->picture());
    // The angle is in hundredths of a degree: step 9 passes 9000, a quarter turn, and step 36
    // passes 36000, a full one.
    Imaging1->Rotate(i * 1000, kGrey);
    Picture2->setPicture(Imaging1->Picture());
    Label1->show();
    // Worked out from the step number and not from the last position, so each spin begins at the
    // same place: 3900 at step 1, down to -10100 at step 36.
    label1LeftTwips = 4300.0 - i * 400.0;
    Label1->move(px(label1LeftTwips), px(kLabel1Top));
}

void fMe::Command1_Click()
{
    // The spin holds the event loop; repaint() draws each step without letting other events in.
    for (int i = 1; i <= 36; ++i) {
        spin_step(i);
        repaint();
    }
    // The last step was a full turn, so the photograph is left upright in Picture2.
    Label1->hide();
}

// Hiding sends no close event, so discarded() is not emitted and the window can be shown again.
void fMe::Command2_Click()
{
    hide();
}

void fMe::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit discarded();
}

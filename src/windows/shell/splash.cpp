#include "windows/shell/splash.h"

#include "platform/geometry.h"
#include "windows/preview/choose_window.h"
#include "windows/shell/fmain.h"
#include "base/ini.h"
#include "windows/shell/options_page.h"
#include "base/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>
#include <QWindow>

namespace {

constexpr std::uint32_t kGrey = 0x00C0C0C0;

QImage picture(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
}

PictureBox* overlay(QWidget* parent, const char* name, const char* pictureName, int l, int t, int w, int h)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    placeTw(box, l, t, w, h);
    box->setPicture(picture(pictureName));
    box->hide();
    return box;
}

// repaint() paints nothing until Qt has seen the window exposed, which on X11 takes a pass of the
// event loop. That pass is kept short (until exposed, at most a second, long before any timer of the
// program is due) and leaves out user input: clicks and key presses stay queued for after the start-up.
void showAtOnce(QWidget* window)
{
    window->show();
    QElapsedTimer clock;
    clock.start();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    window->repaint();
}

}  // namespace

fSplash::fSplash(fMain& main) : fSplash(main, wait_seconds) {}

fSplash::fSplash(fMain& main, std::function<void(float)> wait)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m(main), wait_(std::move(wait))
{
    setObjectName(QStringLiteral("fSplash"));
    setWindowTitle(QStringLiteral("the Zandrelo authors"));
    setWindowIcon(QIcon(QPixmap::fromImage(picture("app_icon"))));
    setFixedSize(3930 / kTwipsPerPixel, 6465 / kTwipsPerPixel);
    setBackground(this, kGrey);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoSize(true);
    placeTw(Picture1, 120, 120, 3735, 4110);
    Picture1->setPicture(picture("splash"));

    // Created in this order so that spl6 lies in front of spl4, and spl4 in front of spl2.
    spl2 = overlay(Picture1, "spl2", "splash_title1", 0, 0, 3675, 1170);
    spl4 = overlay(Picture1, "spl4", "splash_title2", 0, 0, 3675, 1170);
    spl6 = overlay(Picture1, "spl6", "splash_title3", 0, 0, 3675, 1170);
    spl1 = overlay(Picture1, "spl1", "flash1", 2625, 1320, 660, 645);
    spl3 = overlay(Picture1, "spl3", "flash2", 150, 1785, 630, 510);
    spl5 = overlay(Picture1, "spl5", "flash3", 540, 2580, 900, 435);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    placeTw(Label3, 120, 4260, 3735, 855);
    setBackground(Label3, kGrey);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTw(Frame1, 60, 5340, 3795, 975);
    setBackground(Frame1, kGrey);

    Label1 = new QLabel(QStringLiteral("v 1.27"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 120, 360, 3495, 375);
    setBackground(Label1, kGrey);
    setForeground(Label1, 0x000000FF);
    QFont version(QStringLiteral("Times New Roman"));
    version.setPointSizeF(15.75);
    version.setUnderline(true);
    Label1->setFont(version);
    Label1->setAlignment(Qt::AlignCenter);
}

void fSplash::play(const char* sound)
{
    m.platform.sound.play(m.programFile(QString::fromLatin1(sound)), SND_NODEFAULT);
}

// Runs inside the start-up without an event loop: each change is painted at once with repaint(), and
// clicks made meanwhile wait in the queue until the start-up has returned.
void fSplash::Form_Load()
{
    centreOnScreen(this);
    Label3->setText(QStringLiteral("Copyright (C) the Zandrelo authors. The help file tells more about Zandrelo."
                                   "\r\nPress F1 for help."));
    showAtOnce(this);
    wait_(1.0f);

    spl1->show();
    spl1->repaint();
    play("click.wav");
    wait_(0.3f);
    spl1->hide();
    Picture1->repaint();

    spl2->show();
    spl2->repaint();
    wait_(0.5f);

    spl3->show();
    spl3->repaint();
    play("click.wav");
    wait_(0.5f);
    spl3->hide();
    Picture1->repaint();

    spl4->show();
    spl4->repaint();
    wait_(0.5f);

    spl5->show();
    spl5->repaint();
    play("click.wav");
    wait_(0.5f);
    spl5->hide();
    Picture1->repaint();

    spl6->show();
    spl6->repaint();
    wait_(0.5f);

    play("laugh.wav");
    wait_(2.0f);

    m.show();
}

fSplash* Main(fMain& main)
{
    return Main(main, wait_seconds);
}

fSplash* Main(fMain& main, std::function<void(float)> wait)
{
    main.Form_Load();

    profile_path = main.settingsFile();
    // The help file is fMain::helpFile(), which Help and F1 open.

    // Ticking a box runs its handler, which writes the value back; an unticked box writes nothing.
    OptionsPage& options = *main.optionsPage;
    if (read_ini(QStringLiteral("General"), QStringLiteral("Silence Tollek")) == QLatin1String("Yes"))
        options.Check1->setChecked(true);
    if (read_ini(QStringLiteral("General"), QStringLiteral("Show Tooltips")) == QLatin1String("Yes"))
        options.Check2->setChecked(true);
    const QString directory = read_ini(QStringLiteral("File Location"), QStringLiteral("Default Directory"));
    if (!directory.isEmpty())
        options.Text7->setText(directory);
    const QString browser = read_ini(QStringLiteral("File Location"), QStringLiteral("Default Browser"));
    if (!browser.isEmpty())
        options.Text8->setText(browser);

    QComboBox* browsers = main.chooseWindow().Combo1;
    for (int i = 1;; ++i) {
        const QString entry = read_ini(QStringLiteral("Browsers"), QLatin1Char(' ') + QString::number(i));
        if (entry.isEmpty())
            break;
        browsers->addItem(entry);
        if (i == 1)
            browsers->setCurrentIndex(0);
    }

    auto* splash = new fSplash(main, std::move(wait));
    splash->Form_Load();
    splash->hide();
    return splash;
}

/*
 * Runs the start of the program: Main readies the main window, applies the stored settings, then
 * plays the splash sequence and hides it once the main window is up. The sequence is a straight
 * run of show, paint, sound and wait steps that blocks until it is over. The waiting is a function
 * handed in from outside, so a caller can replace the real delays. The caller gets the hidden
 * splash window and owns it.
 */
#include "windows/shell/splash.h"

#include "base/paths.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/show_drawn.h"
#include "windows/preview/choose_window.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr std::uint32_t kGrey = 0x00C0C0C0;

QImage picture(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
}

// Makes a picture that lies over its parent and stays hidden until its turn in the sequence. The
// position is relative to the parent, here the large splash picture.
PictureBox* overlay(QWidget* parent, const char* name, const char* pictureName, int l, int t, int w, int h)
{
    auto* box = control<PictureBox>(parent, name, l, t, w, h);
    box->setPicture(picture(pictureName));
    box->hide();
    return box;
}

}  // namespace

// Uses the real delay. The other constructor takes any function that accepts seconds, and
// Form_Load calls it for each pause.
fSplash::fSplash(Platform& platform, QWidget& mainWindow) : fSplash(platform, mainWindow, wait_seconds) {}

fSplash::fSplash(Platform& platform, QWidget& mainWindow, std::function<void(float)> wait)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform), main_(mainWindow), wait_(std::move(wait))
{
    setObjectName(QStringLiteral("fSplash"));
    setWindowTitle(QStringLiteral("the Zandrelo authors"));
    setWindowIcon(QIcon(QPixmap::fromImage(picture("app_icon"))));
    setFixedSize(3930 / kTwipsPerPixel, 6465 / kTwipsPerPixel);
    setBackground(this, kGrey);

    Picture1 = control<PictureBox>(this, "Picture1", 120, 120, 3735, 4110);
    Picture1->setAutoSize(true);
    Picture1->setPicture(picture("splash"));

    // Created in this order so that spl6 lies in front of spl4, and spl4 in front of spl2.
    spl2 = overlay(Picture1, "spl2", "splash_title1", 0, 0, 3675, 1170);
    spl4 = overlay(Picture1, "spl4", "splash_title2", 0, 0, 3675, 1170);
    spl6 = overlay(Picture1, "spl6", "splash_title3", 0, 0, 3675, 1170);
    spl1 = overlay(Picture1, "spl1", "flash1", 2625, 1320, 660, 645);
    spl3 = overlay(Picture1, "spl3", "flash2", 150, 1785, 630, 510);
    spl5 = overlay(Picture1, "spl5", "flash3", 540, 2580, 900, 435);

    Label3 = control<QLabel>(this, "Label3", 120, 4260, 3735, 855);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    setBackground(Label3, kGrey);

    Frame1 = control<QGroupBox>(this, "Frame1", 60, 5340, 3795, 975);
    setBackground(Frame1, kGrey);

    Label1 = control<QLabel>(Frame1, "Label1", 120, 360, 3495, 375);
    Label1->setText(QStringLiteral("v 1.27"));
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
    // SND_NODEFAULT keeps Windows from playing its default sound when the file cannot be found.
    platform_.sound.play(platform_.file(QString::fromLatin1(sound)), SND_NODEFAULT);
}

// Runs inside the start-up without an event loop: each change is painted at once with repaint(), and
// clicks made meanwhile wait in the queue until the start-up has returned.
void fSplash::Form_Load()
{
    centreOnScreen(this);
    Label3->setText(QStringLiteral("Copyright (C) the Zandrelo authors. The help file tells more about Zandrelo."
                                   "\r\nPress F1 for help."));
    show_drawn(this);
    // The pauses add up to 1.0 + 0.3 + 5 × 0.5 + 2.0 = 5.8 seconds, not counting the time that
    // painting and sounds take.
    wait_(1.0f);

    // The three flashes follow one pattern: show, paint, click, wait, hide. show() comes first
    // because repaint() does nothing for a hidden widget. After hide() the parent is repainted, or
    // the flash would stay on the screen, as no event loop is running to clear it.
    spl1->show();
    spl1->repaint();
    play("click.wav");
    wait_(0.3f);
    spl1->hide();
    Picture1->repaint();

    // The titles are not hidden again. All three have the same place and size, so each new one
    // simply covers the one before.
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

    // The main window appears while the splash is still visible, and Main hides the splash only
    // afterwards, so there is no moment without a window.
    main_.show();
}

std::unique_ptr<fSplash> Main(fMain& main)
{
    return Main(main, wait_seconds);
}

std::unique_ptr<fSplash> Main(fMain& main, std::function<void(float)> wait)
{
    // Fills the lists and texts of the main window; its constructor has already built the pages
    // that the settings go into below.
    main.Form_Load();

    // The help file is the program folder's, which Help and F1 open.
    const Settings settings = SettingsFile(main.platform.settingsFile()).load();
    // Comes before the splash, so the silence and tooltip choices are in force by the time the
    // main window appears.
    main.optionsPage->apply(settings);
    // The stored browsers go into the choose window, not the Options page. Asking for the window
    // creates it here, and it keeps this list for later use.
    QComboBox* browsers = main.chooseWindow().Combo1;
    browsers->addItems(settings.browsers);
    if (!settings.browsers.isEmpty())
        browsers->setCurrentIndex(0);

    // wait is moved into the splash and must not be used after this. Form_Load returns only when
    // the whole sequence has been played.
    auto splash = std::make_unique<fSplash>(main.platform, main, std::move(wait));
    splash->Form_Load();
    splash->hide();
    return splash;
}

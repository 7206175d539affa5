// The splash window and its sequence of pictures and sounds.
#pragma once

#include "platform/layers.h"
#include "platform/widgets.h"

#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class fMain;

class fSplash : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is shown when the sequence ends.
    fSplash(Platform& platform, QWidget& mainWindow);
    // The waits of the sequence; tests put a clock of their own here.
    fSplash(Platform& platform, QWidget& mainWindow, std::function<void(float)> wait);

    PictureBox* Picture1 = nullptr;
    PictureBox* spl1 = nullptr;
    PictureBox* spl2 = nullptr;
    PictureBox* spl3 = nullptr;
    PictureBox* spl4 = nullptr;
    PictureBox* spl5 = nullptr;
    PictureBox* spl6 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;

    // The whole sequence; ends by showing the main window.
    void Form_Load();

private:
    void play(const char* sound);
    Platform& platform_;
    QWidget& main_;
    std::function<void(float)> wait_;
};

// The start-up procedure on a main window just created and not yet shown: runs its load, applies
// the options, reads the browser list and plays the splash. Returns the splash (hidden) so that it
// lives as long as the program.
std::unique_ptr<fSplash> Main(fMain& main);
std::unique_ptr<fSplash> Main(fMain& main, std::function<void(float)> wait);

// The splash window and its sequence of pictures and sounds.
#pragma once

#include "platform/widgets.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class fMain;

class fSplash : public QWidget {
    Q_OBJECT
public:
    explicit fSplash(fMain& main);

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
    fMain& m;
};

// The start-up procedure: creates the main window hidden, applies the options, plays the splash.
// Returns the splash (hidden) so that it lives as long as the program.
fSplash* Main(fMain& main);

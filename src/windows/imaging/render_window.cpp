/*
 * Shows the progress of a long task that does not return to the event loop. The window is
 * therefore painted directly: showDrawn puts it on screen, and setProgress then repaints the bar
 * with each new whole percentage. It takes no input and is built with a fixed size in the centre
 * of the screen.
 */
#include "windows/imaging/render_window.h"

#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/show_drawn.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <cmath>

fRender::fRender()
{
    setObjectName(QStringLiteral("fRender"));
    setWindowTitle(QStringLiteral("Zandrelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    setFixedSize(px(5205), px(1485));
    setBackground(this, 0x00C0C0C0);

    Label1 = control<QLabel>(this, "Label1", 1080, 360, 3255, 255);
    Label1->setText(QStringLiteral("Creating up and down images. Please wait."));
    setBackground(Label1, 0x00C0C0C0);

    ProgressBar1 = control<QProgressBar>(this, "ProgressBar1", 1080, 840, 3135, 255);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // It only reports; input would have nowhere to go while Make holds the event loop.
    setEnabled(false);
    centreOnScreen(this);
}

void fRender::setProgress(double value)
{
    // After 41.2, a value of 41.4 also rounds to 41 and costs no repaint. Values that round
    // outside 0 to 100 are dropped, not clamped.
    const int whole = int(std::nearbyint(value));
    if (whole == ProgressBar1->value() || whole < ProgressBar1->minimum() || whole > ProgressBar1->maximum())
        return;
    ProgressBar1->setValue(whole);
    // repaint draws at once; update would wait for the event loop.
    ProgressBar1->repaint();
    ++repaints;
}

void fRender::showDrawn()
{
    show_drawn(this);
}

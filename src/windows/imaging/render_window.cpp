#include "windows/imaging/render_window.h"

#include "platform/geometry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QThread>
#include <QWindow>
#include <cmath>

fRender::fRender()
{
    setObjectName(QStringLiteral("fRender"));
    setWindowTitle(QStringLiteral("Zandrelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    setFixedSize(px(5205), px(1485));
    setBackground(this, 0x00C0C0C0);

    Label1 = new QLabel(QStringLiteral("Creating up and down images. Please wait."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 1080, 360, 3255, 255);
    setBackground(Label1, 0x00C0C0C0);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    placeTw(ProgressBar1, 1080, 840, 3135, 255);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // It only reports; input would have nowhere to go while Make holds the event loop.
    setEnabled(false);
    centreOnScreen(this);
}

void fRender::setProgress(double value)
{
    const int whole = int(std::nearbyint(value));
    if (whole == ProgressBar1->value() || whole < ProgressBar1->minimum() || whole > ProgressBar1->maximum())
        return;
    ProgressBar1->setValue(whole);
    ProgressBar1->repaint();
    ++repaints;
}

// repaint() paints nothing until the window system has exposed the window, which on X11 takes a
// pass of the event loop: that pass is short (at most a second) and leaves user input queued.
void fRender::showDrawn()
{
    show();
    QElapsedTimer clock;
    clock.start();
    while (windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
}

/*
 * Shows a window, pumps events until it is exposed or a second has passed, then paints it
 * synchronously.
 */
#include "platform/show_drawn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

void show_drawn(QWidget* window)
{
    window->show();
    QElapsedTimer clock;
    clock.start();
    // Without a native window handle there is nothing to wait for, and the loop ends at once.
    while (window->windowHandle() && !window->windowHandle()->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    window->repaint();
}

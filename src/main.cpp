/*
 * Starts the program: builds the desktop layers, hands them to the main window through one
 * Platform and runs the event loop until it ends.
 */
#include "platform/real_layers.h"
#include "platform/sdl_sound.h"
#include "windows/shell/fmain.h"
#include "windows/shell/splash.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    // Platform holds references to these locals, so they are declared before the window and
    // outlive it.
    QtFileDialogs dialogs;
    QtMessageBoxes messages;
    SdlSound sound;
    QtClipboard clipboard;
    ProcessStarter starter;
    NoDdeClient dde;
    HelpViewer help;
    Platform platform{dialogs, messages, sound, clipboard, starter, dde, help, QCoreApplication::applicationDirPath()};
    fMain window(platform);
    const auto splash = Main(window);
    return QApplication::exec();
}

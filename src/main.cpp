#include "platform/real_layers.h"
#include "platform/sdl_sound.h"
#include "shell/fmain.h"
#include "shell/splash.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtFileDialogs dialogs;
    QtMessageBoxes messages;
    SdlSound sound;
    QtClipboard clipboard;
    ProcessStarter starter;
    NoDdeClient dde;
    HelpViewer help;
    Platform platform{dialogs, messages, sound, clipboard, starter, dde, help,
                      QCoreApplication::applicationDirPath()};
    fMain window(platform);
    fSplash* splash = Main(window);
    const int rc = QApplication::exec();
    delete splash;
    return rc;
}

// One application object for every test of a binary: the kind the tested folder needs, chosen by
// the build. Defaults for the environment are set here because the test discovery runs the binary
// outside ctest's environment.
#if ZANDRELO_TEST_KIND == 2
#include <QApplication>
using TestApplication = QApplication;
#elif ZANDRELO_TEST_KIND == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

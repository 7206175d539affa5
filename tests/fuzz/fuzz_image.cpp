// The imaging control's load of BMP, JPEG and GIF files from arbitrary bytes.
#include "platform/imaging_control.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <unistd.h>

namespace {
QApplication* app = nullptr;
ImagingControl* control = nullptr;
QString inputFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    control = new ImagingControl();
    inputFile = QDir::tempPath() + QStringLiteral("/zandrelo-fuzz-image-%1.pic").arg(qint64(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile f(inputFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    if (control->LoadFile(inputFile, 0, 0)) {
        // What was loaded must be usable as a picture.
        const QImage picture = control->Picture();
        if (!picture.isNull())
            (void)picture.pixel(picture.width() - 1, picture.height() - 1);
    }
    return 0;
}

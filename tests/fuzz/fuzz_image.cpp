// The picture read of BMP, JPEG and GIF files from arbitrary bytes.
#include "imaging/picture_io.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdint>
#include <unistd.h>

namespace {
QGuiApplication* app = nullptr;
QString inputFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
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
    QString error;
    const QImage picture = picture::read(inputFile, &error);
    // What was read must be usable as a picture.
    if (!picture.isNull())
        (void)picture.pixel(picture.width() - 1, picture.height() - 1);
    return 0;
}

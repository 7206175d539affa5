// Times the making and saving of button images on photograph-like pictures, one line per size.
// Each figure is the best of a few runs, in milliseconds.
#include "imaging/bevel.h"
#include "platform/imaging_control.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Soft gradients, a few shaded shapes and sensor-like noise: close enough to a photograph for
// the palette search of the GIF writer and for the JPEG coder.
QImage photograph(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(0.6, QColor(230, 210, 170));
    sky.setColorAt(1, QColor(60, 90, 40));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    unsigned s = 12345;
    auto next = [&s] { return (s = s * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 24; ++i) {
        const double cx = next() % unsigned(width);
        const double cy = next() % unsigned(height);
        const double r = (next() % unsigned(std::max(2, width / 5))) + 4.0;
        QRadialGradient g(cx - r / 3, cy - r / 3, r);
        g.setColorAt(0, QColor::fromHsv(int(next() % 360), 120, 250));
        g.setColorAt(1, QColor::fromHsv(int(next() % 360), 200, 60));
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), r, r * 0.7);
    }
    p.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(next() % 25) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

double best(int runs, const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    return fastest;
}

bool haveImageMagick()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/convert"), {QStringLiteral("-version")});
    return p.waitForFinished(10000) && p.readAllStandardOutput().contains("ImageMagick");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const bool magick = haveImageMagick();
    std::printf("bevel width 10, depth 25; best of several runs, ms%s\n",
                magick ? "" : " (no ImageMagick: no convert column)");

    for (const QSize size : {QSize(800, 600), QSize(2000, 1500), QSize(4000, 3000)}) {
        const QImage flat = photograph(size.width(), size.height());
        const int runs = size.width() > 2000 ? 3 : 5;

        QImage up;
        QImage down;
        int repaints = 0;
        const double make = best(runs, [&] {
            up = flat;
            down = flat;
            int bar = 0;
            repaints = 0;
            // What the progress window does with each value: repaint on a new whole number.
            bevel::make_button_images(up, down, 10, 25, 0, [&bar, &repaints](float v) {
                const int whole = int(std::nearbyint(v));
                if (whole != bar) {
                    bar = whole;
                    ++repaints;
                }
            });
        });
        QImage copy;
        const double copied = best(runs, [&] { copy = flat.copy(); });

        ImagingControl control;
        control.LoadPicture(up);
        const QString jpeg = dir.filePath(QStringLiteral("up.jpg"));
        const double jpg = best(runs, [&] { control.Save(jpeg, 10, 2); });
        control.LoadPicture(down);
        const QString gifPath = dir.filePath(QStringLiteral("down.gif"));
        const double gif = best(runs, [&] { control.Save(gifPath, 2, 1); });

        std::printf("%d x %d: make %.1f (%d repaints), copy %.1f, make/copy %.2f, jpeg %.1f, gif %.1f", size.width(),
                    size.height(), make, repaints, copied, make / copied, jpg, gif);
        if (magick) {
            const QString ppm = dir.filePath(QStringLiteral("down.ppm"));
            down.save(ppm, "PPM");
            const QString out = dir.filePath(QStringLiteral("magick.gif"));
            const double convert = best(size.width() > 2000 ? 1 : 3, [&] {
                QProcess::execute(QStringLiteral("/usr/bin/convert"), {ppm, out});
            });
            std::printf(", convert %.1f, gif/convert %.2f", convert, gif / convert);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

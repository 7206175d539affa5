// Times the making and saving of button images on photograph-like pictures and weighs the GIF
// against ImageMagick's. One line per size of `key=value` pairs, times in milliseconds, each the
// median of several runs, so that a script can read them; an `im_` value is `-` without
// /usr/bin/convert.
#include "bench_text.h"
#include "imaging/bevel.h"
#include "imaging/picture_io.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Odd, so the median is a time that was really measured and not an average of two.
constexpr int kRuns = 5;
// Also given to ImageMagick's -raise, so that both roads bevel a border of the same width.
constexpr int kBevelWidth = 10;
constexpr int kBevelDepth = 25;
const QString kConvert = QStringLiteral("/usr/bin/convert");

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
    // A fixed start value gives the same picture for the same size on every run, which keeps
    // figures comparable.
    unsigned s = 12345;
    // Unsigned arithmetic wraps at 2^32 by definition. The low bits of such a generator repeat
    // quickly, so the shift drops eight of them.
    auto next = [&s] { return (s = s * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 24; ++i) {
        const double cx = next() % unsigned(width);
        const double cy = next() % unsigned(height);
        // Radii run from 4 up to about a fifth of the width: 4 to 163 for 800 pixels. The max
        // keeps the divisor above zero for tiny widths.
        const double r = (next() % unsigned(std::max(2, width / 5))) + 4.0;
        QRadialGradient g(cx - r / 3, cy - r / 3, r);
        g.setColorAt(0, QColor::fromHsv(int(next() % 360), 120, 250));
        g.setColorAt(1, QColor::fromHsv(int(next() % 360), 200, 60));
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), r, r * 0.7);
    }
    // Painting must end before the loop below writes to the pixels directly.
    p.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One offset from -12 to 12 serves all three channels, so the noise changes brightness
            // rather than colour, apart from clamping.
            const int n = int(next() % 25) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

// Sums of sines in each channel: smooth colour everywhere, the hard case for a palette's banding.
QImage plasma(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    // Scales the coordinates so that u and v span 0 to 6 at any size; a larger picture shows the
    // same pattern with gentler steps between pixels.
    const double sx = 6.0 / width;
    const double sy = 6.0 / height;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = x * sx;
            const double v = y * sy;
            const double a = std::sin(u) + std::sin(v * 1.3) + std::sin((u + v) * 0.7);
            const double b = std::sin(std::hypot(u - 3, v - 3) * 1.7);
            line[x] = qRgb(int(127.5 + 42 * (a + b)), int(127.5 + 60 * std::sin(a * 1.4 + 1)),
                           int(127.5 + 120 * std::cos(b * 2 + u * 0.3)));
        }
    }
    return img;
}

// Takes a copy because it sorts. The list must not be empty. An even count averages the two middle
// values: 1, 2, 4, 10 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Median wall time of `work`, after `prepare` (untimed) before each run.
double timed(const std::function<void()>& work, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        // The default argument is an empty function, which must not be called.
        if (prepare)
            prepare();
        // The clock starts after `prepare`, so resetting images or freeing old ones does not
        // count.
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(ms_since(start));
    }
    return median(times);
}

// Adds user and system time since the start, so callers must take a difference. RUSAGE_SELF sums
// all threads and can therefore exceed wall time; RUSAGE_CHILDREN counts only children that have
// ended and been waited for.
double cpu_ms(int who)
{
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Median CPU time (user + system) of `work`, counting this process's threads or its children.
double cpu_timed(int who, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double before = cpu_ms(who);
        work();
        times.push_back(cpu_ms(who) - before);
    }
    return median(times);
}

bool have_image_magick()
{
    QProcess p;
    p.start(kConvert, {QStringLiteral("-version")});
    // A program that cannot start, or does not finish within 10 seconds, counts as absent, and the
    // `im_` columns then print `-`.
    return p.waitForFinished(10000) && p.readAllStandardOutput().contains("ImageMagick");
}

// Blocks until the process ends, which lets the wall clock cover the whole run and lets cpu_timed
// find its time under RUSAGE_CHILDREN.
bool convert(const QStringList& args)
{
    return QProcess::execute(kConvert, args) == 0;
}

// A Gaussian of sigma 1 pixel (radius 3), edges repeated; channels as floats, RGB interleaved.
std::vector<float> blurred(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    float k[7];
    float sum = 0;
    for (int i = -3; i <= 3; ++i)
        sum += k[i + 3] = std::exp(-0.5f * float(i * i));
    // Dividing by the sum, about 2.507, makes the weights add up to 1, so a flat area keeps its
    // value. The centre weight becomes about 0.399.
    for (float& v : k)
        v /= sum;
    std::vector<float> across(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0;
            for (int i = -3; i <= 3; ++i) {
                // Clamping repeats the edge pixel: at x = 0 the offsets -3 to 0 all read column 0.
                const QRgb p = line[std::clamp(x + i, 0, w - 1)];
                r += k[i + 3] * qRed(p);
                g += k[i + 3] * qGreen(p);
                b += k[i + 3] * qBlue(p);
            }
            float* o = &across[(size_t(y) * w + x) * 3];
            o[0] = r;
            o[1] = g;
            o[2] = b;
        }
    }
    std::vector<float> out(across.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 0;
                for (int i = -3; i <= 3; ++i)
                    v += k[i + 3] * across[(size_t(std::clamp(y + i, 0, h - 1)) * w + x) * 3 + c];
                out[(size_t(y) * w + x) * 3 + c] = v;
            }
    return out;
}

// Compares blurred pictures, so that fine dithering, which the eye averages out, costs little
// while banding and colour shifts still show. An unreadable GIF or a different pixel count scores
// 0, the worst mark.
double psnr_after_blur(const std::vector<float>& source, const QImage& gif)
{
    if (gif.isNull())
        return 0;
    const std::vector<float> b = blurred(gif);
    if (b.size() != source.size())
        return 0;
    double squares = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double d = double(b[i]) - source[i];
        squares += d * d;
    }
    const double mse = squares / double(b.size());
    // The usual peak formula in decibels: a mean square error of 6.5025 gives 40. Identical
    // pictures would divide by zero and get 99 instead.
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0;
}

// The largest difference of a channel's mean: how far the GIF shifts the picture's brightness.
double mean_error(const QImage& source, const QImage& gif)
{
    // A picture that could not be read has an empty size and ends here too; 999 is beyond any real
    // difference, which cannot exceed 255.
    if (gif.size() != source.size())
        return 999;
    double sums[2][3] = {};
    const QImage* images[2] = {&source, &gif};
    for (int i = 0; i < 2; ++i) {
        // A GIF may be read as palette indices, so both pictures are converted before their rows
        // are taken as QRgb.
        const QImage img = images[i]->convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                sums[i][0] += qRed(line[x]);
                sums[i][1] += qGreen(line[x]);
                sums[i][2] += qBlue(line[x]);
            }
        }
    }
    const double n = double(source.width()) * source.height();
    // The signs are kept until the sums are compared, so dithering errors that balance out score
    // near 0. A channel that is 2 too bright everywhere scores 2.
    double worst = 0;
    for (int c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(sums[1][c] - sums[0][c]) / n);
    return worst;
}

std::string number(double v, int decimals = 1)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Callers pass the value even without ImageMagick, when it may be a ratio over zero; it is then
// replaced by `-` and never printed.
std::string magick_number(bool magick, double v, int decimals = 1)
{
    return magick ? number(v, decimals) : std::string("-");
}

// What the progress window does with each value: repaint on a new whole number.
struct Bar {
    int shown = 0;
    int repaints = 0;
    bevel::Progress progress()
    {
        // The returned function holds a pointer to this Bar, which must outlive it.
        return [this](float v) {
            const int whole = int(std::nearbyint(v));
            // `shown` starts at 0, so a first report that rounds to 0 causes no repaint. Values
            // 0.2, 0.6, 1.3 and 1.7 count two: at 1 and at 2.
            if (whole != shown) {
                shown = whole;
                ++repaints;
            }
        };
    }
};

// Two copies into memory already mapped and one pass through a table of 256 bytes: what any
// Make must at least do.
double limit_ms(const QImage& flat)
{
    const size_t n = size_t(flat.width()) * flat.height();
    // Filling both buffers touches their memory before the clock starts, so page faults stay out
    // of the limit.
    std::vector<QRgb> a(n, 1);
    std::vector<QRgb> b(n, 1);
    std::uint8_t table[256];
    for (int c = 0; c < 256; ++c)
        table[c] = std::uint8_t(std::min(255, c * 75 / 100));
    // Reads all rows as one block. This holds for a 32-bit format, whose rows need no padding;
    // photograph makes such an image.
    const auto* src = reinterpret_cast<const QRgb*>(flat.constBits());
    return timed([&] {
        std::memcpy(a.data(), src, n * sizeof(QRgb));
        std::memcpy(b.data(), src, n * sizeof(QRgb));
        // Looks up red, green and blue separately and sets alpha to opaque. A channel of 200
        // becomes 150 through the 75 percent table.
        for (QRgb& p : b)
            p = 0xFF000000u | QRgb(table[(p >> 16) & 0xFF]) << 16 | QRgb(table[(p >> 8) & 0xFF]) << 8 | table[p & 0xFF];
    });
}

// Without ImageMagick im_psnr keeps its 0, which the output shows as `-`.
struct GifQuality {
    double psnr = 0;
    double im_psnr = 0;
    double mean_err = 0;
};

// Our GIF and ImageMagick's Floyd-Steinberg GIF of the same picture, both read back.
GifQuality gif_quality(const QImage& source, const QString& ours, const QString& theirs, bool magick)
{
    GifQuality q;
    // Blurred once and used for both comparisons, so the two scores rest on the same reference.
    const std::vector<float> reference = blurred(source);
    const QImage gif = picture::read(ours);
    q.psnr = psnr_after_blur(reference, gif);
    q.mean_err = mean_error(source, gif);
    if (magick)
        q.im_psnr = psnr_after_blur(reference, picture::read(theirs));
    return q;
}

qint64 file_size(const QString& path)
{
    return QFileInfo(path).size();
}

// For each size it times Make, the single savers and then the whole road, and prints one line.
// Later steps use what earlier ones left: the savers take the images of the last Make, and the
// quality check reads the files they wrote.
void run_imaging_bench(const QDir& dir, bool magick)
{
    auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QStringList imGif = {QStringLiteral("-dither"), QStringLiteral("FloydSteinberg"), QStringLiteral("-colors"),
                               QStringLiteral("256")};

    for (const QSize size : {QSize(800, 600), QSize(2000, 1500), QSize(4000, 3000)}) {
        const QImage flat = photograph(size.width(), size.height());

        // Make as the wizard runs it: both boxes are given the flat picture, replacing the last
        // Make's images, whose memory the wizard keeps.
        QImage up;
        QImage down;
        Bar bar;
        // Shared by every Make of this size, the road's included, so that later runs can reuse
        // what earlier ones left in it.
        bevel::Buffers buffers;
        const double make =
            timed([&] { bevel::make_button_images(up, down, kBevelWidth, kBevelDepth, 0, bar.progress(), &buffers); },
                  [&] {
                      // Without this reset each run would start from the result of the one before.
                      // QImage shares its pixels, so the assignment itself copies none.
                      up = flat;
                      down = flat;
                      // A fresh Bar per run makes the printed repaint count that of the last run,
                      // not a total of five.
                      bar = Bar{};
                  });
        const double limit = limit_ms(flat);
        QImage copy;
        // Dropping the old copy beforehand makes each run allocate anew and keeps the freeing out
        // of the time.
        const double copied = timed([&] { copy = flat.copy(); }, [&] { copy = QImage(); });

        const double jpeg = timed([&] { picture::write_jpeg(up, path("up.jpg"), 100); });
        const double gif = timed([&] { picture::write_gif(down, path("down.gif")); });
        const double gifCpu = cpu_timed(RUSAGE_SELF, [&] { picture::write_gif(down, path("down.gif")); });
        double imGifMs = 0;
        double imGifCpu = 0;
        if (magick) {
            // PPM hands ImageMagick the exact pixels without loss. Saving it is not timed, but
            // starting convert and reading the file are part of its figures.
            down.save(path("down.ppm"), "PPM");
            const QStringList args = QStringList{path("down.ppm")} + imGif + QStringList{path("im_down.gif")};
            imGifMs = timed([&] { convert(args); });
            imGifCpu = cpu_timed(RUSAGE_CHILDREN, [&] { convert(args); });
        }
        const GifQuality q = gif_quality(down, path("down.gif"), path("im_down.gif"), magick);
        // Below 1 means our GIF is the smaller. The lower bound of 1 byte avoids dividing by zero
        // when ImageMagick's file is missing or empty.
        const double sizeRatio =
            magick ? double(file_size(path("down.gif"))) / double(std::max<qint64>(1, file_size(path("im_down.gif"))))
                   : 0;

        // The whole road: Get Image reads the JPEG, Make bevels, Done saves both as JPEG and GIF.
        picture::write_jpeg(flat, path("flat.jpg"), 95);
        QImage roadUp;
        QImage roadDown;
        const double road = timed([&] {
            const QImage picture = picture::read(path("flat.jpg"));
            roadUp = picture;
            roadDown = picture;
            Bar roadBar;
            // The bevel works on both handles of the decoded picture, with the buffers already
            // used by the runs above.
            bevel::make_button_images(roadUp, roadDown, kBevelWidth, kBevelDepth, 0, roadBar.progress(), &buffers);
            picture::write_jpeg(roadUp, path("road_up.jpg"), 100);
            picture::write_jpeg(roadDown, path("road_down.jpg"), 100);
            picture::write_gif(roadUp, path("road_up.gif"));
            picture::write_gif(roadDown, path("road_down.gif"));
        });
        double imRoad = 0;
        if (magick) {
            const QString w = QString::number(kBevelWidth);
            imRoad = timed([&] {
                // One process makes both buttons. Inside the parentheses a clone is raised, saved
                // twice and deleted; the original is then sunk with +raise and saved twice, so the
                // JPEG is decoded only once.
                convert({path("flat.jpg"), QStringLiteral("-quality"), QStringLiteral("95"), QStringLiteral("("),
                         QStringLiteral("+clone"), QStringLiteral("-raise"), w, QStringLiteral("-write"),
                         path("im_up.jpg"), QStringLiteral("-write"), path("im_up.gif"), QStringLiteral("+delete"),
                         QStringLiteral(")"), QStringLiteral("+raise"), w, QStringLiteral("-write"),
                         path("im_down.jpg"), path("im_down_road.gif")});
            });
        }

        // The strings made by number live until the end of this whole call, so their c_str()
        // pointers stay valid. In the `_per_im` time ratios a value under 1 means we are faster.
        std::printf("size=%dx%d make_ms=%s limit_ms=%s copy_ms=%s jpeg_ms=%s gif_ms=%s im_gif_ms=%s road_ms=%s "
                    "im_road_ms=%s gif_psnr_blur=%s im_gif_psnr_blur=%s gif_mean_err=%s make_per_limit=%s "
                    "road_per_im=%s gif_per_im=%s gif_size_per_im=%s gif_cpu_ms=%s im_gif_cpu_ms=%s repaints=%d\n",
                    size.width(), size.height(), number(make).c_str(), number(limit).c_str(), number(copied).c_str(),
                    number(jpeg).c_str(), number(gif).c_str(), magick_number(magick, imGifMs).c_str(),
                    number(road).c_str(), magick_number(magick, imRoad).c_str(), number(q.psnr, 2).c_str(),
                    magick_number(magick, q.im_psnr, 2).c_str(), number(q.mean_err, 3).c_str(),
                    number(make / limit, 2).c_str(), magick_number(magick, road / imRoad, 3).c_str(),
                    magick_number(magick, gif / imGifMs, 3).c_str(), magick_number(magick, sizeRatio, 3).c_str(),
                    number(gifCpu).c_str(), magick_number(magick, imGifCpu).c_str(), bar.repaints);
        // Output to a pipe is buffered, so flushing lets a reader see each size as soon as it is
        // done.
        std::fflush(stdout);
    }

    // The smooth case for the palette, at the middle size; no timing.
    const QImage smooth = plasma(2000, 1500);
    // Must come before gif_quality, which reads this file back.
    picture::write_gif(smooth, path("plasma.gif"));
    if (magick) {
        smooth.save(path("plasma.ppm"), "PPM");
        convert(QStringList{path("plasma.ppm")} + imGif + QStringList{path("im_plasma.gif")});
    }
    const GifQuality q = gif_quality(smooth, path("plasma.gif"), path("im_plasma.gif"), magick);
    const double sizeRatio =
        magick ? double(file_size(path("plasma.gif"))) / double(std::max<qint64>(1, file_size(path("im_plasma.gif"))))
               : 0;
    std::printf("size=2000x1500 picture=plasma gif_psnr_blur=%s im_gif_psnr_blur=%s gif_mean_err=%s "
                "gif_size_per_im=%s\n",
                number(q.psnr, 2).c_str(), magick_number(magick, q.im_psnr, 2).c_str(), number(q.mean_err, 3).c_str(),
                magick_number(magick, sizeRatio, 3).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Lets the bench run without a display. Qt picks its platform when the application object is
    // built, so this must come first; a value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Removes the folder with all written pictures when main returns.
    QTemporaryDir dir;
    const bool magick = have_image_magick();

    run_imaging_bench(QDir(dir.path()), magick);

    run_text_bench();

    return 0;
}

// Draws the program's pictures: make_artwork <pictures folder>.
// Everything is painted here from shapes, gradients and font glyphs; random details use fixed
// seeds so that a rerun writes the same pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Set once in main before any picture is made. save puts it in front of every file name, so a
// picture function called earlier would write to a path starting with a bare slash.
QString outDir;
// Raised by save and not lowered again. One picture that cannot be written does not stop the
// others, and main turns the flag into the exit status at the end.
bool failed = false;

// Takes a colour as 0xRRGGBB and ignores bits above the lowest 24, so the result is opaque.
// hex(0xF0A030) gives red 240, green 160, blue 48.
QColor hex(unsigned v)
{
    return QColor(int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff));
}

// Equal to the 0xffc0c0c0 entry of vga16, so a face painted in this grey passes through to16
// unchanged.
const QColor desk = hex(0xC0C0C0);

// A new QImage has undefined contents, so the fill is needed even for a transparent picture. The
// premultiplied format is the one QPainter blends into without converting each pixel.
QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The name is given without folder or extension. An existing file is overwritten, and a failure is
// reported and remembered rather than returned, so callers have nothing to check.
void save(const QImage& img, const char* name)
{
    const QString path = outDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// ---- colour depth -------------------------------------------------------------------------

const std::array<QRgb, 16> vga16 = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

// Finds the palette entry with the smallest weighted squared distance. Green differences weigh
// most and blue least, and alpha is ignored. For (170,170,170), grey 192 scores 9 * 22 * 22 = 4356
// and grey 128 scores 9 * 42 * 42 = 15876, so 192 wins. The palette must hold at least one entry.
QRgb nearest(QRgb c, const QList<QRgb>& palette)
{
    int best = 0;
    // A negative value means that nothing has been measured yet. Since the test below is a strict
    // less-than, the first of several equally near entries is kept.
    long bestD = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                   db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return palette[best];
}

// Maps every pixel to the palette; alpha becomes all or nothing, as in the old icon formats.
QImage reduce(const QImage& src, const QList<QRgb>& palette)
{
    // The canvases are premultiplied, where a half transparent pixel stores darkened channels.
    // Plain ARGB32 gives back the real colour, which is what has to be compared with the palette.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        // The cast relies on the conversion above, since in ARGB32 each pixel is one QRgb. An
        // alpha of 127 becomes fully clear, while 128 takes the nearest palette colour and its
        // full opacity.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? 0u : nearest(line[x], palette);
    }
    return img;
}

QImage to16(const QImage& src)
{
    return reduce(src, QList<QRgb>(vga16.begin(), vga16.end()));
}

// Median cut over all the given pictures, so that pieces shown over one another share one palette.
QList<QRgb> palette256(const std::vector<QImage>& images)
{
    // All pixels of all pictures go into one list, and a box is a half-open range of that list.
    // Splitting a box only reorders pixels inside its own range, so the other boxes stay valid.
    // Larger pictures contribute more pixels and so have more influence on the palette.
    std::vector<QRgb> px;
    for (const QImage& im : images) {
        const QImage c = im.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                px.push_back(c.pixel(x, y));
    }
    struct Box {
        std::size_t begin, end;
    };
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the widest spread among the three channels and reports that channel through ch.
    // Equal spreads go to red before green before blue. An empty box returns -1 and leaves ch
    // alone.
    auto range = [&](const Box& b, int& ch) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(px[i], k));
                hi = std::max(hi, channel(px[i], k));
            }
            if (hi - lo > best) {
                best = hi - lo;
                ch = k;
            }
        }
        return best;
    };
    std::vector<Box> boxes{{0, px.size()}};
    // Each round splits one box into two, so the loop ends at 256 boxes or as soon as every box
    // holds a single colour. A picture with few colours therefore gets a shorter palette.
    while (boxes.size() < 256) {
        int pick = -1, pickCh = 0;
        double score = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int ch = 0;
            const int r = range(boxes[i], ch);
            // Weighs spread against the number of pixels, so that large smooth areas get enough
            // shades without small vivid details being ignored. A spread of 100 over 400 pixels
            // scores 2000 and beats a spread of 200 over 64 pixels, which scores 1600.
            const double s = r * std::sqrt(double(boxes[i].end - boxes[i].begin));
            if (r > 0 && s > score) {
                score = s;
                pick = int(i);
                pickCh = ch;
            }
        }
        if (pick < 0)
            break;
        // A copy, because the entry is overwritten with the lower half before b.end is used for
        // the upper one.
        Box b = boxes[std::size_t(pick)];
        // The chosen box has a spread above zero and so at least two pixels, which leaves neither
        // half empty. A box from 10 to 15 is cut at 12 into 2 and 3 pixels.
        const std::size_t mid = b.begin + (b.end - b.begin) / 2;
        // Only the division around the median matters, not the order inside the halves, so this
        // does the job of a full sort for less work. Pixels of one colour may fall on both sides
        // of the cut, which can put the same colour into the palette twice; nearest then uses the
        // first.
        std::nth_element(px.begin() + long(b.begin), px.begin() + long(mid), px.begin() + long(b.end),
                         [&](QRgb a, QRgb c) { return channel(a, pickCh) < channel(c, pickCh); });
        boxes[std::size_t(pick)] = {b.begin, mid};
        boxes.push_back({mid, b.end});
    }
    QList<QRgb> pal;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            r += qRed(px[i]);
            g += qGreen(px[i]);
            bl += qBlue(px[i]);
        }
        // With no pixels at all the first box stays empty. Dividing by at least 1 then gives a
        // palette of just black instead of a division by zero.
        const double n = double(std::max<std::size_t>(1, b.end - b.begin));
        // Adding 0.5 before the cut to int rounds to the nearest value. An average of 255 becomes
        // 255.5 and still ends as 255, so no channel overflows.
        pal.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return pal;
}

// Removes the alpha channel altogether, which is more than having every pixel at full alpha: the
// saved file then has no transparency to carry.
QImage opaque(const QImage& img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// Gives the picture a palette of its own. The inner opaque call comes first so that reduce sees
// full alpha everywhere and clears no pixel. Pictures that are shown over one another must not go
// through here one by one, since their palettes would differ; makeSplash shows the shared way.
QImage to256(const QImage& img)
{
    return opaque(reduce(opaque(img), palette256({img})));
}

// ---- painting helpers -----------------------------------------------------------------------

QFont font(const char* family, int pixels, bool bold = true, bool italic = false)
{
    // Qt substitutes another family if this one is not installed, so the lettering in the pictures
    // depends on the fonts of the machine that runs the tool.
    QFont f{QString::fromLatin1(family)};
    // The size is in pixels rather than points, so the layout does not change with the screen
    // resolution Qt assumes.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Centres the box around the drawn outlines, not the baseline or the advance width. A lone glyph
// such as the "?" of the help icon thus sits in the middle of its disc whatever space the font
// puts around it.
QPainterPath textPath(const QString& text, const QFont& f, QPointF centre)
{
    QPainterPath p;
    p.addText(0, 0, f, text);
    const QRectF r = p.boundingRect();
    p.translate(centre - r.center());
    return p;
}

// The stroke is centred on the edge, so half of its width lies outside the shape and half covers
// the fill. The pen and brush stay set on the painter afterwards, and callers that go on drawing
// have to choose their own.
void outlined(QPainter& p, const QPainterPath& path, QColor fill, QColor line, double width)
{
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// The classic raised face: light top and left edges, dark bottom and right ones.
void raised(QPainter& p, QRect r, QColor face = desk)
{
    p.fillRect(r, face);
    p.fillRect(r.left(), r.top(), r.width(), 1, Qt::white);
    p.fillRect(r.left(), r.top(), 1, r.height(), Qt::white);
    // The dark edges follow the light ones, so they own the shared corner pixels at the top right
    // and bottom left. QRect's right() and bottom() name the last pixel inside the rectangle,
    // which keeps the lines within r.
    p.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::black);
    p.fillRect(r.right(), r.top(), 1, r.height(), Qt::black);
    p.fillRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1, hex(0x808080));
    p.fillRect(r.right() - 1, r.top() + 1, 1, r.height() - 2, hex(0x808080));
}

// Walks around the centre and alternates between the two radii, so five points give ten corners 36
// degrees apart. Turn is in radians and, as y grows downwards, turns the star clockwise.
QPainterPath star(QPointF c, double outer, double inner, int points, double turn = 0)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Taking off a quarter turn puts the first tip straight up when turn is 0.
        const double a = turn + i * std::numbers::pi / points - std::numbers::pi / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Each tooth takes four steps: two corners at the full radius and two at 0.8 of it. With 12 teeth
// that makes 48 steps of 7.5 degrees. The last step repeats the first corner and so closes the
// rim.
QPainterPath gear(QPointF c, double r, int teeth)
{
    QPainterPath path;
    const int steps = teeth * 4;
    for (int i = 0; i <= steps; ++i) {
        const double a = i * 2 * std::numbers::pi / steps;
        const double rr = (i % 4 < 2) ? r : r * 0.8;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.addEllipse(c, r * 0.3, r * 0.3);
    // The circle lies inside the rim, so under the odd-even rule it is a hole and whatever was
    // painted behind the gear shows through.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// All corners are fractions of r, so the folder scales with the rectangle. The tab and back are
// painted first, and the slanted front flap then covers their lower part, which is what makes the
// folder look open.
void folderShape(QPainter& p, QRectF r)
{
    const double w = r.width(), h = r.height(), x = r.x(), y = r.y();
    QPainterPath back;
    back.moveTo(x, y + h * 0.15);
    back.lineTo(x + w * 0.38, y + h * 0.15);
    back.lineTo(x + w * 0.45, y + h * 0.3);
    back.lineTo(x + w * 0.85, y + h * 0.3);
    back.lineTo(x + w * 0.85, y + h);
    back.lineTo(x, y + h);
    back.closeSubpath();
    outlined(p, back, hex(0x808000), Qt::black, 1);
    QPainterPath front;
    front.moveTo(x + w * 0.18, y + h * 0.48);
    front.lineTo(x + w, y + h * 0.48);
    front.lineTo(x + w * 0.85, y + h);
    front.lineTo(x, y + h);
    front.closeSubpath();
    outlined(p, front, hex(0xFFFF00), Qt::black, 1);
}

// ---- the character ---------------------------------------------------------------------------

struct Pose {
    // A positive dy moves the figure down and a positive tilt leans it clockwise, in degrees. Arm
    // angles start at 0 for hanging straight down, pass 90 for straight out and reach 180 for
    // straight up. Squash scales the height of the body, with 1 as the normal shape.
    double dy = 0, tilt = 0, armL = 20, armR = 20, squash = 1;
    bool tongue = false, stars = false;
    int eyes = 0;   // 0 open, 1 squint, 2 dizzy, 3 wink
    int mouth = 0;  // 0 smile, 1 laugh, 2 wobbly
};

// Works in its own coordinates, about 60 wide and 65 high, with the feet near y = 58. Parts are
// painted from back to front, so the order of the blocks decides what hides what. The painter's
// transform is restored, but its pen and brush are not once stars have been drawn.
void drawTollik(QPainter& p, QPointF origin, const Pose& pose)
{
    p.save();
    p.translate(origin);
    // Moving to (30, 60), turning and moving back makes the figure lean around a point on the
    // ground between its feet. Without the pair of moves it would swing around the cell's top left
    // corner. The lift dy is applied inside the tilted frame, so a leaning figure hops along its
    // own axis.
    p.translate(30, 60);
    p.rotate(pose.tilt);
    p.translate(-30, -60 + pose.dy);
    const QColor body = hex(0x3DAA4E), dark = hex(0x1E5E28), belly = hex(0xB5E88A);
    // The centre drops as the body gets flatter, so its underside stays at y = 57. With squash
    // 0.82 the centre is 41.42 and the half height 15.58, which again add up to 57, and the body
    // does not lift off the feet.
    const double cy = 38 + (1 - pose.squash) * 19, ry = 19 * pose.squash;

    // feet and lowered arms behind the body
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(hex(0xF0A030));
    p.drawEllipse(QPointF(22, 58), 6, 3);
    p.drawEllipse(QPointF(38, 58), 6, 3);
    // Called twice for each arm, once before and once after the body. The angle decides which call
    // draws: above 100 degrees only the front pass does, otherwise only the back pass, so an arm
    // is drawn exactly once.
    auto arm = [&](double side, double deg, bool front) {
        if ((deg > 100) != front)
            return;
        const double a = deg * std::numbers::pi / 180;
        const QPointF shoulder(30 + side * 14, cy + 2);
        // Side is -1 or 1 and mirrors the arm. At 150 degrees on side 1 the hand is 5 to the right
        // of the shoulder and about 8.7 above it, because the cosine is negative there.
        const QPointF hand = shoulder + QPointF(side * 10 * std::sin(a), 10 * std::cos(a));
        p.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, hand);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(body);
        p.drawEllipse(hand, 3, 3);
    };
    arm(-1, pose.armL, false);
    arm(1, pose.armR, false);

    // antennae
    p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap));
    // Measured from the top of the body, cy - ry, so the antennae come down with it when it is
    // squashed. Their lower ends lie inside the body ellipse, which is painted later and hides
    // them.
    p.drawLine(QPointF(24, cy - ry + 4), QPointF(20, cy - ry - 5));
    p.drawLine(QPointF(36, cy - ry + 4), QPointF(40, cy - ry - 5));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(hex(0xFFE040));
    p.drawEllipse(QPointF(20, cy - ry - 6), 3, 3);
    p.drawEllipse(QPointF(40, cy - ry - 6), 3, 3);

    QRadialGradient g(QPointF(24, cy - 8), 24);
    g.setColorAt(0, body.lighter(135));
    g.setColorAt(1, body);
    p.setBrush(g);
    p.drawEllipse(QPointF(30, cy), 17, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QPointF(30, cy + ry * 0.42), 10, ry * 0.45);
    // raised arms go in front of the body, lowered ones behind it
    arm(-1, pose.armL, true);
    arm(1, pose.armR, true);

    // face
    const double ey = cy - ry * 0.3;
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    auto eye = [&](double x, int kind) {
        if (kind == 0) {
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x, ey), 5, 6);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x + 1, ey + 1), 2.3, 2.6);
        } else if (kind == 1) {
            p.setBrush(Qt::NoBrush);
            // drawArc counts in sixteenths of a degree, anticlockwise from the right-hand side. 0
            // to 180 is therefore the upper half of the ellipse, a closed eye arched upwards. The
            // smile below uses 200 to 340, which is the lower part.
            p.drawArc(QRectF(x - 4, ey - 2, 8, 7), 0, 180 * 16);
        } else {
            p.drawLine(QPointF(x - 3, ey - 3), QPointF(x + 3, ey + 3));
            p.drawLine(QPointF(x - 3, ey + 3), QPointF(x + 3, ey - 3));
        }
    };
    // A wink is split here into a squint for the eye at x = 24 and an open one at x = 36. It must
    // not reach the lambda as 3, since any kind other than 0 and 1 is drawn as a cross.
    eye(24, pose.eyes == 3 ? 1 : pose.eyes == 2 ? 2 : pose.eyes);
    eye(36, pose.eyes == 3 ? 0 : pose.eyes == 2 ? 2 : pose.eyes);

    const double my = cy + 3;
    p.setBrush(Qt::NoBrush);
    if (pose.mouth == 0) {
        p.drawArc(QRectF(24, my - 5, 12, 8), 200 * 16, 140 * 16);
    } else if (pose.mouth == 1) {
        QPainterPath m;
        m.moveTo(23, my - 1);
        m.quadTo(30, my + 11, 37, my - 1);
        m.closeSubpath();
        p.setBrush(hex(0x801010));
        p.drawPath(m);
    } else {
        QPainterPath m;
        // Four curves of 3.5 each lead from x = 23 to 37. Their control points lie alternately
        // above and below the line, which makes the wave.
        m.moveTo(23, my + 1);
        for (int i = 1; i <= 4; ++i)
            m.quadTo(23 + i * 3.5 - 1.75, my + (i % 2 ? -2.5 : 2.5), 23 + i * 3.5, my + 1);
        p.drawPath(m);
    }
    // Drawn on top of the chosen mouth: a straight lip line, then the lower half of an ellipse
    // hanging from it.
    if (pose.tongue) {
        p.drawLine(QPointF(25, my + 1), QPointF(35, my + 1));
        p.setBrush(hex(0xFF6080));
        p.drawChord(QRectF(26.5, my - 3, 7, 10), 180 * 16, 180 * 16);
    }
    p.restore();

    // Comes after the restore, so the stars stay level when the body is tilted. That is why origin
    // is added by hand here. The height still follows the squash through cy and ry, and the middle
    // star sits 5 higher.
    if (pose.stars) {
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(hex(0xFFFF40));
        const double sy = origin.y() + cy - ry - 6;
        for (int i = 0; i < 3; ++i)
            p.drawPath(star(QPointF(origin.x() + 14 + i * 16, sy - (i == 1 ? 5 : 0)), 4.5, 2, 5, i * 0.4));
    }
}

QImage characterSheet()
{
    QImage img = canvas(300, 130, desk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every pose starts from the defaults and the lines below change only what differs; pose 0 is
    // left as the figure at rest. The index is also the cell on the sheet, so reordering poses
    // moves them in the picture.
    std::array<Pose, 10> poses{};
    poses[1].tongue = true, poses[1].eyes = 1, poses[1].armL = poses[1].armR = 35;
    poses[2].armR = 150, poses[2].mouth = 1, poses[2].dy = -1;
    poses[3].armR = 115, poses[3].tongue = true, poses[3].eyes = 3;
    poses[4].dy = -5, poses[4].armL = poses[4].armR = 150, poses[4].mouth = 1;
    poses[5].armL = poses[5].armR = 172, poses[5].tongue = true, poses[5].eyes = 1;
    poses[6].tilt = -12, poses[6].tongue = true, poses[6].armL = 45, poses[6].eyes = 3;
    poses[7].tilt = 12, poses[7].tongue = true, poses[7].armR = 45, poses[7].eyes = 3;
    poses[8].dy = -3, poses[8].mouth = 1, poses[8].eyes = 1, poses[8].armL = poses[8].armR = 80;
    poses[9].squash = 0.82, poses[9].eyes = 2, poses[9].mouth = 2, poses[9].stars = true,
    poses[9].armL = poses[9].armR = 60;
    for (int i = 0; i < 10; ++i) {
        // Five cells to a row, each 60 by 65. Pose 7 lands in column 2 of row 1, at (120, 65).
        const QPointF origin((i % 5) * 60, (i / 5) * 65);
        // Keeps hands, stars and tilted parts from reaching into a neighbouring cell. Each call
        // replaces the previous clip instead of narrowing it.
        p.setClipRect(QRectF(origin, QSizeF(60, 65)));
        drawTollik(p, origin, poses[std::size_t(i)]);
    }
    return img;
}

// ---- splash ----------------------------------------------------------------------------------

QImage splashBackground()
{
    QImage img = canvas(245, 270);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at y = 230, and below that Qt continues with the last colour until the
    // hill covers it.
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, hex(0x141E60));
    sky.setColorAt(0.5, hex(0x3C5AC8));
    sky.setColorAt(1, hex(0xA8D8FF));
    p.fillRect(img.rect(), sky);
    // The C++ standard fixes the numbers that mt19937 yields for a seed, so the stars do not move
    // from run to run. Adding a draw inside the loop would shift all the stars after it.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 220, int(120 + 135 * u(rng))));
        p.drawEllipse(QPointF(u(rng) * 245, u(rng) * 120), 0.8, 0.8);
    }
    // hill
    QPainterPath hill;
    // The hill runs past the bottom corners of the picture, so the sky is left visible only above
    // its curved top.
    hill.moveTo(0, 232);
    hill.cubicTo(60, 212, 150, 206, 245, 222);
    hill.lineTo(245, 270);
    hill.lineTo(0, 270);
    QLinearGradient grass(0, 210, 0, 270);
    grass.setColorAt(0, hex(0x60C040));
    grass.setColorAt(1, hex(0x207020));
    p.setBrush(grass);
    p.drawPath(hill);

    // the big button the program makes, with a pointer pressing it
    const QRectF b(40, 102, 150, 58);
    QLinearGradient face(b.topLeft(), b.bottomLeft());
    face.setColorAt(0, hex(0xFFB040));
    face.setColorAt(1, hex(0xD05010));
    p.setPen(QPen(hex(0x602000), 2));
    p.setBrush(face);
    p.drawRoundedRect(b, 12, 12);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(5, 5, -5, -5), 8, 8);
    p.setFont(font("Liberation Sans", 22));
    p.setPen(hex(0x602000));
    // The same words are drawn dark and 1.5 lower right first, then white in place, which gives
    // them a shadow.
    p.drawText(b.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("Click!"));
    p.setPen(Qt::white);
    p.drawText(b, Qt::AlignCenter, QStringLiteral("Click!"));

    QPainterPath arrow;
    // The first point is the tip of the pointer. At (160, 140) it lies inside the button, which
    // spans x 40 to 190 and y 102 to 160.
    arrow.moveTo(160, 140);
    arrow.lineTo(160, 170);
    arrow.lineTo(167, 164);
    arrow.lineTo(172, 175);
    arrow.lineTo(177, 173);
    arrow.lineTo(172, 162);
    arrow.lineTo(181, 161);
    arrow.closeSubpath();
    outlined(p, arrow, Qt::white, Qt::black, 1.5);
    // Qt allows one active painter on an image, so this one has to end before the next begins. The
    // new one also starts with default settings.
    p.end();

    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    Pose wave;
    wave.armR = 150;
    wave.mouth = 1;
    // At 1.1 times its size the 60 by 65 figure takes up 66 by 71.5, so from (170, 178) it reaches
    // about (236, 249.5) and stays inside the 245 by 270 picture.
    q.translate(170, 178);
    q.scale(1.1, 1.1);
    drawTollik(q, QPointF(0, 0), wave);
    return img;
}

// glow 0 is the plain title; 1 to 3 make the halo around it grow.
void drawTitle(QPainter& p, int glow)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath t =
        textPath(QStringLiteral("Zandrelo"), font("Liberation Serif", 46, true, true), QPointF(122.5, 40));
    // Goes from the widest stroke to the narrowest. Each is faint, but they pile up near the
    // letters, so the halo fades outwards. Glow 3 makes 12 strokes, the widest 26.4 and thus
    // reaching 13.2 beyond the outline; glow 0 makes none.
    for (int i = glow * 4; i > 0; --i) {
        p.setPen(QPen(QColor(255, 240, 150, 38), i * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
    }
    QLinearGradient fill(0, 20, 0, 60);
    fill.setColorAt(0, hex(0xFFFFA0));
    fill.setColorAt(1, hex(0xFFB000));
    // The white fill is only a base. The gradient pass after it has no pen and paints over the
    // inner half of this stroke, so just the outer 1.5 of the dark line remains and the letters
    // keep their full weight.
    outlined(p, t, QColor(Qt::white), hex(0x402000), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(t);
}

void drawSparkle(QPainter& p, QRectF r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    // Half the shorter side, so the round halo fits into a rectangle that is not square, while the
    // rays use the full width and height.
    const double big = std::min(r.width(), r.height()) / 2;
    QRadialGradient halo(c, big);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(0.4, QColor(255, 250, 180, 140));
    halo.setColorAt(1, QColor(255, 250, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, big, big);
    p.setBrush(Qt::white);
    QPainterPath rays;
    rays.moveTo(c.x() - r.width() / 2, c.y());
    rays.lineTo(c.x(), c.y() - 2);
    rays.lineTo(c.x() + r.width() / 2, c.y());
    rays.lineTo(c.x(), c.y() + 2);
    rays.closeSubpath();
    rays.moveTo(c.x(), c.y() - r.height() / 2);
    rays.lineTo(c.x() + 2, c.y());
    rays.lineTo(c.x(), c.y() + r.height() / 2);
    rays.lineTo(c.x() - 2, c.y());
    rays.closeSubpath();
    p.drawPath(rays);
    p.setBrush(hex(0xFFFF80));
    // Has to come last. The two rays share one path, and its default odd-even rule leaves the spot
    // where they cross unfilled; the star covers it. The turn of 45 degrees puts the star's tips
    // between the rays.
    p.drawPath(star(c, big * 0.45, big * 0.18, 4, std::numbers::pi / 4));
}

// Makes the splash picture, three strips with a glowing title and three sparkle patches. The
// strips and patches are opaque cut-outs meant to lie over the splash, so they have to match it in
// position and in colours.
void makeSplash()
{
    // Kept without a title, because the glowing strips are cut from it. Cut from the finished
    // splash, they would carry the plain title under the glow.
    const QImage base = splashBackground();
    QImage splash = base;
    {
        QPainter p(&splash);
        drawTitle(p, 0);
    }
    std::vector<QImage> titles;
    for (int glow = 1; glow <= 3; ++glow) {
        // Starts at the picture's top left corner, so drawTitle's fixed coordinates put the
        // letters in the same place as on the splash and only the halo differs between frames.
        QImage strip = base.copy(0, 0, 245, 78);
        QPainter p(&strip);
        drawTitle(p, glow);
        titles.push_back(strip);
    }
    // Positions in splash coordinates. The background comes along in the cut, so a patch blends in
    // only when it is shown at exactly this spot; moving one here means moving it wherever it is
    // displayed.
    const QRect places[] = {{175, 88, 44, 43}, {10, 119, 42, 34}, {36, 172, 60, 29}};
    std::vector<QImage> flashes;
    for (const QRect& r : places) {
        QImage f = splash.copy(r);
        QPainter p(&f);
        drawSparkle(p, QRectF(0, 0, r.width(), r.height()));
        flashes.push_back(f);
    }
    // One palette is built from all seven pictures. With separate palettes the same background
    // pixel could come out differently in a patch and in the splash, and the edges of the patch
    // would show.
    std::vector<QImage> all{splash};
    all.insert(all.end(), titles.begin(), titles.end());
    all.insert(all.end(), flashes.begin(), flashes.end());
    const QList<QRgb> pal = palette256(all);
    save(opaque(reduce(opaque(splash), pal)), "splash");
    const char* titleNames[] = {"splash_title1", "splash_title2", "splash_title3"};
    const char* flashNames[] = {"flash1", "flash2", "flash3"};
    for (int i = 0; i < 3; ++i) {
        save(opaque(reduce(opaque(titles[std::size_t(i)]), pal)), titleNames[i]);
        save(opaque(reduce(opaque(flashes[std::size_t(i)]), pal)), flashNames[i]);
    }
}

// ---- toolbar icons (drawn without smoothing, for the crisp 16-colour look) ---------------------

QImage icon(const std::function<void(QPainter&)>& draw)
{
    // Whatever the drawing leaves untouched stays transparent, and to16 keeps it so because its
    // alpha is below the threshold in reduce.
    QImage img = canvas(32, 32);
    QPainter p(&img);
    draw(p);
    // The painter is finished before the pixels are read and converted.
    p.end();
    return to16(img);
}

// The top right corner is cut off by 7 pixels and the folded ear fills the cut. For QRect(7, 3,
// 19, 26) right() is 25, so the cut runs from (18, 3) to (25, 10).
void pageShape(QPainter& p, QRect r)
{
    QPolygon page;
    page << r.topLeft() << QPoint(r.right() - 7, r.top()) << QPoint(r.right(), r.top() + 7) << r.bottomRight()
         << r.bottomLeft();
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    QPolygon ear;
    ear << QPoint(r.right() - 7, r.top()) << QPoint(r.right() - 7, r.top() + 7) << QPoint(r.right(), r.top() + 7);
    p.setBrush(desk);
    p.drawPolygon(ear);
}

// All colours used in here are entries of vga16, so to16 passes them on exactly. A shade outside
// that list would be moved to the nearest of the 16, for instance (170,170,170) to the desk grey.
void makeIcons()
{
    save(icon([](QPainter& p) {
             pageShape(p, QRect(7, 3, 19, 26));
             p.setPen(hex(0x808080));
             for (int y = 13; y <= 25; y += 3)
                 p.drawLine(10, y, 22, y);
             p.setPen(Qt::black);
             p.setBrush(hex(0xFFFF00));
             p.drawPath(star(QPointF(8, 8), 7, 3, 4));
         }),
         "tool_new");
    save(icon([](QPainter& p) { folderShape(p, QRectF(2, 5, 27, 22)); }), "tool_open");
    save(icon([](QPainter& p) {
             QPolygon disk;
             disk << QPoint(3, 3) << QPoint(25, 3) << QPoint(28, 6) << QPoint(28, 28) << QPoint(3, 28);
             p.setPen(Qt::black);
             p.setBrush(hex(0x000080));
             p.drawPolygon(disk);
             p.setBrush(desk);
             p.drawRect(9, 3, 14, 9);
             // fillRect ignores the pen, so the slot in the metal shutter gets no black outline,
             // unlike the shapes made with drawRect around it.
             p.fillRect(18, 5, 3, 5, hex(0x000080));
             p.setBrush(Qt::white);
             p.drawRect(7, 16, 17, 12);
             p.setPen(hex(0xFF0000));
             p.drawLine(9, 19, 22, 19);
             p.setPen(hex(0x808080));
             p.drawLine(9, 22, 22, 22);
             p.drawLine(9, 25, 22, 25);
         }),
         "tool_save");
    save(icon([](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(desk);
             p.drawRect(1, 3, 29, 24);
             p.fillRect(2, 4, 28, 4, hex(0x000080));
             p.setBrush(Qt::white);
             p.drawRect(3, 9, 25, 16);
             p.setBrush(hex(0x0000FF));
             p.drawEllipse(6, 10, 14, 14);
             p.setPen(Qt::NoPen);
             p.setBrush(hex(0x00FF00));
             p.drawEllipse(8, 13, 5, 4);
             p.drawEllipse(13, 18, 5, 4);
             p.setPen(QPen(Qt::black, 2));
             p.setBrush(hex(0x00FFFF));
             p.drawEllipse(15, 12, 9, 9);
             p.setPen(QPen(hex(0x800000), 3));
             p.drawLine(23, 21, 28, 27);
         }),
         "tool_preview");
    save(icon([](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(hex(0xFF0000));
             p.drawRoundedRect(2, 16, 18, 12, 3, 3);
             p.setPen(QPen(Qt::black, 3));
             p.drawLine(10, 22, 25, 7);
             p.setPen(QPen(Qt::white, 3));
             // Painted over the upper end of the black stick to give it a light tip, so it has to
             // follow the line before it.
             p.drawLine(23, 9, 26, 6);
             p.setPen(Qt::black);
             p.setBrush(hex(0xFFFF00));
             p.drawPath(star(QPointF(26, 5), 5, 2, 4));
             p.drawPath(star(QPointF(17, 4), 3, 1, 4));
             p.drawPath(star(QPointF(28, 15), 3, 1, 4));
         }),
         "tool_create");
    save(icon([](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(hex(0x808000));
             p.drawRoundedRect(4, 4, 23, 26, 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(7, 8, 17, 19);
             p.setBrush(desk);
             p.drawRect(11, 2, 9, 5);
             p.setPen(QPen(hex(0x000080), 2));
             p.drawPolyline(QPolygon({QPoint(12, 13), QPoint(9, 17), QPoint(12, 21)}));
             p.drawPolyline(QPolygon({QPoint(19, 13), QPoint(22, 17), QPoint(19, 21)}));
             p.setPen(QPen(hex(0xFF0000), 2));
             p.drawLine(17, 12, 14, 22);
         }),
         "tool_compile");
    save(icon([](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(hex(0x808080));
             p.drawRect(4, 2, 18, 27);
             QPolygon door;
             // The free edge of the door reaches 3 lower than its hinge edge, which makes it look
             // swung open in front of the frame.
             door << QPoint(5, 3) << QPoint(15, 6) << QPoint(15, 31) << QPoint(5, 28);
             p.setBrush(hex(0x800000));
             p.drawPolygon(door);
             p.fillRect(12, 16, 2, 2, hex(0xFFFF00));
             QPolygon arrow;
             arrow << QPoint(17, 13) << QPoint(23, 13) << QPoint(23, 9) << QPoint(30, 16) << QPoint(23, 23)
                   << QPoint(23, 19) << QPoint(17, 19);
             p.setBrush(hex(0x00FF00));
             p.drawPolygon(arrow);
         }),
         "tool_quit");
    save(icon([](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(hex(0x0000FF));
             p.drawEllipse(2, 2, 27, 27);
             p.setBrush(Qt::white);
             p.setPen(Qt::NoPen);
             p.drawPath(textPath(QStringLiteral("?"), font("DejaVu Sans", 24), QPointF(16, 16)));
         }),
         "tool_help");
    save(icon([](QPainter& p) {
             raised(p, QRect(1, 4, 30, 20), desk);
             p.setPen(Qt::NoPen);
             p.setBrush(hex(0x800000));
             p.drawPath(textPath(QStringLiteral("Z"), font("Liberation Sans", 18), QPointF(14, 14)));
             QPolygon arrow;
             arrow << QPoint(18, 14) << QPoint(18, 29) << QPoint(21, 26) << QPoint(24, 31) << QPoint(26, 30)
                   << QPoint(23, 25) << QPoint(27, 25);
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawPolygon(arrow);
         }),
         "app_icon");

    // The corners go up to coordinate 12, the last pixel of the 13, so the folder has no spare
    // margin on the right.
    QImage folder = canvas(13, 13);
    {
        // The block ends the painter's life before to16 reads the image below.
        QPainter p(&folder);
        QPolygon back;
        back << QPoint(0, 2) << QPoint(4, 2) << QPoint(5, 3) << QPoint(10, 3) << QPoint(10, 11) << QPoint(0, 11);
        p.setPen(Qt::black);
        p.setBrush(hex(0x808000));
        p.drawPolygon(back);
        QPolygon front;
        front << QPoint(3, 6) << QPoint(12, 6) << QPoint(10, 11) << QPoint(0, 11);
        p.setBrush(hex(0xFFFF00));
        p.drawPolygon(front);
    }
    save(to16(folder), "folder13");

    QImage addurl = canvas(24, 22);
    {
        QPainter p(&addurl);
        raised(p, addurl.rect());
        // Applied after the raised face is drawn, so only the folder moves. Its corners then span
        // x 5 to 19 and y 6 to 17, inside the bevel of the 24 by 22 button.
        p.translate(5, 4);
        p.setPen(Qt::black);
        QPolygon back;
        back << QPoint(0, 2) << QPoint(5, 2) << QPoint(6, 3) << QPoint(12, 3) << QPoint(12, 13) << QPoint(0, 13);
        p.setBrush(hex(0x808000));
        p.drawPolygon(back);
        QPolygon front;
        front << QPoint(3, 7) << QPoint(14, 7) << QPoint(12, 13) << QPoint(0, 13);
        p.setBrush(hex(0xFFFF00));
        p.drawPolygon(front);
    }
    // The raised face covers the whole picture, so no transparent pixel is left and the alpha
    // channel can be dropped. folder13 above keeps its own because its background is clear.
    save(opaque(to16(addurl)), "addurl_folder");
}

// ---- torches of the light-source picker ---------------------------------------------------------

void drawTorch(QPainter& p, QPointF corner, double angle, bool lit)
{
    p.save();
    // The torch is modelled lying along the x axis with its back end at 0. Points are scaled
    // first, then turned and finally moved, so corner is where the back end lands whatever the
    // angle.
    p.translate(corner);
    p.rotate(angle);
    p.scale(1.35, 1.35);
    // The beam starts at x = 13, behind the front edge of the lamp head, and is painted first so
    // that the head covers the joint.
    if (lit) {
        QLinearGradient beam(13, 0, 32, 0);
        beam.setColorAt(0, hex(0xFFFF40));
        beam.setColorAt(1, hex(0xFFFFC0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF({QPointF(13, -4.5), QPointF(32, -10), QPointF(32, 10), QPointF(13, 4.5)}));
    }
    const QColor fill = lit ? hex(0x303030) : Qt::white;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, -2.5, 9, 5), 1.5, 1.5);
    p.drawPolygon(QPolygonF({QPointF(8.5, -2.5), QPointF(13, -4.5), QPointF(13, 4.5), QPointF(8.5, 2.5)}));
    p.setBrush(lit ? hex(0xFFFF00) : Qt::white);
    p.drawRect(QRectF(12.5, -4.5, 1.5, 9));
    p.setBrush(lit ? hex(0xFF2020) : Qt::white);
    p.drawRect(QRectF(4, -1, 2.5, 2));
    p.restore();
}

QImage torches()
{
    QImage img = canvas(164, 82, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // top-left, top-right, bottom-left, bottom-right: the corner and the angle that points inwards
    const struct {
        QPointF corner;
        double angle;
    } corners[] = {{{4, 4}, 45}, {{37, 4}, 135}, {{4, 37}, -45}, {{37, 37}, -135}};
    // The eight cells form four pairs, unlit then lit, one pair for each corner. Cell 5 is at
    // column 1 of row 1, takes corner 5 / 2 = 2, the bottom left one, and is lit because it is
    // odd.
    for (int cell = 0; cell < 8; ++cell) {
        const QPointF origin((cell % 4) * 41, (cell / 4) * 41);
        p.save();
        // The clip is needed: scaled by 1.35 and turned 45 degrees, the far corner of the beam
        // comes to about 44 from the cell's edge, more than the 41 a cell measures.
        p.setClipRect(QRectF(origin, QSizeF(41, 41)));
        p.translate(origin);
        drawTorch(p, corners[cell / 2].corner, corners[cell / 2].angle, cell % 2 == 1);
        p.restore();
    }
    return img;
}

// ---- page decorations ---------------------------------------------------------------------------

QImage imagePage()
{
    QImage img = canvas(160, 144, desk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hex(0x6B3A12), 4, Qt::SolidLine, Qt::RoundCap));
    // The three legs of the easel are drawn before the canvas, which then hides their upper ends.
    p.drawLine(QPointF(50, 40), QPointF(28, 138));
    p.drawLine(QPointF(90, 40), QPointF(112, 138));
    p.drawLine(QPointF(70, 30), QPointF(70, 130));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(24, 14, 92, 72));
    p.fillRect(QRectF(22, 86, 96, 5), hex(0x8B4A1A));
    // the two states of a button on the canvas
    auto button = [&](QRectF r, bool down) {
        // Swapping the two colours turns the light around, so the button looks pressed in; the
        // caption moves by one pixel down and right to match.
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, down ? hex(0x2050A0) : hex(0x70B0FF));
        g.setColorAt(1, down ? hex(0x70B0FF) : hex(0x2050A0));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 5, 5);
        p.setPen(Qt::white);
        p.setFont(font("Liberation Sans", 11));
        p.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter,
                   down ? QStringLiteral("Down") : QStringLiteral("Up"));
    };
    button(QRectF(32, 26, 36, 22), false);
    button(QRectF(74, 54, 36, 22), true);
    // palette with dabs of paint
    QPainterPath pal;
    pal.addEllipse(QRectF(104, 96, 52, 36));
    pal.addEllipse(QRectF(112, 116, 9, 7));
    // Makes the small ellipse a thumb hole through the palette instead of a second blob.
    pal.setFillRule(Qt::OddEvenFill);
    outlined(p, pal, hex(0xE8C890), hex(0x6B3A12), 1.5);
    const unsigned dabs[] = {0xFF2020, 0xFFE020, 0x20C040, 0x2060FF, 0xFFFFFF};
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(hex(dabs[i]));
        // The dabs follow an ellipse from -2.6 to 1.0 radians in steps of 0.9, along the top and
        // right side, which keeps them off the thumb hole at the lower left.
        p.drawEllipse(QPointF(128 + 17 * std::cos(i * 0.9 - 2.6), 112 + 10 * std::sin(i * 0.9 - 2.6)), 4.5, 4);
    }
    p.setPen(QPen(hex(0xC08040), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(140, 14), QPointF(116, 62));
    p.setPen(QPen(hex(0xFF2020), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(116, 62), QPointF(112, 70));
    return to256(img);
}

// Every part is sized by r, so the globe can be drawn at any radius. The land patches stay within
// about 0.8 r of the centre and need no clipping to the disc.
void drawGlobe(QPainter& p, QPointF c, double r)
{
    // The gradient is centred up and to the left, which puts the highlight there and makes the
    // disc look round.
    QRadialGradient sea(c - QPointF(r / 3, r / 3), r * 1.4);
    sea.setColorAt(0, hex(0x80C8FF));
    sea.setColorAt(1, hex(0x1050B0));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0x40B040));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.3), r * 0.35, r * 0.28);
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.25), r * 0.3, r * 0.4);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
}

QImage linksPage()
{
    QImage img = canvas(200, 120, desk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a page on the left
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 20, 50, 66));
    p.setPen(QPen(hex(0x2040C0), 2));
    // Five lines of text, 10 apart; the odd ones stop at x = 44 instead of 53 so that the block
    // looks written rather than ruled.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(17, 34 + i * 10), QPointF(i % 2 ? 44 : 53, 34 + i * 10));
    p.setFont(font("Liberation Sans", 10));
    p.setPen(hex(0x800000));
    p.drawText(QRectF(10, 20, 50, 12), Qt::AlignCenter, QStringLiteral("www"));
    drawGlobe(p, QPointF(160, 52), 30);
    // the chain between them
    for (int i = 0; i < 5; ++i) {
        // The links are 20 wide but only 15 apart, so neighbours overlap by 5 and read as a chain.
        // The sine lifts the middle links into an arch.
        const QPointF c(74 + i * 15, 58 - 8 * std::sin(i * 0.8));
        p.setPen(QPen(hex(0x404040), 5));
        p.setBrush(Qt::NoBrush);
        const QRectF r = i % 2 ? QRectF(c.x() - 10, c.y() - 4, 20, 8) : QRectF(c.x() - 10, c.y() - 6, 20, 12);
        p.drawRoundedRect(r, 5, 5);
        // The same outline again, lighter and half as wide, on top of the dark one. About 1.25 of
        // the dark stroke remains on either side as an edge.
        p.setPen(QPen(hex(0xD0D0E0), 2.5));
        p.drawRoundedRect(r, 5, 5);
    }
    p.setFont(font("Liberation Sans", 13, true, true));
    p.setPen(hex(0x000080));
    p.drawText(QRectF(0, 94, 200, 22), Qt::AlignCenter, QStringLiteral("link, link, link!"));
    return to256(img);
}

QImage propertiesPage()
{
    QImage img = canvas(140, 160, desk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hex(0x5A3010), 1.5));
    p.setBrush(hex(0xB07838));
    p.drawRoundedRect(QRectF(14, 14, 100, 136), 6, 6);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(22, 28, 84, 114));
    QLinearGradient clip(0, 6, 0, 24);
    clip.setColorAt(0, hex(0xF0F0F0));
    clip.setColorAt(1, hex(0x909090));
    p.setBrush(clip);
    p.drawRoundedRect(QRectF(44, 6, 40, 18), 4, 4);
    for (int i = 0; i < 5; ++i) {
        const double y = 40 + i * 20;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(30, y, 11, 11));
        // The fourth row is left without a tick, so the list shows both states.
        if (i != 3) {
            p.setPen(QPen(hex(0x00A000), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(32, y + 5), QPointF(35, y + 9), QPointF(41, y - 1)}));
        }
        p.setPen(QPen(hex(0x808080), 2));
        p.drawLine(QPointF(48, y + 6), QPointF(i % 2 ? 86 : 98, y + 6));
    }
    // pencil
    p.save();
    // The pencil is modelled upright with its point at (0, 18). Turned by 30 degrees about (106,
    // 98), the point comes to about (97, 114), on the sheet of paper.
    p.translate(106, 98);
    p.rotate(30);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(hex(0xFFD020));
    p.drawRect(QRectF(-5, -40, 10, 46));
    p.setBrush(hex(0xFF8080));
    p.drawRect(QRectF(-5, -48, 10, 8));
    p.setBrush(hex(0xF0D0A0));
    p.drawPolygon(QPolygonF({QPointF(-5, 6), QPointF(5, 6), QPointF(0, 18)}));
    p.restore();
    return to256(img);
}

QImage optionsPage()
{
    QImage img = canvas(167, 150, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient steel(QPointF(60, 55), 55);
    steel.setColorAt(0, hex(0xC8D8F0));
    steel.setColorAt(1, hex(0x5070A0));
    p.setPen(QPen(hex(0x203050), 2));
    p.setBrush(steel);
    // This gear and the next have centres about 76.6 apart and radii of 46 and 28, 74 together, so
    // they come close without overlapping. Changing a radius or a centre means checking that sum
    // again.
    p.drawPath(gear(QPointF(66, 62), 46, 12));
    QRadialGradient brass(QPointF(120, 108), 30);
    brass.setColorAt(0, hex(0xFFE080));
    brass.setColorAt(1, hex(0xD08020));
    p.setPen(QPen(hex(0x604010), 2));
    p.setBrush(brass);
    p.drawPath(gear(QPointF(124, 112), 28, 9));
    // wrench across the gears
    p.save();
    p.translate(84, 100);
    p.rotate(-40);
    QPainterPath w;
    w.addRoundedRect(QRectF(-6, -10, 12, 58), 5, 5);
    w.addEllipse(QPointF(0, -16), 13, 13);
    // Merges the handle and the round head into one outline. Without it the overlap would show
    // inner lines and, under the odd-even rule, a hole.
    w = w.simplified();
    QPainterPath jaw;
    // Starts above the top of the head, so subtracting it cuts the jaw open instead of punching a
    // closed slot.
    jaw.addRect(QRectF(-5, -32, 10, 16));
    outlined(p, w.subtracted(jaw), hex(0xB0B0B8), hex(0x303030), 1.5);
    p.restore();
    return to256(img);
}

QImage step4Page()
{
    QImage img = canvas(160, 153, desk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a floppy disk receiving the two made buttons
    const QRectF d(34, 58, 92, 90);
    QPainterPath disk;
    disk.moveTo(d.topLeft());
    disk.lineTo(d.right() - 12, d.top());
    disk.lineTo(d.right(), d.top() + 12);
    disk.lineTo(d.bottomRight());
    disk.lineTo(d.bottomLeft());
    disk.closeSubpath();
    outlined(p, disk, hex(0x283C8C), Qt::black, 2);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(hex(0xD8D8D8));
    p.drawRect(QRectF(56, 58, 44, 28));
    p.fillRect(QRectF(84, 62, 9, 20), hex(0x283C8C));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(46, 100, 68, 44));
    p.setPen(QPen(hex(0xC02020), 2));
    p.drawLine(QPointF(52, 110), QPointF(108, 110));
    p.setFont(font("Liberation Sans", 11));
    p.setPen(hex(0x000080));
    p.drawText(QRectF(46, 112, 68, 30), Qt::AlignCenter, QStringLiteral("up + down"));
    // Pressed and raised differ as on the image page, by swapped colours and a shifted caption,
    // but here the light runs diagonally.
    auto button = [&](QRectF r, bool down) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, down ? hex(0xA02020) : hex(0xFF9090));
        g.setColorAt(1, down ? hex(0xFF9090) : hex(0xA02020));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(Qt::white);
        p.setFont(font("Liberation Sans", 12));
        p.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter,
                   down ? QStringLiteral("Down") : QStringLiteral("Up"));
    };
    button(QRectF(14, 8, 46, 26), false);
    button(QRectF(100, 8, 46, 26), true);
    p.setPen(QPen(hex(0x008000), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Each arrow is two strokes, a shaft and then a bent head whose middle point is the end of the
    // shaft. The second pair mirrors the first around x = 80.
    p.drawPolyline(QPolygonF({QPointF(40, 38), QPointF(58, 52)}));
    p.drawPolyline(QPolygonF({QPointF(50, 52), QPointF(58, 52), QPointF(57, 44)}));
    p.drawPolyline(QPolygonF({QPointF(120, 38), QPointF(102, 52)}));
    p.drawPolyline(QPolygonF({QPointF(110, 52), QPointF(102, 52), QPointF(103, 44)}));
    p.setPen(Qt::black);
    p.setBrush(hex(0xFFFF40));
    p.drawPath(star(QPointF(80, 24), 13, 5, 5));
    return to256(img);
}

QImage banner()
{
    QImage img = canvas(395, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 40);
    band.setColorAt(0, hex(0xE0E0E0));
    band.setColorAt(0.5, desk);
    band.setColorAt(1, hex(0x909090));
    p.fillRect(img.rect(), band);
    p.setPen(QPen(hex(0x808080), 1));
    p.drawLine(0, 39, 394, 39);
    p.setPen(Qt::white);
    // A light line along the top and a grey one along the bottom make the band look slightly
    // raised.
    p.drawLine(0, 0, 394, 0);
    // emblem: a round button with the initial
    QRadialGradient g(QPointF(17, 15), 18);
    g.setColorAt(0, hex(0xFFC060));
    g.setColorAt(1, hex(0xC04010));
    p.setPen(QPen(hex(0x602000), 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(22, 20), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(textPath(QStringLiteral("Z"), font("Liberation Serif", 20, true, true), QPointF(22, 20)));
    const QPainterPath name =
        textPath(QStringLiteral("Zandrelo"), font("Liberation Serif", 28, true, true), QPointF(110, 20));
    p.setBrush(Qt::white);
    // One path serves twice, shifted in white and then in place in navy, so the name gets a light
    // edge at its lower right. The shifted copy has to come first.
    p.drawPath(name.translated(1.5, 1.5));
    p.setBrush(hex(0x000080));
    p.drawPath(name);
    p.setFont(font("Liberation Sans", 12, false, true));
    p.setPen(hex(0x303030));
    // The box ends at x = 386, so the right-aligned text keeps 9 pixels from the edge of the 395
    // wide banner.
    p.drawText(QRectF(190, 0, 196, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("by the Zandrelo authors"));
    return to256(img);
}

// ---- the photograph of the about window (full colour, with grain) ------------------------------

QImage photo()
{
    const int w = 207, h = 206;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(62, 110, 190));
    sky.setColorAt(1, QColor(250, 205, 165));
    p.fillRect(0, 0, w, 125, sky);
    QRadialGradient sun(QPointF(145, 62), 40);
    sun.setColorAt(0, QColor(255, 252, 230));
    sun.setColorAt(0.2, QColor(255, 240, 190));
    // The sun fades to zero alpha in a similar warm tone, so no rim is visible where its circle
    // ends.
    sun.setColorAt(1, QColor(255, 220, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(145, 62), 40, 40);

    // One generator feeds the ridges, the tree and the grain in turn. Any draw added or removed
    // changes everything that comes after it, not just the part being edited.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> u(-1, 1);
    // Builds a skyline of n + 1 heights by setting midpoints: each new point is the average of its
    // two neighbours plus a random shift. n has to be a power of two, so that halving the step
    // reaches every point after its neighbours are set. Both ends stay at base.
    auto ridge = [&](double base, double rough, int n) {
        std::vector<double> r(std::size_t(n + 1), base);
        // The largest possible shift halves with the step. With rough 30 and n 64 it is 60 for the
        // middle point, then 30, and under 2 for the last points, which gives big shapes with fine
        // detail on them.
        for (int step = n / 2; step >= 1; step /= 2) {
            for (int i = step; i < n; i += 2 * step)
                r[std::size_t(i)] =
                    (r[std::size_t(i - step)] + r[std::size_t(i + step)]) / 2 + u(rng) * rough * step / n * 4;
        }
        return r;
    };
    auto fillRidge = [&](const std::vector<double>& r, double bottom, const QBrush& brush) {
        QPainterPath path;
        path.moveTo(0, bottom);
        const int n = int(r.size()) - 1;
        for (int i = 0; i <= n; ++i)
            path.lineTo(double(i) * w / n, r[std::size_t(i)]);
        path.lineTo(w, bottom);
        path.closeSubpath();
        p.setBrush(brush);
        p.drawPath(path);
    };
    QLinearGradient far(0, 60, 0, 125);
    far.setColorAt(0, QColor(120, 120, 160));
    far.setColorAt(1, QColor(185, 165, 175));
    // The far ridge is painted first and the near one then covers its foot.
    fillRidge(ridge(88, 30, 64), 125, far);
    QLinearGradient near(0, 90, 0, 140);
    near.setColorAt(0, QColor(60, 110, 60));
    near.setColorAt(1, QColor(30, 70, 40));
    fillRidge(ridge(112, 14, 64), 140, near);
    // lake: the scene above, mirrored and darkened, with ripples
    p.end();
    const int shore = 132;
    for (int y = shore; y < h; ++y) {
        // Row y takes its picture from the same distance above the shore, give or take a row for
        // the ripples. The upper limit of shore - 1 keeps the source above the water, so the loop
        // does not read a row it has already overwritten.
        const int src = std::clamp(2 * shore - y + int(2 * std::sin(y * 0.9)), 0, shore - 1);
        for (int x = 0; x < w; ++x) {
            const QColor c = QColor::fromRgb(img.pixel(x, src));
            // The reflection gets darker with distance from the shore, from 0.65 in its first row
            // to about 0.5 in the last. Even full blue stays in range: 255 * 0.65 + 20 is about
            // 186.
            const double k = 0.65 - (y - shore) * 0.002;
            img.setPixel(x, y, qRgb(int(c.red() * k), int(c.green() * k), int(c.blue() * k + 20)));
        }
    }
    p.begin(&img);
    // begin resets the painter, so smoothing and the empty pen have to be set again after the
    // pause for the lake.
    p.setRenderHint(QPainter::Antialiasing);
    // a tree on the near shore
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 30));
    // Painted after the mirroring, so the tree stands in front of the water and leaves no
    // reflection. The trunk crosses the shore line, from y = 96 to 136.
    p.drawRect(QRectF(28, 96, 5, 40));
    for (int i = 0; i < 14; ++i) {
        const double cx = 30 + u(rng) * 14, cy = 80 + u(rng) * 18, r = 8 + 4 * std::abs(u(rng));
        p.setBrush(QColor(30 + int(20 * std::abs(u(rng))), 80 + int(40 * std::abs(u(rng))), 35));
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    p.end();
    // film grain
    std::normal_distribution<double> grain(0, 5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            // One value per pixel is added to all three channels, so the grain changes brightness
            // and not hue, apart from channels that hit a limit. The clamps matter because qRgb
            // keeps just the low 8 bits: 260 would wrap round to 4.
            const double n = grain(rng);
            img.setPixel(x, y,
                         qRgb(std::clamp(int(qRed(c) + n), 0, 255), std::clamp(int(qGreen(c) + n), 0, 255),
                              std::clamp(int(qBlue(c) + n), 0, 255)));
        }
    // No palette is applied, since 256 colours would spoil the fine gradients and the grain. This
    // is the one picture saved in full colour.
    return opaque(img);
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to happen before the application object exists, because Qt picks its platform plugin
    // while constructing it. Offscreen lets the tool run without a display, and a value set by the
    // user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window opens, since drawing text uses Qt's font system. It also takes its
    // own options out of argc and argv, which is why the argument count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <pictures folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too. If it cannot, the saves that follow report the error and
    // the run ends with status 1.
    QDir().mkpath(outDir);
    makeSplash();
    makeIcons();
    save(banner(), "banner");
    save(optionsPage(), "options");
    save(imagePage(), "image_page");
    save(linksPage(), "links_page");
    save(propertiesPage(), "properties_page");
    save(step4Page(), "step4");
    // torches and characterSheet return full-colour pictures, so they are reduced here; the page
    // functions and the banner have already reduced theirs.
    save(to256(torches()), "torches");
    save(to256(characterSheet()), "character");
    save(photo(), "photo");
    // 0 means that every picture was written and 1 that at least one was not, so a build step can
    // rely on the status. Wrong usage has already returned 2 above.
    return failed ? 1 : 0;
}

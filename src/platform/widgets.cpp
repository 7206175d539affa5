/*
 * Paints small controls with QPainter and turns Qt mouse events into their signals. The two
 * picture-holding boxes keep an image in memory; setters change that state and ask for a resize or
 * repaint, and paintEvent later draws from it. Mouse releases in both go through one shared test
 * that decides whether they count as clicks. Shape draws only a frame, PictureButton leaves its
 * painting to QToolButton, and PictureClip is a plain value that cuts cells out of an image.
 */
#include "platform/widgets.h"

#include "platform/geometry.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Only the left button clicks; the others still reach pressed and released.
bool isClick(const QWidget* box, const QMouseEvent* event)
{
    // Qt keeps sending the mouse to the pressed widget, so dragging off the box before letting go
    // cancels the click.
    return event->button() == Qt::LeftButton && box->rect().contains(event->position().toPoint());
}

}  // namespace

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToPicture();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    fitToPicture();
    update();
}

void PictureBox::fitToPicture()
{
    // Without a picture the box keeps its size. A 40 by 30 picture with a border gives a 42 by 32
    // box.
    if (autoSize_ && !image_.isNull())
        resize(image_.width() + 2 * borderWidth(), image_.height() + 2 * borderWidth());
}

void PictureBox::setBackgroundColour(std::uint32_t colour)
{
    background_ = bgr(colour);
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    if (picture.isNull()) {
        image_ = QImage();
    } else if (picture.hasAlphaChannel()) {
        // Transparent parts show the box's background, and become part of its image like any drawing.
        image_ = QImage(picture.size(), QImage::Format_RGB32);
        // A new QImage starts uninitialised, so it must be filled before blending. This happens
        // once: a later change of background does not recolour these pixels.
        image_.fill(background_.isValid() ? background_ : palette().color(QPalette::Window));
        QPainter p(&image_);
        p.drawImage(0, 0, picture);
    } else {
        // An indexed picture has to be converted, since setPixel() on one takes a palette index
        // instead of a colour.
        image_ = picture.convertToFormat(QImage::Format_RGB32);
    }
    fitToPicture();
    update();
}

std::uint32_t PictureBox::point(int x, int y) const
{
    // valid() is also false for a null image, so an empty box gives the same answer at any point.
    if (!image_.valid(x, y))
        return 0xFFFFFFFFu;  // outside the picture, as the platform answers
    return toBgr(image_.pixel(x, y));
}

void PictureBox::pset(int x, int y, std::uint32_t colour)
{
    if (!image_.valid(x, y))
        return;
    image_.setPixel(x, y, fromBgr(colour));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isValid())
        p.fillRect(rect(), background_);
    // Shifted by the border so that the frame's top and left lines do not cover the picture's
    // first row and column.
    const int b = borderWidth();
    if (!image_.isNull())
        p.drawImage(b, b, image_);
    if (border_) {
        p.setPen(Qt::black);
        // With a one-pixel pen drawRect() reaches one pixel past the given width and height;
        // shrinking by one keeps the right and bottom lines inside the box.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Sent before clicked, so a listener to both sees the release first.
    emit released(event->button(), event->modifiers());
    if (isClick(this, event))
        emit clicked();
}

// ---- ImageBox ----

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    // Turning stretch off returns the box to the picture's own size; turning it on keeps the
    // current size.
    if (!stretch_ && !image_.isNull())
        resize(image_.size());
    update();
}

void ImageBox::setBorder(bool on)
{
    border_ = on;
    update();
}

void ImageBox::setPicture(const QImage& picture)
{
    image_ = picture;
    // Unstretched, a null image shrinks the box to nothing.
    if (!stretch_)
        resize(image_.isNull() ? QSize(0, 0) : image_.size());
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!image_.isNull()) {
        if (stretch_)
            p.drawImage(rect(), image_);
        else
            p.drawImage(0, 0, image_);
    }
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button(), event->modifiers());
    if (isClick(this, event))
        emit clicked();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---- Shape ----

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    // The mouse passes through to the widget below, and no system background is painted, so the
    // frame alone covers what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setBorderColour(std::uint32_t colour)
{
    colour_ = bgr(colour);
    update();
}

void Shape::setBorderWidth(int pixels)
{
    width_ = pixels;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    // Four bars rather than a wide pen, whose pixels straddle the edge differently for odd and even widths.
    QPainter p(this);
    const int w = width();
    const int h = height();
    // Clamped to the box: a width of 5 in a 20 by 3 box becomes 3 and fills it whole.
    const int b = std::min({width_, w, h});
    if (b <= 0)
        return;
    p.fillRect(0, 0, w, b, colour_);
    p.fillRect(0, h - b, w, b, colour_);
    p.fillRect(0, 0, b, h, colour_);
    p.fillRect(w - b, 0, b, h, colour_);
}

// ---- PictureButton ----

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and mouseMoved would miss
    // plain hovering.
    setMouseTracking(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

PictureButton::PictureButton(const QString& caption, QWidget* parent) : PictureButton(parent)
{
    setText(caption);
}

void PictureButton::setPicture(const QImage& icon)
{
    setIcon(QIcon(QPixmap::fromImage(icon)));
    setIconSize(icon.size());
    // The style is chosen from the caption as it is now, so set the caption first: one added later
    // to an icon-only button stays hidden.
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QToolButton::mouseMoveEvent(event);
}

// ---- PictureClip ----

PictureClip::PictureClip(const QImage& picture, int rows, int cols) : picture_(picture), rows_(rows), cols_(cols) {}

QImage PictureClip::GraphicCell(int index) const
{
    // With no rows or no columns the product is 0 and every index is refused, which also keeps the
    // divisions below from dividing by zero.
    if (picture_.isNull() || index < 0 || index >= rows_ * cols_)
        return {};
    // Integer division drops leftover pixels: 100 wide in 3 columns gives cells of 33. Index 4 is
    // then column 1, row 1, copied from x = 33, y = h.
    const int w = picture_.width() / cols_;
    const int h = picture_.height() / rows_;
    return picture_.copy((index % cols_) * w, (index / cols_) * h, w, h);
}

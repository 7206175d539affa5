#include "platform/widgets.h"

#include "platform/geometry.h"

#include <QMouseEvent>
#include <QPainter>

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    update();
}

void PictureBox::setBackgroundColour(std::uint32_t colour)
{
    background_ = bgr(colour);
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    image_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize_ && !image_.isNull())
        resize(image_.width() + 2 * borderWidth(), image_.height() + 2 * borderWidth());
    update();
}

std::uint32_t PictureBox::point(int x, int y) const
{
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
    const int b = borderWidth();
    if (!image_.isNull())
        p.drawImage(b, b, image_);
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button(), event->modifiers());
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---- ImageBox ----

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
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
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

// ---- Shape ----

Shape::Shape(QWidget* parent) : QWidget(parent)
{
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
    QPainter p(this);
    const int half = width_ / 2;
    QPen pen(colour_, width_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(rect().adjusted(half, half, -half - (width_ % 2 ? 1 : 0), -half - (width_ % 2 ? 1 : 0)));
}

// ---- PictureButton ----

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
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
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QToolButton::mouseMoveEvent(event);
}

// ---- PictureClip ----

PictureClip::PictureClip(const QImage& picture, int rows, int cols)
    : picture_(picture), rows_(rows), cols_(cols)
{
}

QImage PictureClip::GraphicCell(int index) const
{
    if (picture_.isNull() || index < 0 || index >= rows_ * cols_)
        return {};
    const int w = picture_.width() / cols_;
    const int h = picture_.height() / rows_;
    return picture_.copy((index % cols_) * w, (index / cols_) * h, w, h);
}

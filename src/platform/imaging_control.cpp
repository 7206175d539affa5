/*
 * Holds one picture and paints it unscaled from the top left. Loading, taking a picture and
 * rotating all pass through adopt, which stores the image, fits the widget to it and requests a
 * repaint.
 */
#include "platform/imaging_control.h"

#include <QPainter>

ImagingControl::ImagingControl(QWidget* parent) : QWidget(parent) {}

bool ImagingControl::LoadFile(const QString& path)
{
    QString error;
    const QImage image = picture::read(path, &error);
    if (image.isNull()) {
        error_ = error;
        return false;
    }
    error_.clear();
    adopt(image);
    return true;
}

void ImagingControl::LoadPicture(const QImage& picture)
{
    // A null picture empties the control and shrinks it to 0 by 0; the last error stays as it was.
    adopt(picture);
}

bool ImagingControl::Save(const QString& path, int code, int quality)
{
    if (image_.isNull()) {
        error_ = QStringLiteral("%1: there is no picture to save").arg(path);
        return false;
    }
    QString error;
    bool ok = false;
    // Only JPEG uses quality: 2 writes at 100, every other value at 90.
    if (code == 2)
        ok = picture::write_gif(image_, path, &error);
    else if (code == 10)
        ok = picture::write_jpeg(image_, path, quality == 2 ? 100 : 90, &error);
    else
        error = QStringLiteral("%1: unknown picture format %2").arg(path).arg(code);
    error_ = ok ? QString() : error;
    return ok;
}

void ImagingControl::Rotate(int angle, std::uint32_t fill)
{
    if (!image_.isNull())
        adopt(picture::rotate(image_, angle, fill));
}

void ImagingControl::adopt(const QImage& image)
{
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    resize(image_.isNull() ? QSize(0, 0) : image_.size());
    update();
}

void ImagingControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!image_.isNull())
        p.drawImage(0, 0, image_);
}

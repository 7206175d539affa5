#include "platform/imaging_control.h"

#include <QPainter>

ImagingControl::ImagingControl(QWidget* parent) : QWidget(parent) {}

bool ImagingControl::LoadFile(const QString& path, int, int)
{
    QImage img(path);
    if (img.isNull())
        return false;
    adopt(img);
    return true;
}

void ImagingControl::LoadPicture(const QImage& picture) { adopt(picture); }

bool ImagingControl::Save(const QString& path, int code, int, int, bool)
{
    return image_.save(path, code == 10 ? "JPG" : "BMP");
}

void ImagingControl::Rotate(int, bool, std::uint32_t) {}

void ImagingControl::adopt(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    resize(image_.size());
    update();
}

void ImagingControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!image_.isNull())
        p.drawImage(0, 0, image_);
}

bool writeGif(const QImage&, const QString&, QString*) { return false; }

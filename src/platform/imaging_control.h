// The imaging control: a widget over the picture functions. It loads BMP, JPEG and GIF files whatever
// their extension, hands its image over as a picture, takes a picture, saves JPEG (code 10) or 8-bit
// GIF (code 2), and rotates with a fill colour. Hidden instances are only a work surface.
#pragma once

#include "imaging/picture_io.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class ImagingControl : public QWidget {
    Q_OBJECT
public:
    explicit ImagingControl(QWidget* parent = nullptr);

    // False (and the held image unchanged) for a missing, empty, corrupt or oversized file.
    bool LoadFile(const QString& path);
    QImage Picture() const { return image_; }
    void LoadPicture(const QImage& picture);
    // code 10: JPEG (quality value 2 is the best quality); code 2: 8-bit GIF. False: nothing written.
    bool Save(const QString& path, int code, int quality);
    // Angle in hundredths of a degree, counter-clockwise; see picture::rotate.
    void Rotate(int angle, std::uint32_t fill);

    bool hasImage() const { return !image_.isNull(); }
    // Why the last load or save failed, naming the file.
    QString lastError() const { return error_; }

    static constexpr qint64 kMaxPixels = picture::kMaxPixels;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt(const QImage& image);
    QImage image_;
    QString error_;
};

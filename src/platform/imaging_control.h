// The imaging control: loads BMP, JPEG and GIF files whatever their extension, hands its image over as
// a picture, takes a picture, saves JPEG (code 10) or 8-bit GIF (code 2), and rotates with a fill
// colour. It is a widget so that it can show its image; hidden instances are only a work surface.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class ImagingControl : public QWidget {
    Q_OBJECT
public:
    explicit ImagingControl(QWidget* parent = nullptr);

    // False (and the held image unchanged) for a missing, empty, corrupt or oversized file.
    bool LoadFile(const QString& path, int a = 0, int b = 0);
    QImage Picture() const { return image_; }
    void LoadPicture(const QImage& picture);
    // code 10: JPEG (quality value 2 is the best quality); code 2: 8-bit GIF. False: nothing written.
    bool Save(const QString& path, int code, int bitsPerPixel, int quality, bool flag = false);
    // Angle in hundredths of a degree, counter-clockwise, about the centre. The picture grows to the
    // turned bounding box; uncovered area takes the 0x00BBGGRR fill. Quarter turns are exact.
    void Rotate(int angle, bool flag, std::uint32_t fill);

    bool hasImage() const { return !image_.isNull(); }
    // Why the last load or save failed, naming the file.
    QString lastError() const { return error_; }

    // Pictures larger than this many pixels are refused on load.
    static constexpr qint64 kMaxPixels = 40'000'000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt(const QImage& image);
    QImage image_;
    QString error_;
};

// Writes an image as an 8-bit GIF (libimagequant palette, dithered; giflib file). False on failure;
// a failed write leaves no file behind.
bool writeGif(const QImage& image, const QString& path, QString* error = nullptr);

// Controls of our own: picture box, image box, selection shape, picture button.
#pragma once

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

// A box holding a picture in RGB32. It can size itself to its picture (plus its border), reads and
// writes single pixels as 0x00BBGGRR, and what is drawn on it stays part of its image.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setAutoSize(bool on);
    void setBorder(bool on);  // a flat one-pixel frame on each side
    bool hasBorder() const { return border_; }
    int borderWidth() const { return border_ ? 1 : 0; }
    void setBackgroundColour(std::uint32_t bgr);

    // A null image clears the box (an empty picture).
    void setPicture(const QImage& picture);
    QImage picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }
    void clear() { setPicture(QImage()); }

    // Direct access for code that works on scan lines; call update() after writing.
    QImage& image() { return image_; }

    std::uint32_t point(int x, int y) const;
    void pset(int x, int y, std::uint32_t bgr);

signals:
    void clicked();  // the left button only; pressed and released carry every button
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();
    QImage image_;
    bool autoSize_ = false;
    bool border_ = false;
    QColor background_;
};

// An image control: stretches its picture to fill the box, or takes the picture's size.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void setStretch(bool on);
    void setBorder(bool on);
    void setPicture(const QImage& picture);  // a null image: no picture
    QImage picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }

signals:
    // Both for the left button only; pressed and released carry every button.
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool stretch_ = false;
    bool border_ = false;
};

// A rectangle drawn over another control; transparent inside and to the mouse.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setBorderColour(std::uint32_t bgr);
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::black};
    int width_ = 1;
};

// A picture button: caption (with "&" access key) under an optional icon, a tag, and a
// mouse-move signal besides the click.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setPicture(const QImage& icon);
    QString tag;

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// One picture cut into a grid of equal cells, numbered from 0 row by row.
class PictureClip {
public:
    PictureClip() = default;
    PictureClip(const QImage& picture, int rows, int cols);
    QImage GraphicCell(int index) const;
    int cellCount() const { return rows_ * cols_; }

private:
    QImage picture_;
    int rows_ = 0;
    int cols_ = 0;
};

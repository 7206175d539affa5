// Layout units of the window tables: twips (15 to a pixel) and 0x00BBGGRR colours.
#pragma once

#include "imaging/colour.h"

#include <QColor>
#include <QWidget>
#include <cmath>
#include <cstdint>

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, halves to even as every conversion of the program does.
inline int px(double twips)
{
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

inline QColor bgr(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Places a control at a position and size given in twips, relative to its parent.
inline void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// Gives a widget a flat background colour (labels, frames, check boxes, windows).
inline void setBackground(QWidget* w, std::uint32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(colour));
    p.setColor(QPalette::Button, bgr(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void setForeground(QWidget* w, std::uint32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, bgr(colour));
    p.setColor(QPalette::Text, bgr(colour));
    p.setColor(QPalette::ButtonText, bgr(colour));
    w->setPalette(p);
}

// Centres a top-level window on its screen by its outer size.
void centreOnScreen(QWidget* window);

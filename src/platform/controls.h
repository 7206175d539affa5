// Builders for the controls of the window tables: a control of a kind at its place in twips, with its
// designer name, on the windows' grey where it shows a caption.
#pragma once

#include "platform/geometry.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

constexpr std::uint32_t kWindowGrey = 0x00C0C0C0;

template <typename W>
W* control(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    placeTw(w, left, top, width, height);
    return w;
}

// A control with a caption (label, frame, button), on the grey.
template <typename W>
W* captioned(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* w = control<W>(parent, name, left, top, width, height);
    if constexpr (std::is_same_v<W, PictureButton>)
        w->setCaption(caption);
    else if constexpr (requires { w->setTitle(caption); })
        w->setTitle(caption);
    else
        w->setText(caption);
    setBackground(w, kWindowGrey);
    return w;
}

inline QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return captioned<QLabel>(parent, name, QString::fromLatin1(text), left, top, width, height);
}

// A label of several lines that wrap, read from the top left.
inline QLabel* textLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                         int height)
{
    auto* l = captioned<QLabel>(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

inline void whiteBackground(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, bgr(0x00FFFFFF));
    w->setPalette(p);
}

// A text box of the tables; text boxes have no maximum length.
template <typename Box>
Box* textBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* box = control<Box>(parent, name, left, top, width, height);
    box->setMaxLength(std::numeric_limits<int>::max());
    whiteBackground(box);
    return box;
}

// The small browse button with the open-folder picture.
inline PictureButton* browseButton(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* b = control<PictureButton>(parent, name, left, top, width, height);
    setBackground(b, kWindowGrey);
    b->setPicture(QImage(QStringLiteral(":/pictures/folder13.png")));
    return b;
}

// Small helpers for building the pages' controls from the layout tables (twips, 0x00BBGGRR).
#pragma once

#include "platform/geometry.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace definition {

// A template so that the caller gets the pointer back as the control's own type. The parent owns
// the control and deletes it; callers keep plain pointers that are dead once the parent is gone.
template <typename W>
W* control(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    placeTw(w, left, top, width, height);
    return w;
}

inline QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    auto* l = control<QLabel>(parent, name, left, top, width, height);
    l->setText(QString::fromLatin1(text));
    setBackground(l, 0x00C0C0C0);
    return l;
}

inline QLabel* helpLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* l = label(parent, name, "", left, top, width, height);
    l->setWordWrap(true);
    // QLabel centres text vertically by default; here a short text starts at the top as well.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

inline void whiteBackground(QWidget* w)
{
    // The palette is changed in a copy, so the widget's other colours stay as they are.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, bgr(0x00FFFFFF));
    w->setPalette(p);
}

}  // namespace definition

// The main window's public flags, 16-bit and 0 or 1, that carry state between the commands.
#pragma once

#include <QtGlobal>

struct Flags {
    qint16 image10set = 0;         // an up image has been set (never back to 0)
    qint16 image11set = 0;         // a down image has been set
    qint16 clip_only = 0;          // the last fragment reached the clipboard
    qint16 create_pic_loaded = 0;  // the wizard holds a flat picture
    qint16 create_new_pic = 0;     // Make has run since the last Done
    qint16 light_source = 0;       // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
};

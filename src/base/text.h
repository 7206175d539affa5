// Text of files written by other programs: UTF-8 where the bytes are valid UTF-8, otherwise the
// Windows code page 1252 such files were often written in.
#pragma once

#include <QByteArrayView>
#include <QString>

// Every byte keeps a character: in 1252 mode the five bytes that code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number. A byte-order mark is
// not removed.
QString decode_text(QByteArrayView bytes);

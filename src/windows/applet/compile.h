// Compile: the fragment of the definition onto the clipboard, the files it names beside it.
#pragma once

#include "platform/layers.h"
#include "values/button_definition.h"
#include "values/flags.h"

#include <QString>

// The fragment made and put on the clipboard (clip_only becomes 1); the defaults it wrote into empty
// boxes are in `d`.
QString clip_html(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& defaultFolder);

// The Compile button: refuses a definition without both images, else clip_html and its message.
void compile(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& defaultFolder);

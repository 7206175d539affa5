// The fragment of a whole definition, with the copies that go with it.
#pragma once

#include "values/button_definition.h"

#include <QString>

namespace applet {

// Copies the class files and the two images into `defaultFolder`, writes "310", "60", "100" and "50"
// into an empty width, height, list width and list height of `d`, builds the fragment, then copies the
// sound. Copies that cannot be made are skipped without a word. Returns the fragment.
QString clip_html(ButtonDefinition& d, const QString& programFolder, const QString& defaultFolder);

}  // namespace applet

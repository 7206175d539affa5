/*
 * Makes no images here; a colour passes through unchanged, whatever the second argument.
 */
#include "shell/fmain.h"

void fMain::make_button_images() {}
std::int32_t fMain::lum_point(const std::int32_t& p, const qint16&) { return p; }

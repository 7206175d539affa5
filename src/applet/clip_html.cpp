#include "shell/fmain.h"

void fMain::clip_html() {}
QString fMain::path_to_html(const QString& path) { return path; }

/*
 * Path helpers with fixed answers: the existence tests say false, find_last gives 0, and the
 * string functions return their input or an empty string. wait_seconds returns at once.
 */
#include "shell/paths.h"

bool file_exists(const QString&) { return false; }
bool path_exists(const QString&) { return false; }
qint16 find_last(qint32, const QString&, const QString&) { return 0; }
QString file_name_of(const QString& p) { return p; }
QString drop_right(const QString& t, qint32) { return t; }
QString directory_of(const QString&) { return {}; }
QString file_extension(const QString&) { return {}; }
QString strip_extension(const QString& n) { return n; }
void wait_seconds(float) {}

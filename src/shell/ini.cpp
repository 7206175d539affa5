/*
 * Ini access at two levels: read_ini and write_ini add profile_path to their arguments and call
 * ini_read and ini_write. Reads give an empty string, ini_write reports false, and ini_set returns
 * its content unchanged.
 */
#include "shell/ini.h"

QString profile_path;
QString ini_read(const QString&, const QString&, const QString&) { return {}; }
bool ini_write(const QString&, const QString&, const QString&, const QString&) { return false; }
QByteArray ini_set(const QByteArray& c, const QString&, const QString&, const QString&) { return c; }
QString ini_get(const QByteArray&, const QString&, const QString&) { return {}; }
QString read_ini(const QString& s, const QString& k) { return ini_read(profile_path, s, k); }
// The result is dropped, so callers do not learn of a failed write.
void write_ini(const QString& s, const QString& k, const QString& v) { ini_write(profile_path, s, k, v); }

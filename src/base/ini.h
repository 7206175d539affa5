// INI access. The explicit-path functions do the work; read_ini/write_ini act on profile_path.
#pragma once

#include <QByteArray>
#include <QString>

// The file that read_ini and write_ini act on (the settings file, or the .zdr being opened or saved).
extern QString profile_path;

// Names are matched without regard to case and to blanks at their ends; the first of repeated
// sections or keys counts. Missing file, section or key, and an empty value: "". Never creates a file.
QString ini_read(const QString& path, const QString& section, const QString& key);

// Replaces an existing value in place, adds a new key at the end of its section and a new section at
// the end of the file; other lines keep their order and text. CR and LF in any argument become
// blanks. A failed write leaves the file as it was and reports nothing (the result is for tests).
bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value);

// The same rules on text in memory, for callers that build a whole file before writing it.
QByteArray ini_set(const QByteArray& content, const QString& section, const QString& key, const QString& value);
QString ini_get(const QByteArray& content, const QString& section, const QString& key);

QString read_ini(const QString& section, const QString& key);
void write_ini(const QString& section, const QString& key, const QString& value);

// Path and text helpers. Positions count from 1; 0 means "not found". The separator is "/", and
// "*" and "?" are ordinary characters of a name.
#pragma once

#include <QString>

bool file_exists(const QString& name);  // a file, not a folder
bool path_exists(const QString& path);  // a file or a folder
qint16 find_last(qint32 start, const QString& text, const QString& find);
QString file_name_of(const QString& path);
QString drop_right(const QString& text, qint32 count);
QString directory_of(const QString& path);
QString file_extension(const QString& name);   // after the last dot of the file name
QString strip_extension(const QString& name);  // before the first dot

// Waits on a monotonic clock without handling window events.
void wait_seconds(float seconds);

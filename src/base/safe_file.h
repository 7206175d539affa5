// Writes that must not lose a file: the new content goes to a temporary file in the target's folder,
// is flushed to the disk and only then renamed over the target. (QSaveFile is not enough here: on a
// full file system it can report success after a failed flush and leave an empty file.)
//
// A name that is a symbolic link is written through to its final target and stays a link; a
// replaced file keeps its permission bits; an existing read-only file is refused, never replaced.
// No temporary file is left behind when a write fails.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// False, with a reason in *error, when the file could not be written; the old file is then untouched.
bool write_file_atomically(const QString& path, const QByteArray& content, QString* error = nullptr);

// True for an existing file marked read-only: a replace by rename would go around that mark, so
// writers refuse it, also for a user whose rights would let the write through.
bool is_read_only_file(const QString& path);

// The whole content of a regular file. No value, and a reason in *error, for a missing file, a folder,
// a device or pipe (never opened, so it cannot block), an unreadable file, or one larger than maxBytes
// (-1: no limit).
std::optional<QByteArray> read_whole_file(const QString& path, qint64 maxBytes = -1, QString* error = nullptr);

// Copies a file the same way (the destination is replaced only by a complete copy).
bool copy_file_atomically(const QString& from, const QString& to, QString* error = nullptr);

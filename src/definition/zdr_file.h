// The .zdr button definition file: its entries in the order they are written, and reading one back.
#pragma once

#include "values/button_definition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Files larger than this are not read as a definition.
constexpr qint64 kMaxDefinitionFileSize = 16 * 1024 * 1024;

// The whole file's content, entries in writing order.
QByteArray zdr_content(const ButtonDefinition& d);

// The definition held by a file's content; no value when it names no known link type. Rows are read
// from "Link 0" up to the first empty one.
std::optional<ButtonDefinition> zdr_parse(const QByteArray& content);

// Reads the file whole. No value (and a reason in *error) for a missing, unreadable or oversized file.
std::optional<QByteArray> zdr_read_file(const QString& path, QString* error = nullptr);

// The file an image entry names: an absolute path as it is, anything else directly after the default
// directory (no separator is put between them).
QString zdr_image_file(const QString& stored, const QString& defaultDirectory);

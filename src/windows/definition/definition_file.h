// Open and Save of .zdr definition files.
#pragma once

#include "platform/common_dialog.h"
#include "values/button_definition.h"

#include <QImage>
#include <QStringList>
#include <optional>

class ImagingControl;

struct OpenedDefinition {
    QString path;
    ButtonDefinition definition;
    QImage up;  // null when there is none or it failed to load
    QImage down;
    QStringList failures;  // one message for each picture that failed, shown once all is in place
};

// Asks for a file and reads it. No value when the dialog was cancelled, or the file cannot be read or
// holds no definition (a message has said which). Relative picture paths are found in
// `defaultDirectory`; the pictures are loaded through the imaging control.
std::optional<OpenedDefinition> open_definition(Platform& platform, CommonDialog& dialog, ImagingControl& Imaging1,
                                                const QString& defaultDirectory);

// Asks for a name and writes the definition there. The path saved to; no value when cancelled or when
// the file could not be written (a message has named it and the reason).
std::optional<QString> save_definition(Platform& platform, CommonDialog& dialog, const ButtonDefinition& d);

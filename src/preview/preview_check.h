// What Preview checks before it makes a page.
#pragma once

#include <QString>
#include <optional>

struct PreviewRefusal {
    QString message;
    bool showOptions = false;  // the Options page is brought forward, where the browser is chosen
};

// Each failing check replaces the message of the one before: only the last one counts.
std::optional<PreviewRefusal> preview_check(int linkType, bool bothImages, int rowCount, bool browserExists);

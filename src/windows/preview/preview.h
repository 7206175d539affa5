// Preview: the fragment as a page in the default directory, shown by the default browser.
#pragma once

#include "platform/common_dialog.h"
#include "values/button_definition.h"
#include "values/flags.h"
#include "values/settings.h"

struct PreviewOutcome {
    bool showOptions = false;  // bring the Options page forward
};

// `browserBox` is the Default Browser box's text; `defaultDirectory` is the Default Directory box's,
// given back without a trailing "/" once a page is made. The defaults Compile writes are left in `d`.
PreviewOutcome preview(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& browserBox,
                       const SettingsFile& settings, QString& defaultDirectory);

// Makes the page and shows it with `browserfile`: through a running browser, or by starting one.
void preview_html(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& browserfile,
                  QString& defaultDirectory);

// The default browser's browse button: a chosen program is written to the settings at once.
std::optional<QString> default_browser(CommonDialog& dialog, const SettingsFile& settings);

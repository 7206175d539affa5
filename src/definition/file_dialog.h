// Setting up the main window's shared file dialog for one showing.
#pragma once

#include "platform/common_dialog.h"

namespace definition {

// The title is cleared because the wizard's saves leave theirs on the shared dialog.
inline void prepareDialog(CommonDialog& d, const QString& filter, int filterIndex, const QString& fileName)
{
    d.Filter = filter;
    d.FilterIndex = filterIndex;
    d.FileName = fileName;
    d.DialogTitle.clear();
    d.CancelError = true;
}

} // namespace definition

// The one file dialog control of the main window: its properties are set before each showing and
// kept afterwards, as the callers rely on (the second save of the wizard starts as the first left it).
#pragma once

#include "platform/layers.h"

// The filter of every dialog that picks a picture file.
inline const QString kPictureFilter = QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif");

class CommonDialog {
public:
    explicit CommonDialog(FileDialogs& dialogs) : dialogs_(dialogs) {}

    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QString DialogTitle;
    int Flags = 0;
    bool CancelError = true;

    // Sets up one showing: filter, the pair offered first, initial name, cancel as a failure. The title
    // is cleared because the wizard's saves leave theirs behind; flags are kept, as the control kept them.
    void prepare(const QString& filter, int filterIndex, const QString& fileName)
    {
        Filter = filter;
        FilterIndex = filterIndex;
        FileName = fileName;
        DialogTitle.clear();
        CancelError = true;
    }

    // False when cancelled. On acceptance FileName holds the chosen full path.
    bool ShowOpen() { return show(FileDialogRequest::Kind::Open); }
    bool ShowSave() { return show(FileDialogRequest::Kind::Save); }

private:
    bool show(FileDialogRequest::Kind kind)
    {
        FileDialogRequest r{kind, Filter, FilterIndex, FileName, DialogTitle, Flags};
        const auto answer = dialogs_.show(r);
        if (!answer)
            return false;
        FileName = answer->path;
        FilterIndex = answer->filterIndex;
        return true;
    }

    FileDialogs& dialogs_;
};

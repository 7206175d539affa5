// The help window: our own HTML help text in a browser window of its own.
#pragma once

#include <QTextBrowser>

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the file at its top; a file that cannot be read is named in the window's own message.
    void showFile(const QString& helpFile);
    bool showsFile() const { return showsFile_; }

private:
    bool showsFile_ = false;
};

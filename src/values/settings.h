// The program's settings as a value, and the settings file they live in. The file is read whole at
// start-up and written one key at a time, at each change; nothing is written at exit.
#pragma once

#include <QString>
#include <QStringList>

struct Settings {
    bool silence = false;       // [General] "Silence Tollek" = "Yes"
    bool showTooltips = false;  // [General] "Show Tooltips" = "Yes"
    QString defaultDirectory;   // [File Location] "Default Directory"
    QString defaultBrowser;     // [File Location] "Default Browser"
    QStringList browsers;       // [Browsers] " 1", " 2", ... up to the first empty entry
};

class SettingsFile {
public:
    explicit SettingsFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    // A missing or unreadable file gives the defaults.
    Settings load() const;

    // Each writes its key at once. A failed write is silent: the program goes on with the old file.
    void writeSilence(bool on) const;
    void writeShowTooltips(bool on) const;
    void writeDefaultDirectory(const QString& folder) const;
    void writeDefaultBrowser(const QString& program) const;
    // The browser as the file holds it now (Preview reads it back before starting it).
    QString readDefaultBrowser() const;

private:
    QString path_;
};

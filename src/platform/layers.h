// The layers that stand between the windows and the desktop: dialogs, message boxes, sound, clipboard,
// starting programs, DDE and help. Windows call these, never Qt's modal dialogs or SDL directly, so that
// tests can put a scripted stand-in in their place.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A file dialog request in the program's own terms.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString filter;       // "desc|pattern|desc|pattern"
    int filterIndex = 1;  // counted from 1
    QString fileName;     // initial name
    QString title;        // empty: the system's default title
    int flags = 0;        // 2: ask before overwriting an existing file
};

struct FileDialogAnswer {
    QString path;         // full path of the chosen file
    int filterIndex = 1;  // the filter in use when the user accepted
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // No value: the user cancelled.
    virtual std::optional<FileDialogAnswer> show(const FileDialogRequest& request) = 0;
};

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString title = QStringLiteral("Zandrelo");
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// Flags of play().
constexpr unsigned SND_ASYNC = 0x0001;      // return at once
constexpr unsigned SND_NODEFAULT = 0x0002;  // an unplayable file plays nothing
constexpr unsigned SND_NOSTOP = 0x0010;     // while a sound is sounding, play nothing

class Sound {
public:
    virtual ~Sound() = default;
    // Without SND_ASYNC: stops a playing sound, plays this one and returns when it has ended.
    // A missing or unreadable file, or no audio device: silence, and false.
    virtual bool play(const QString& file, unsigned flags) = 0;
    virtual bool isPlaying() const = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program with exactly these arguments (no shell) and does not wait. False: not started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

// A DDE client conversation: one open at a time.
class DdeClient {
public:
    virtual ~DdeClient() = default;
    virtual bool open(const QString& service, const QString& topic) = 0;
    // The reply in text form; no value when the request failed or nothing is open.
    virtual std::optional<QString> request(const QString& item) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    // Opens the help file at its first topic.
    virtual void showContents(const QString& helpFile) = 0;
};

// Everything a window needs from the desktop, handed in by the start-up (or by a test).
struct Platform {
    FileDialogs& dialogs;
    MessageBoxes& messages;
    Sound& sound;
    Clipboard& clipboard;
    ProgramStarter& starter;
    DdeClient& dde;
    Help& help;
    QString programFolder;  // without a trailing "/"

    // A file in the program's folder (sounds, the help file, the class files, the settings).
    QString file(const QString& name) const { return programFolder + QLatin1Char('/') + name; }
    QString helpFile() const { return file(QStringLiteral("zandrelo.hlp")); }
    QString settingsFile() const { return file(QStringLiteral("zandrelo.ini")); }
};

// A message box with the program's title and one OK button.
inline void MsgBox(const Platform& platform, const QString& text)
{
    platform.messages.show(MessageRequest{text});
}

// Scripted stand-ins for the platform layers, and a Platform that uses them with a temporary
// program folder. Each records what the program asked of it.
#pragma once

#include "platform/layers.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

// Plays the user's part without opening a dialog: a test queues its answers first, and each show()
// takes one from the front.
class ScriptedFileDialogs final : public FileDialogs {
public:
    // Each answer is a path, or std::nullopt for Cancel. With no answer left: Cancel.
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogRequest> requests;
    void answer(const QString& path) { answers.emplace_back(path); }
    void cancel() { answers.emplace_back(std::nullopt); }
    std::optional<FileDialogAnswer> show(const FileDialogRequest& request) override
    {
        // Logged before an answer is looked for, so cancelled showings are recorded too.
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        // Both values are taken out before pop_front(), which destroys the entry they come from.
        const bool cancelled = !answers.front().has_value();
        const QString path = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled)
            return std::nullopt;
        // The filter index goes back as it came: the scripted user never changes the filter.
        return FileDialogAnswer{path, request.filterIndex};
    }
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    std::vector<MessageRequest> shown;
    std::deque<MsgAnswer> answers;  // for Yes/No questions; default: the default button
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : shown)
            t << m.text;
        return t;
    }
    MsgAnswer show(const MessageRequest& request) override
    {
        shown.push_back(request);
        // A plain message is answered at once and leaves the queue alone, so a test queues answers
        // for its questions only.
        if (request.buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        if (answers.empty())
            return request.defaultButton;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class RecordingSound final : public Sound {
public:
    struct Play {
        QString file;
        unsigned flags;
    };
    std::vector<Play> plays;
    bool playing = false;  // what isPlaying() answers
    bool play(const QString& file, unsigned flags) override
    {
        // A refused play is not recorded, so plays holds only what would have sounded. Nothing in
        // this class sets playing; a test does, to pretend that a sound is running.
        if ((flags & SND_NOSTOP) && playing)
            return false;
        plays.push_back({file, flags});
        return true;
    }
    bool isPlaying() const override { return playing; }
};

class MemoryClipboard final : public Clipboard {
public:
    QString content;
    // Counted apart from the content, so a test can tell clearing and refilling from simply
    // overwriting.
    int clears = 0;
    void clear() override
    {
        content.clear();
        ++clears;
    }
    void setText(const QString& text) override { content = text; }
    QString text() const override { return content; }
};

class RecordingStarter final : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    // With false the start is still recorded but reported as failed.
    bool succeed = true;
    bool start(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return succeed;
    }
};

// A DDE server of the test: records every conversation and answers requests from a table.
class ScriptedDde final : public DdeClient {
public:
    struct Conversation {
        QString service;
        QString topic;
        QStringList items;
        bool closed = false;
    };
    std::vector<Conversation> conversations;
    // By default every conversation is refused, as if no server were running. A test puts in its
    // own function to let some through.
    std::function<bool(const QString& service, const QString& topic)> accept = [](const QString&, const QString&) {
        return false;
    };
    std::function<std::optional<QString>(const QString& topic, const QString& item)> reply =
        [](const QString&, const QString&) { return std::optional<QString>(); };
    int closes = 0;

    bool open(const QString& service, const QString& topic) override
    {
        if (!accept(service, topic))
            return false;
        // The newest conversation is at the back, and that is the one request() and close() work
        // on. A refused open() returns earlier and leaves no entry.
        conversations.push_back({service, topic, {}, false});
        open_ = true;
        return true;
    }
    std::optional<QString> request(const QString& item) override
    {
        if (!open_)
            return std::nullopt;
        // The item is noted before the reply is looked up, so items without an answer are listed
        // as well.
        conversations.back().items << item;
        return reply(conversations.back().topic, item);
    }
    void close() override
    {
        // Counts every call, even with nothing open, whereas closed is set only on a conversation
        // that was still open.
        ++closes;
        if (open_)
            conversations.back().closed = true;
        open_ = false;
    }
    bool isOpen() const override { return open_; }

private:
    bool open_ = false;
};

class RecordingHelp final : public Help {
public:
    QStringList opened;
    void showContents(const QString& helpFile) override { opened << helpFile; }
};

// A whole set of stand-ins with a fresh program folder.
struct TestPlatform {
    // The folder and its contents are removed when this object is destroyed.
    QTemporaryDir folder;
    ScriptedFileDialogs dialogs;
    RecordingMessageBoxes messages;
    RecordingSound sound;
    MemoryClipboard clipboard;
    RecordingStarter starter;
    ScriptedDde dde;
    RecordingHelp help;
    // Has to stay below the other data members: they are initialised in the order of declaration,
    // and this initialiser uses every one of them.
    Platform platform{dialogs, messages, sound, clipboard, starter, dde, help, folder.path()};
    // Only joins the name to the folder; no file is created.
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
};

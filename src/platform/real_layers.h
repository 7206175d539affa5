// The real layers: Qt dialogs, SDL2 sound, the system clipboard, QProcess, no DDE, a help window.
#pragma once

#include "platform/layers.h"

#include <memory>

// "desc|pattern|desc|pattern" as the dialog's name filters: each shows its description and filters
// on its pattern (";" separates patterns, "*.*" means every file).
QStringList nameFiltersOf(const QString& filter);

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<FileDialogAnswer> show(const FileDialogRequest& request) override;

private:
    QString lastFolder_;  // the next dialog opens where the last one was accepted
};

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const MessageRequest& request) override;
};

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

class ProcessStarter final : public ProgramStarter {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};

// This desktop has no DDE servers: every conversation fails to open.
class NoDdeClient final : public DdeClient {
public:
    bool open(const QString& service, const QString& topic) override;
    std::optional<QString> request(const QString& item) override;
    void close() override;
    bool isOpen() const override;
};

class HelpWindow;
class HelpViewer final : public Help {
public:
    HelpViewer();
    ~HelpViewer() override;
    void showContents(const QString& helpFile) override;
    HelpWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<HelpWindow> window_;
};

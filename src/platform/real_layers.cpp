#include "platform/real_layers.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTextBrowser>

class HelpWindow : public QTextBrowser {};

std::optional<FileDialogAnswer> QtFileDialogs::show(const FileDialogRequest&) { return std::nullopt; }
MsgAnswer QtMessageBoxes::show(const MessageRequest&) { return MsgAnswer::Ok; }
void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }
void QtClipboard::setText(const QString& t) { QGuiApplication::clipboard()->setText(t); }
QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }
bool ProcessStarter::start(const QString& program, const QStringList& args) { return QProcess::startDetached(program, args); }
bool NoDdeClient::open(const QString&, const QString&) { return false; }
std::optional<QString> NoDdeClient::request(const QString&) { return std::nullopt; }
void NoDdeClient::close() {}
bool NoDdeClient::isOpen() const { return false; }
HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;
void HelpViewer::showContents(const QString&) {}

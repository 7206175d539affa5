/*
 * Carries out the program's desktop requests with Qt. A file request is turned into a Qt file
 * dialog, with its filter string rewritten by nameFiltersOf, and the answer goes back in the
 * program's own terms; the folder of an accepted file is remembered for the next dialog. Message
 * boxes, clipboard and program starts are thin translations, while DDE refuses everything. Help
 * goes through HelpViewer, which keeps one HelpWindow and has it load the file before it is shown.
 */
#include "platform/real_layers.h"

#include "platform/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>

// ---- file dialogs ----

QStringList nameFiltersOf(const QString& filter)
{
    // Items are read in pairs: "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and "All
    // (*)".
    QStringList result;
    const QStringList items = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < items.size(); i += 2) {
        const QString description = items[i];
        // A closing "|" leaves one empty item at the end, which must not become an entry. An empty
        // filter string ends here too and gives an empty list.
        if (description.isEmpty() && i + 1 >= items.size())
            break;
        const QString pattern = i + 1 < items.size() ? items[i + 1] : QString();
        QStringList patterns;
        for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            // Qt would match "*.*" only against names with a dot, so it becomes "*".
            patterns << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // The dialog hides the part in brackets and filters on it, so the description shows as given.
        result << description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

namespace {

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

std::optional<FileDialogAnswer> QtFileDialogs::show(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The callers check for themselves whether the chosen file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is a negative one: it is switched off, and Qt asks before overwriting, only for a
    // save with bit 2 in its flags.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && (request.flags & 2)));

    const QStringList filters = nameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1 and is forced into range: with two filters, 0 selects the first
        // and 5 the second.
        const int index = std::clamp(request.filterIndex, 1, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }

    // Set before the file name is looked at, so that a folder given there takes precedence.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        dialog.setDirectory(lastFolder_);
    const QFileInfo initial(request.fileName);
    if (!request.fileName.isEmpty()) {
        // A bare name would resolve to the current directory and displace the remembered folder,
        // hence the test for a slash.
        if (request.fileName.contains(QLatin1Char('/')) && initial.dir().exists())
            dialog.setDirectory(initial.absolutePath());
        // A wildcard name only narrows the list, which the chosen filter does already; it is no name.
        if (!hasWildcard(initial.fileName()))
            dialog.selectFile(initial.fileName());
    }

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    FileDialogAnswer answer;
    answer.path = QFileInfo(files.first()).absoluteFilePath();
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    // Back to counting from 1; if the selected filter is not in the list, the caller's index is
    // returned unchanged.
    answer.filterIndex = chosen >= 0 ? int(chosen) + 1 : request.filterIndex;
    lastFolder_ = QFileInfo(answer.path).absolutePath();
    return answer;
}

// ---- message boxes ----

MsgAnswer QtMessageBoxes::show(const MessageRequest& request)
{
    const bool yesNo = request.buttons == MsgButtons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text,
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, QApplication::activeWindow());
    if (yesNo) {
        // Yes is the default unless No is asked for, so a request that leaves defaultButton at Ok
        // gets Yes.
        box.setDefaultButton(request.defaultButton == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        // Escape or closing the box counts as No.
        box.setEscapeButton(QMessageBox::No);
    }
    const int result = box.exec();
    if (!yesNo)
        return MsgAnswer::Ok;
    return result == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

// ---- clipboard, programs, DDE ----

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}
void QtClipboard::setText(const QString& t)
{
    QGuiApplication::clipboard()->setText(t);
}
QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

bool ProcessStarter::start(const QString& program, const QStringList& args)
{
    // The started program runs on after this one ends; the result tells only whether it could be
    // started.
    return QProcess::startDetached(program, args);
}

bool NoDdeClient::open(const QString&, const QString&)
{
    return false;
}
std::optional<QString> NoDdeClient::request(const QString&)
{
    return std::nullopt;
}
void NoDdeClient::close() {}
bool NoDdeClient::isOpen() const
{
    return false;
}

// ---- help ----

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Zandrelo Help"));
    resize(640, 520);
}

void HelpWindow::showFile(const QString& helpFile)
{
    QFile file(helpFile);
    const QFileInfo info(helpFile);
    QString reason;
    if (!info.isFile())
        reason = QStringLiteral("The file does not exist.");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty()) {
        showsFile_ = false;
        clearHistory();
        // Path and reason are escaped so that characters such as "<" show as text. Both go into
        // one arg call, so a "%2" within the path is not replaced.
        setHtml(QStringLiteral("<h3>Help is not available</h3><p>The help file <b>%1</b> cannot be opened.</p>"
                               "<p>%2</p>")
                    .arg(helpFile.toHtmlEscaped(), reason.toHtmlEscaped()));
        return;
    }
    // It was opened only to learn whether it can be read; the browser loads the file itself from
    // the URL.
    file.close();
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    showsFile_ = true;
    // Opened again, the file is read again: it may have changed since.
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
    verticalScrollBar()->setValue(0);
}

HelpViewer::HelpViewer() = default;
// Defined here, where HelpWindow is a complete type, because unique_ptr needs that to delete it.
HelpViewer::~HelpViewer() = default;

void HelpViewer::showContents(const QString& helpFile)
{
    // Created at the first request and then reused. It has no parent, so window_ is its sole
    // owner.
    if (!window_)
        window_ = std::make_unique<HelpWindow>();
    window_->showFile(helpFile);
    window_->show();
    // A window already open behind others is not brought forward by show alone.
    window_->raise();
    window_->activateWindow();
}

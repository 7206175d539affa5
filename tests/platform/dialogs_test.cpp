/*
 * Checks the dialog layer at two levels: CommonDialog against scripted answers, and the Qt file
 * dialogs, message boxes and help viewer against real widgets. The Qt dialogs hold their caller
 * inside show() until they close, so a test arms whenShown() first. Its timer then fires in the
 * dialog's own event loop, where the callback reads the widgets and ends the dialog. What it saw
 * is kept in locals and checked after show() returns. The help window does not block and is driven
 * directly.
 */
#include "platform/common_dialog.h"
#include "platform/help_window.h"
#include "platform/real_layers.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <class T>
void whenShown(std::function<void(T*)> act)
{
    // The dialog does not exist yet when this is called, hence the polling. The timer has to be
    // running before the blocking call, since nothing after that call runs until the dialog
    // closes.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                // Stopped before act runs, because act may let events through and a further tick
                // would call it again. The timer is deleted later, not here, as this lambda is
                // running from its signal.
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
        }
    });
    timer->start();
}

}  // namespace

TEST(CommonDialog, KeepsTheChosenPathAndFilter)
{
    ScriptedFileDialogs script;
    CommonDialog dlg(script);
    // Descriptions and patterns alternate between the bars. FilterIndex counts the pairs from 1,
    // so 2 is the GIF pair.
    dlg.Filter = QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif");
    dlg.FilterIndex = 2;
    dlg.FileName = QStringLiteral("*.gif");
    dlg.DialogTitle = QStringLiteral("Zandrelo - Save created up image");

    // The answer is queued before the call, because the scripted dialog takes it inside
    // ShowSave().
    script.answer(QStringLiteral("/tmp/up.gif"));
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/up.gif"));
    ASSERT_EQ(script.requests.size(), 1u);
    EXPECT_EQ(script.requests[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(script.requests[0].fileName, QStringLiteral("*.gif"));
    EXPECT_EQ(script.requests[0].filterIndex, 2);
    EXPECT_EQ(script.requests[0].title, dlg.DialogTitle);

    // The next showing starts as this one left it; a cancel changes nothing.
    script.cancel();
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(script.requests[1].fileName, QStringLiteral("/tmp/up.gif"));
    EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/up.gif"));
}

TEST(QtFileDialogs, FilterTextBecomesNameFilters)
{
    // Each pair becomes one Qt name filter, with the pattern in brackets added at the end even
    // when the description already has some. A pattern without its dot stays as written,
    // semicolons become spaces, and *.* becomes *. A description without a pattern gets *, and
    // empty text gives an empty list.
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif",
         {QStringLiteral("JPG files (*.jpg) (*jpg)"), QStringLiteral("GIF files (*.gif) (*.gif)")}},
        {"HTML files (*.htm)|*.htm|All files (*.htm)|*.*",
         {QStringLiteral("HTML files (*.htm) (*.htm)"), QStringLiteral("All files (*.htm) (*)")}},
        {"Pictures|*.jpg;*.gif", {QStringLiteral("Pictures (*.jpg *.gif)")}},
        {"Programs (*)|*", {QStringLiteral("Programs (*) (*)")}},
        {"Odd", {QStringLiteral("Odd (*)")}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameFiltersOf(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

TEST(QtFileDialogs, OpenAcceptsATypedNameAndReportsTheFilter)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    FileDialogRequest r;
    r.kind = FileDialogRequest::Kind::Open;
    r.filter = QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif");
    r.filterIndex = 2;
    r.fileName = dir.filePath(QStringLiteral("*.gif"));
    QString shownFilter;
    QString shownName;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        // These are the object names inside Qt's own widget dialog; a native dialog would have no
        // such children. A missing name box reads as "?", which cannot pass for the empty text
        // expected below.
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        shownFilter = combo ? combo->currentText() : QString();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        shownName = name ? name->text() : QStringLiteral("?");
        if (name)
            name->setText(QStringLiteral("new.gif"));
        // accept() is protected in QFileDialog but public in QDialog. The cast lets the call
        // compile, and being virtual it still runs the file dialog's version.
        static_cast<QDialog*>(d)->accept();  // as the Open button does
    });
    const auto answer = dialogs.show(r);
    ASSERT_TRUE(answer.has_value());
    // The typed name had no folder, so it is completed with the folder that came in r.fileName.
    EXPECT_EQ(answer->path, dir.filePath(QStringLiteral("new.gif")));
    EXPECT_EQ(answer->filterIndex, 2);
    EXPECT_EQ(shownFilter, QStringLiteral("GIF files (*.gif)"));
    EXPECT_EQ(shownName, QString());  // a wildcard is no name

    // Cancel is no answer.
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.show(r).has_value());
}

TEST(QtMessageBoxes, YesNoWithItsDefaultAndNoIcon)
{
    QtMessageBoxes boxes;
    // The starting values are ones the checks below reject, so a callback that never ran cannot
    // pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString title;
    bool defaultIsNo = false;
    whenShown<QMessageBox>([&](QMessageBox* b) {
        icon = b->icon();
        title = b->windowTitle();
        defaultIsNo = b->defaultButton() == b->button(QMessageBox::No);
        // Yes is clicked while No is the default, so the answer must come from the click.
        b->button(QMessageBox::Yes)->click();
    });
    const MsgAnswer a =
        boxes.show({QStringLiteral("Overwrite?"), QStringLiteral("Zandrelo"), MsgButtons::YesNo, MsgAnswer::No});
    EXPECT_EQ(a, MsgAnswer::Yes);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(title, QStringLiteral("Zandrelo"));
    EXPECT_TRUE(defaultIsNo);
}

TEST(HelpViewer, ShowsTheFileOrSaysWhichOneIsMissing)
{
    QTemporaryDir dir;
    HelpViewer help;
    const QString missing = dir.filePath(QStringLiteral("zandrelo.hlp"));
    help.showContents(missing);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_FALSE(help.window()->showsFile());
    EXPECT_TRUE(help.window()->toPlainText().contains(missing));

    // The same path is now filled and shown again: the viewer has to look at the disk anew, not
    // remember the first miss.
    QFile f(missing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Contents</h1><p>Making a button</p></body></html>");
    // Closing flushes the buffered text; until then the viewer could read a file that is still
    // empty.
    f.close();
    help.showContents(missing);
    EXPECT_TRUE(help.window()->showsFile());
    EXPECT_TRUE(help.window()->toPlainText().contains(QStringLiteral("Making a button")));
    help.window()->close();
}

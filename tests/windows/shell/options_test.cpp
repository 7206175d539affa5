/*
 * Checks that the options page saves each setting at the right moment and that its two browse
 * buttons keep the right part of the chosen path. Changes are made through the widgets and then
 * read back from the settings file, either by key or as raw bytes. The check boxes and the browser
 * box write on change, while the directory box writes when it loses focus. The browse buttons
 * share one common dialog with the wizard, so what the wizard left in it must not show up here.
 */
#include "windows/shell/shell_fixture.h"

#include "windows/shell/animated_character.h"
#include "windows/shell/options_page.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

using Options = ShellTest;

TEST_F(Options, SilenceSwitchesOnlyTheTeasingTimer)
{
    OptionsPage& o = *w->optionsPage;
    // Started by hand so that a switch stopping both timers would be noticed.
    w->character->Timer3->start();
    o.Check1->setChecked(true);
    EXPECT_EQ(stored("General", "Silence Tollek"), QStringLiteral("Yes"));
    EXPECT_FALSE(w->character->Timer2->isActive());
    EXPECT_TRUE(w->character->Timer3->isActive());
    o.Check1->setChecked(false);
    EXPECT_EQ(stored("General", "Silence Tollek"), QStringLiteral("No"));
    EXPECT_TRUE(w->character->Timer2->isActive());
    EXPECT_TRUE(w->character->Timer3->isActive());

    o.Check2->setChecked(true);
    EXPECT_EQ(stored("General", "Show Tooltips"), QStringLiteral("Yes"));
    o.Check2->setChecked(false);
    EXPECT_EQ(stored("General", "Show Tooltips"), QStringLiteral("No"));
}

TEST_F(Options, TypedBrowserIsWrittenAtEveryKeyAndDirectoryOnLeaving)
{
    OptionsPage& o = *w->optionsPage;
    QTest::keyClicks(o.Text8, QStringLiteral("/a/b"));
    // No focus change is sent before this check, so the value was written by the typing itself.
    EXPECT_EQ(stored("File Location", "Default Browser"), QStringLiteral("/a/b"));

    o.Text7->setText(QStringLiteral("/web/"));
    // Setting the text alone stores nothing yet; the value arrives with the focus event below.
    EXPECT_EQ(stored("File Location", "Default Directory"), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent straight to the box, so the test does not depend on the window being
    // active.
    QCoreApplication::sendEvent(o.Text7, &out);
    EXPECT_EQ(stored("File Location", "Default Directory"), QStringLiteral("/web/"));

    // An emptied box is stored as an empty value, not dropped.
    o.Text7->clear();
    QCoreApplication::sendEvent(o.Text7, &out);
    // The raw bytes are searched because stored() gives an empty string both for a missing key and
    // for an empty value.
    EXPECT_TRUE(settingsBytes().contains("Default Directory="));
    EXPECT_EQ(stored("File Location", "Default Directory"), QString());
}

TEST_F(Options, EveryWriteLandsInTheSettingsFileAfterAnOpen)
{
    OptionsPage& o = *w->optionsPage;
    const QString zdr = t.path(QStringLiteral("button.zdr"));
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Check1", [&] { o.Check1->toggle(); }},
        {"Check2", [&] { o.Check2->toggle(); }},
        {"Text7",
         [&] {
             // Leaving the box writes the file even when this action has not changed the text.
             QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
             QCoreApplication::sendEvent(o.Text7, &out);
         }},
        {"Text8", [&] { o.Text8->setText(QStringLiteral("/opt/b")); }},
        {"SSCommand12",
         [&] {
             t.dialogs.answer(QStringLiteral("/srv/ignoreme.txt"));
             o.SSCommand12->click();
         }},
        {"SSCommand11",
         [&] {
             t.dialogs.answer(QStringLiteral("/opt/browser"));
             o.SSCommand11->click();
         }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        // The file is removed before every action, so its presence afterwards proves that this
        // action wrote it and not an earlier one.
        QFile::remove(settings());
        act();
        EXPECT_TRUE(QFile::exists(settings()));
        EXPECT_FALSE(QFile::exists(zdr));
    }
}

TEST_F(Options, FolderBrowseKeepsTheChosenFolder)
{
    OptionsPage& o = *w->optionsPage;
    w->CommonDialog1.DialogTitle = QStringLiteral("Zandrelo - Save created down image");  // left by the wizard
    // The folder is everything before the last slash, so /web/ignoreme.txt gives /web. In the root
    // nothing would be left, so the slash itself is kept. The file name is dropped whatever it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/ignoreme.txt", "/"},
        {"/web/ignoreme.txt", "/web"},
        {"/home/me/site/page.htm", "/home/me/site"},
    };
    for (const auto& [chosen, folder] : cases) {
        SCOPED_TRACE(chosen);
        t.dialogs.answer(QString::fromLatin1(chosen));
        o.SSCommand12->click();
        EXPECT_EQ(o.Text7->text(), QString::fromLatin1(folder));
        // The folder is stored at once, without waiting for the box to lose focus.
        EXPECT_EQ(stored("File Location", "Default Directory"), QString::fromLatin1(folder));
    }
    ASSERT_FALSE(t.dialogs.requests.empty());
    const FileDialogRequest& r = t.dialogs.requests.back();
    EXPECT_EQ(r.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(r.filter, QStringLiteral("HTML files (*.htm)|*.htm"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, QStringLiteral("ignoreme.txt"));
    // The title left in the shared dialog must have been emptied before the dialog was shown.
    EXPECT_EQ(r.title, QString());
}

TEST_F(Options, CancelledBrowsesChangeNothing)
{
    OptionsPage& o = *w->optionsPage;
    o.Text7->setText(QStringLiteral("/kept"));
    o.Text8->setText(QStringLiteral("/usr/bin/kept"));
    // Taken after both texts are set, because setting Text8 already writes to the file.
    const QByteArray before = settingsBytes();
    const QString zdr = t.path(QStringLiteral("button.zdr"));
    for (PictureButton* browse : {o.SSCommand12, o.SSCommand11}) {
        t.dialogs.cancel();
        browse->click();
    }
    // Two requests prove that both buttons opened their dialog, so the unchanged state comes from
    // the cancel and not from a click that did nothing.
    EXPECT_EQ(t.dialogs.requests.size(), 2u);
    EXPECT_EQ(o.Text7->text(), QStringLiteral("/kept"));
    EXPECT_EQ(o.Text8->text(), QStringLiteral("/usr/bin/kept"));
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(Options, DefaultBrowserStoresTheChosenProgram)
{
    w->CommonDialog1.DialogTitle = QStringLiteral("Zandrelo - Save created up image");
    t.dialogs.answer(QStringLiteral("/usr/bin/no such browser"));
    w->optionsPage->SSCommand11_Click();
    // The whole path is kept, spaces included, unlike the folder browse, which cuts off the file
    // name.
    EXPECT_EQ(w->optionsPage->Text8->text(), QStringLiteral("/usr/bin/no such browser"));
    EXPECT_EQ(stored("File Location", "Default Browser"), QStringLiteral("/usr/bin/no such browser"));
    ASSERT_EQ(t.dialogs.requests.size(), 1u);
    EXPECT_EQ(t.dialogs.requests[0].filter, QStringLiteral("Programs (*)|*"));
    EXPECT_EQ(t.dialogs.requests[0].filterIndex, 1);
    EXPECT_EQ(t.dialogs.requests[0].fileName, QString());
    EXPECT_EQ(t.dialogs.requests[0].title, QString());
}

/*
 * Runs the button's page through a real child process: a small shell script stands in for the
 * browser and records its arguments next to itself. Blanks in both folder names would show up as
 * extra arguments if the command were split.
 */
#include "base/ini.h"
#include "platform/real_layers.h"
#include "windows/shell/button_fixture.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

// The real starter hands the page to the browser as one argument, blanks and all, with no shell.
TEST(BrowserStart, TheBrowserGetsExactlyThePagePath)
{
    ProcessStarter starter;
    ButtonFixture f(&starter);
    QDir(f.files.path()).mkpath(QStringLiteral("my site"));
    const QString site = f.files.path() + QStringLiteral("/my site");
    // The closing slash must not be doubled in the path that the browser gets.
    f.w->optionsPage->Text7->setText(site + QLatin1Char('/'));

    QDir(f.files.path()).mkpath(QStringLiteral("a browser"));
    const QString browser = f.files.path() + QStringLiteral("/a browser/view.sh");
    const QString record = f.files.path() + QStringLiteral("/a browser/args");
    // Writes the argument count, then one argument a line. The record is renamed into place when
    // complete, so the wait below cannot see half of it.
    writeFile(browser, "#!/bin/sh\n"
                       "dir=$(dirname \"$0\")\n"
                       "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$dir/args.tmp\"\n"
                       "mv \"$dir/args.tmp\" \"$dir/args\"\n");
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    f.w->optionsPage->Text8->setText(browser);
    ini_write(f.w->platform.settingsFile(), QStringLiteral("File Location"), QStringLiteral("Default Browser"),
              browser);

    f.w->SSCommand1_Click();
    ASSERT_TRUE(f.t.messages.shown.empty()) << f.t.messages.texts().join(QLatin1Char('|')).toStdString();

    // The script runs on its own, so the test polls for up to ten seconds. If the record never
    // comes, the comparison below fails.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(readFile(record), "1\n" + QFile::encodeName(site + QStringLiteral("/~zand.htm")) + "\n");
    EXPECT_TRUE(readFile(site + QStringLiteral("/~zand.htm")).startsWith("<APPLET CODE=\"button\""));
}

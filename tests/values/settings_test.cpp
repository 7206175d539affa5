/*
 * Checks how a settings file is read into a Settings value and how single values are written back.
 * Tests that need a file write its raw bytes into a temporary folder of their own. The write test
 * also compares the file byte for byte, since a load alone would not show that line ends and
 * untouched lines were kept.
 */
#include "values/settings.h"

#include "support/files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsLoad : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so dir has to stay declared before it. No file exists there until a test
    // writes one.
    QString path = dir.filePath(QStringLiteral("zandrelo.ini"));
};

}  // namespace

TEST_F(SettingsLoad, MissingFileGivesTheDefaults)
{
    const Settings s = SettingsFile(path).load();
    EXPECT_FALSE(s.silence);
    EXPECT_FALSE(s.showTooltips);
    EXPECT_TRUE(s.defaultDirectory.isEmpty());
    EXPECT_TRUE(s.browsers.isEmpty());
}

TEST_F(SettingsLoad, ReadsFilesOfOtherEditors)
{
    // A byte-order mark before the first section, quoted values, and bytes in Windows-1252.
    writeFile(path, "\xEF\xBB\xBF[General]\r\n"
                    "Silence Tollek = \"Yes\"\r\n"
                    "Show Tooltips=Yes\r\n"
                    "[File Location]\r\n"
                    "Default Directory=\"/home/me/My Site/ \"\r\n"
                    "Default Browser=/opt/caf\xE9/browser\r\n"
                    "[Browsers]\r\n"
                    "1=/usr/bin/first\r\n"
                    " 2 = \" spaced \"\r\n"
                    "4=/after/the/gap\r\n");
    const Settings s = SettingsFile(path).load();
    EXPECT_TRUE(s.silence);
    EXPECT_TRUE(s.showTooltips);
    EXPECT_EQ(s.defaultDirectory, QStringLiteral("/home/me/My Site/ "));
    EXPECT_EQ(s.defaultBrowser, QStringLiteral("/opt/caf\u00e9/browser"));
    // The list ends at the first missing number: 1 and 2 are taken, 3 is absent, so 4 is dropped.
    EXPECT_EQ(s.browsers, (QStringList{QStringLiteral("/usr/bin/first"), QStringLiteral(" spaced ")}));
}

TEST_F(SettingsLoad, ReadsALongBrowserListWhole)
{
    constexpr int kEntries = 100000;
    QByteArray content = "[Browsers]\n";
    for (int i = 1; i <= kEntries; ++i)
        content += QByteArray::number(i) + "=/usr/bin/b" + QByteArray::number(i) + '\n';
    writeFile(path, content);
    const QStringList browsers = SettingsFile(path).load().browsers;
    // Stops the test on a wrong size, because first() and last() need a list that is not empty.
    ASSERT_EQ(browsers.size(), kEntries);
    EXPECT_EQ(browsers.first(), QStringLiteral("/usr/bin/b1"));
    EXPECT_EQ(browsers.last(), QStringLiteral("/usr/bin/b100000"));
}

TEST_F(SettingsLoad, WritesKeepWhatTheyDoNotChange)
{
    writeFile(path, "\xEF\xBB\xBF[General]\r\nShow Tooltips=Yes\r\n[File Location]\r\nDefault Browser=/b\r\n");
    const SettingsFile file(path);
    file.writeSilence(true);
    file.writeDefaultDirectory(QStringLiteral(" /web "));
    // A new key goes to the end of its own section, before the next header. Outer blanks put the
    // value in quotes, so the load below gets them back.
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBF[General]\r\nShow Tooltips=Yes\r\nSilence Tollek=Yes\r\n"
                                         "[File Location]\r\nDefault Browser=/b\r\nDefault Directory=\" /web \"\r\n"));
    const Settings s = file.load();
    EXPECT_TRUE(s.silence);
    EXPECT_EQ(s.defaultDirectory, QStringLiteral(" /web "));
    EXPECT_EQ(file.readDefaultBrowser(), QStringLiteral("/b"));
}

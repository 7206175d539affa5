/*
 * Follows a preview from the click to the browser: the requirements are checked, the page is
 * written into the web folder, a running browser is asked to show it, and the program is started
 * if none answers. Every test builds its own fixture, with a complete button and a known browser,
 * and then takes away or changes one part. The results are read from the recorded messages,
 * conversations and program starts and from the files on disk. A failure at one step must keep the
 * later steps from happening.
 */
#include "base/ini.h"
#include "windows/shell/button_fixture.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const QString kNoImages = QStringLiteral("Both up and down images are required.");
const QString kNoRows = QStringLiteral("At least one URL is required on the first row of links.");
const QString kNoBrowser = QStringLiteral("Browser does not exist. Select a default browser in the options.");

// The fixture's button, and a browser known to the Options page and to the settings file.
struct PreviewFixture : ButtonFixture {
    // The name has two dots so that the tests can tell which part of it becomes the service name.
    QString browser = files.path() + QStringLiteral("/My.Browser.bin");

    PreviewFixture()
    {
        writeFile(browser, "#!/bin/sh\n");
        w->optionsPage->Text8->setText(browser);
        // The preview needs the key in the settings file as well as the path in the box; without
        // the key it stops even though the box is filled.
        ini_write(w->platform.settingsFile(), QStringLiteral("File Location"), QStringLiteral("Default Browser"),
                  browser);
        // Starts on tab 0, so that tab 3 at the end can only come from the click.
        w->SSTab1->setCurrentIndex(0);
    }
    QString page() const { return web(QStringLiteral("~zand.htm")); }
};

}  // namespace

struct CheckCase {
    const char* name;
    bool up, down, rows, browser;
    int linkType;
    QString message;
    // The tab expected after the click: 3 for a browser message, otherwise the 0 set by the
    // fixture.
    int tab;
};

// Makes a failing case print its name instead of the bytes of the struct. GoogleTest finds it by
// argument-dependent lookup, so it has to stay in the namespace of CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class PreviewChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PreviewChecks, OnlyTheLastFailingCheckIsShown)
{
    const CheckCase& c = GetParam();
    PreviewFixture f;
    f.setLinkType(c.linkType);
    // The flags are set directly, so no picture has to be loaded or removed for a case.
    f.w->flags.image10set = c.up;
    f.w->flags.image11set = c.down;
    if (!c.rows)
        f.w->linksPage->clearRows();
    if (!c.browser)
        f.w->optionsPage->Text8->setText(QString());
    // Set to 1 first, so that the 0 expected below shows that a failed check resets it. A
    // successful preview leaves 1.
    f.w->flags.clip_only = 1;

    f.w->SSCommand1_Click();

    EXPECT_EQ(f.t.messages.texts(), QStringList{c.message});
    EXPECT_EQ(f.w->SSTab1->currentIndex(), c.tab);
    EXPECT_EQ(f.w->flags.clip_only, 0);
    EXPECT_TRUE(f.t.starter.starts.empty());
    EXPECT_TRUE(f.t.dde.conversations.empty());
    EXPECT_FALSE(QFile::exists(f.page()));
}

// The cases fix the order of precedence: a missing browser hides missing rows, and missing rows
// hide missing images. With all three missing, only the browser message appears. One picture out
// of two is not enough for link type 0 or 1.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewChecks,
                         ::testing::Values(CheckCase{"nothing", false, false, false, false, 0, kNoBrowser, 3},
                                           CheckCase{"onlyUpButton", true, false, true, true, 0, kNoImages, 0},
                                           CheckCase{"onlyDownList", false, true, true, true, 1, kNoImages, 0},
                                           CheckCase{"noRowsNoImages", false, false, false, true, 1, kNoRows, 0},
                                           CheckCase{"emptyBrowserBox", true, true, true, false, 0, kNoBrowser, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Preview, SettingsFileWithoutADefaultBrowser)
{
    PreviewFixture f;
    // Written after the fixture has stored the browser, so the key is gone while the box still
    // holds the path.
    writeFile(f.w->platform.settingsFile(), "[File Location]\r\nDefault Directory=/web\r\n");

    f.w->SSCommand1_Click();

    EXPECT_EQ(f.t.messages.texts(),
              QStringList{QStringLiteral("Default browser not found. Please select a default\r\nfrom Options.")});
    EXPECT_EQ(f.w->SSTab1->currentIndex(), 3);
    EXPECT_TRUE(f.t.starter.starts.empty());
    EXPECT_FALSE(QFile::exists(f.page()));
}

TEST(Preview, WritesThePageAndStartsTheBrowserWhenNoneAnswers)
{
    PreviewFixture f;
    f.setLinkType(1);
    f.w->Text6->setText(QStringLiteral("Grüße"));
    std::vector<QString> services;
    // Records each service asked for and refuses it, which forces the preview to start the program
    // itself.
    f.t.dde.accept = [&](const QString& service, const QString&) {
        services.push_back(service);
        return false;
    };

    f.w->SSCommand1_Click();

    EXPECT_TRUE(f.t.messages.shown.empty());
    // The page holds the same text as the clipboard, encoded as UTF-8, so the umlaut and the sharp
    // s check the encoding.
    EXPECT_EQ(readFile(f.page()), f.t.clipboard.content.toUtf8());
    EXPECT_TRUE(f.t.clipboard.content.contains(QStringLiteral("VALUE=\"Grüße\"")));
    EXPECT_EQ(readFile(f.web(QStringLiteral("up.gif"))), "up picture");
    // The service name is the file name up to its first dot: My.Browser.bin gives My.
    EXPECT_EQ(services, std::vector<QString>{QStringLiteral("My")});
    ASSERT_EQ(f.t.starter.starts.size(), 1u);
    EXPECT_EQ(f.t.starter.starts[0].program, f.browser);
    EXPECT_EQ(f.t.starter.starts[0].arguments, QStringList{f.page()});
    EXPECT_EQ(f.w->flags.clip_only, 1);

    // A second preview replaces the page.
    f.w->Text6->setText(QStringLiteral("again"));
    f.w->SSCommand1_Click();
    EXPECT_TRUE(readFile(f.page()).contains("VALUE=\"again\""));
    // Hidden files are listed too, so a leftover beside the page with a similar name would raise
    // the count above 1.
    EXPECT_EQ(QDir(f.web()).entryList({QStringLiteral("*zand*")}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Preview, ABrowserThatAnswersIsNotStarted)
{
    PreviewFixture f;
    f.t.dde.accept = [](const QString&, const QString&) { return true; };
    f.w->SSCommand1_Click();
    EXPECT_TRUE(f.t.starter.starts.empty());
    // One preview holds two conversations when the browser answers, and the first one carries the
    // path of the page.
    ASSERT_EQ(f.t.dde.conversations.size(), 2u);
    EXPECT_EQ(f.t.dde.conversations[0].items, QStringList{f.page() + QStringLiteral(",text/html,-1,")});
    EXPECT_TRUE(f.t.messages.shown.empty());
}

TEST(Preview, OneTrailingSlashIsDroppedFromTheDefaultDirectory)
{
    // Only one slash is removed, and the box itself is rewritten. With two typed, one stays and
    // the argument has a double slash before ~zand.htm, which still names the same file on disk.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/"), QString()},
        {QStringLiteral("//"), QStringLiteral("/")},
    };
    for (const auto& [typed, kept] : cases) {
        PreviewFixture f;
        f.w->optionsPage->Text7->setText(f.web() + typed);
        f.w->SSCommand1_Click();
        EXPECT_EQ(f.w->optionsPage->Text7->text(), f.web() + kept);
        ASSERT_EQ(f.t.starter.starts.size(), 1u);
        EXPECT_EQ(f.t.starter.starts[0].arguments, QStringList{f.web() + kept + QStringLiteral("/~zand.htm")});
        EXPECT_TRUE(QFile::exists(f.page()));
    }
}

TEST(Preview, APageThatCannotBeWrittenIsReportedAndNoBrowserStarts)
{
    PreviewFixture f;
    // The folder does not exist and is not created, so writing the page fails before any browser
    // is contacted.
    const QString missing = f.web(QStringLiteral("gone"));
    f.w->optionsPage->Text7->setText(missing);
    f.w->SSCommand1_Click();
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_TRUE(f.t.messages.shown[0].text.contains(missing + QStringLiteral("/~zand.htm")));
    EXPECT_TRUE(f.t.starter.starts.empty());
    EXPECT_TRUE(f.t.dde.conversations.empty());
}

TEST(Preview, ABrowserThatCannotBeStartedIsReported)
{
    PreviewFixture f;
    // The start fails after the page has been written, so the page stays on disk and the message
    // names the browser.
    f.t.starter.succeed = false;
    f.w->SSCommand1_Click();
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_TRUE(f.t.messages.shown[0].text.contains(f.browser));
    EXPECT_TRUE(QFile::exists(f.page()));
}

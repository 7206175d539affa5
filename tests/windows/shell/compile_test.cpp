/*
 * Presses Compile, and in the last test also Preview, and checks the message shown together with
 * the state left behind. Without both images Compile stops at a refusal before anything changes.
 * Otherwise it puts the fragment on the clipboard, tries the copies and confirms, even when the
 * copies fail. The last test follows an empty default directory, which is replaced in its box
 * before files are copied.
 */
#include "base/ini.h"
#include "windows/shell/button_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kRefusal =
    QStringLiteral("You need an up and down image with Button and Button with Combo link types.\r\n"
                   "Add images or change the link type in the Properties.");

}  // namespace

// One refused combination: the link type index and the two image flags, where 0 means that no
// image is set.
struct Missing {
    int linkType;
    qint16 up;
    qint16 down;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Missing. A failing case then reads like "type 1 up 0 down 1" instead of a dump of bytes.
void PrintTo(const Missing& m, std::ostream* os)
{
    *os << "type " << m.linkType << " up " << m.up << " down " << m.down;
}

class CompileRefusal : public ::testing::TestWithParam<Missing> {};

TEST_P(CompileRefusal, ChangesNothing)
{
    const Missing m = GetParam();
    ButtonFixture f;
    f.setLinkType(m.linkType);
    // Just the flags change here. The image boxes keep the fixture's paths, so the refusal goes by
    // the flags and not by the texts.
    f.w->flags.image10set = m.up;
    f.w->flags.image11set = m.down;
    f.w->flags.clip_only = 1;
    f.t.clipboard.content = QStringLiteral("former");

    f.w->SSCommand5_Click();

    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_EQ(f.t.messages.shown[0].text, kRefusal);
    EXPECT_EQ(f.t.messages.shown[0].title, QStringLiteral("Zandrelo"));
    EXPECT_EQ(f.t.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.t.clipboard.content, QStringLiteral("former"));
    EXPECT_EQ(f.t.clipboard.clears, 0);
    EXPECT_EQ(f.w->flags.clip_only, 1);
    // clipHtml would have put 310 here, so an empty box shows that it never ran.
    EXPECT_TRUE(f.w->propertiesPage->Text9->text().isEmpty());
    EXPECT_TRUE(QDir(f.web()).isEmpty());
}

// Two link types times the three flag pairs in which at least one image is unset give six cases.
INSTANTIATE_TEST_SUITE_P(EachMissingImage, CompileRefusal,
                         ::testing::Values(Missing{0, 0, 0}, Missing{1, 0, 0}, Missing{0, 1, 0}, Missing{1, 1, 0},
                                           Missing{0, 0, 1}, Missing{1, 0, 1}));

TEST(Compile, ConfirmsAfterTheFragmentIsOnTheClipboard)
{
    ButtonFixture f;
    f.w->SSCommand5_Click();
    EXPECT_EQ(f.t.clipboard.content, expectedFragment(0));
    EXPECT_EQ(f.w->flags.clip_only, 1);
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_EQ(f.t.messages.shown[0].text,
              QStringLiteral("Code for your applet has been placed in the Clipboard. Use the Paste function in your "
                             "editor to add this code to your HTML document. Make sure you have a copy of the class "
                             "file in the same directory as your HTML document."));
    EXPECT_EQ(f.t.messages.shown[0].title, QStringLiteral("Zandrelo"));
}

TEST(Compile, ConfirmsAlsoWhenTheCopiesCannotBeMade)
{
    ButtonFixture f;
    // This folder does not exist, and the run must not create it: a new folder would make the
    // check of the parent directory below fail.
    f.w->optionsPage->Text7->setText(f.web(QStringLiteral("missing")));
    f.w->linksPage->clearRows();
    f.w->SSCommand5_Click();
    EXPECT_TRUE(f.t.clipboard.content.contains(QStringLiteral("<PARAM NAME=\"destination\" VALUE=\"\">")));
    EXPECT_TRUE(QDir(f.web()).isEmpty());
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_TRUE(f.t.messages.shown[0].text.startsWith(QStringLiteral("Code for your applet")));
}

// An empty Default Directory never sends files to "/": Compile and Preview first put the program's
// folder there, and the settings file learns of it only when the user leaves the box.
TEST(Compile, EmptyDefaultDirectoryBecomesTheProgramFolder)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "Preview" : "Compile");
        ButtonFixture f;
        f.w->optionsPage->Text7->clear();
        // With the settings file gone, a value read back at the end could come only from this run.
        QFile::remove(f.w->platform.settingsFile());
        const QString browser = f.art(QStringLiteral("browser"));
        writeFile(browser, "#!/bin/sh\n");
        if (preview) {
            f.w->optionsPage->Text8->setText(browser);
            f.w->SSCommand1_Click();
        } else {
            f.w->SSCommand5_Click();
        }
        const QString folder = f.t.folder.path();
        EXPECT_TRUE(f.w->optionsPage->Text7->text() == folder + QLatin1Char('/') ||
                    f.w->optionsPage->Text7->text() == folder);
        EXPECT_EQ(readFile(folder + QStringLiteral("/up.gif")), "up picture");
        EXPECT_EQ(readFile(folder + QStringLiteral("/ding.au")), "ding sound");
        // Joining an empty directory with "/up.gif" would give this path in the root folder.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/up.gif")));
        EXPECT_EQ(ini_read(f.w->platform.settingsFile(), QStringLiteral("File Location"),
                           QStringLiteral("Default Directory")),
                  QString());
    }
}

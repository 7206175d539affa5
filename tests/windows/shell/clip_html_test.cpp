/*
 * Runs clipHtml on a main window and checks what it leaves behind: the applet fragment on the
 * clipboard, numbers in the size boxes, and copies of the class, image and sound files in the
 * default directory. The parameterised suite covers the plain run for link types 0 and 1. The
 * single tests after it vary the conditions, such as a second run, an empty directory or two
 * sources with the same file name.
 */
#include "windows/shell/button_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

class ClipHtml : public ::testing::TestWithParam<int> {};

TEST_P(ClipHtml, PutsTheFragmentOnTheClipboardAndCopiesEveryFile)
{
    ButtonFixture f;
    f.setLinkType(GetParam());
    clipHtml(*f.w);

    EXPECT_EQ(f.t.clipboard.content, expectedFragment(GetParam()));
    EXPECT_EQ(f.t.clipboard.clears, 1);
    EXPECT_EQ(f.w->flags.clip_only, 1);
    // The test fills none of these four boxes, so the numbers come from the run itself, which
    // writes them into the window and not just into the fragment.
    EXPECT_EQ(f.w->propertiesPage->Text9->text(), QStringLiteral("310"));
    EXPECT_EQ(f.w->propertiesPage->Text10->text(), QStringLiteral("60"));
    EXPECT_EQ(f.w->Text5->text(), QStringLiteral("100"));
    EXPECT_EQ(f.w->Text14->text(), QStringLiteral("50"));

    const std::pair<const char*, QByteArray> copies[] = {
        {"buttmult.class", "multi class"}, {"button.class", "single class"}, {"up.gif", "up picture"},
        {"down.gif", "down picture"},      {"ding.au", "ding sound"},
    };
    for (const auto& [name, content] : copies)
        EXPECT_EQ(readFile(f.web(QString::fromLatin1(name))), content) << name;
    // Hidden files are counted too, so a leftover temporary file or a sixth copy would fail here.
    EXPECT_EQ(QDir(f.web()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

INSTANTIATE_TEST_SUITE_P(LinkTypes, ClipHtml, ::testing::Values(0, 1));

TEST(ClipHtmlRuns, FilledBoxesKeepTheirTextsAndASecondRunReplacesTheCopies)
{
    ButtonFixture f;
    // A single blank counts as filled and is not replaced by 310. It gives the two spaces after
    // WIDTH= below, one from the box and one before HEIGHT.
    f.w->propertiesPage->Text9->setText(QStringLiteral(" "));
    f.w->propertiesPage->Text10->setText(QStringLiteral("abc"));
    f.w->Text5->setText(QStringLiteral("7"));
    clipHtml(*f.w);
    const QString first = f.t.clipboard.content;
    EXPECT_TRUE(first.startsWith(QStringLiteral("<APPLET CODE=\"button\" WIDTH=  HEIGHT=abc>\r\n")));
    EXPECT_EQ(f.w->Text5->text(), QStringLiteral("7"));

    // Changing the source between the runs shows that the second run overwrites an existing copy
    // instead of skipping it.
    writeFile(f.art(QStringLiteral("up.gif")), "redrawn");
    clipHtml(*f.w);
    EXPECT_EQ(f.t.clipboard.content, first);
    EXPECT_EQ(readFile(f.web(QStringLiteral("up.gif"))), "redrawn");
}

TEST(ClipHtmlRuns, TrailingSlashInTheDefaultDirectoryStillLandsTheCopies)
{
    ButtonFixture f;
    f.w->optionsPage->Text7->setText(f.web() + QLatin1Char('/'));
    clipHtml(*f.w);
    EXPECT_EQ(readFile(f.web(QStringLiteral("button.class"))), "single class");
    EXPECT_EQ(readFile(f.web(QStringLiteral("ding.au"))), "ding sound");
    EXPECT_EQ(f.w->optionsPage->Text7->text(), f.web() + QLatin1Char('/'));
}

TEST(ClipHtmlRuns, AnImagePickedFromTheDefaultDirectoryIsLeftAsItIs)
{
    ButtonFixture f;
    writeFile(f.web(QStringLiteral("up.gif")), "already here");
    // The doubled slash spells the target's own path differently. A copy that compared the texts
    // alone would take them for two files and could empty the image before reading it.
    f.w->Text3[0]->setText(f.web() + QStringLiteral("//up.gif"));
    clipHtml(*f.w);
    EXPECT_EQ(readFile(f.web(QStringLiteral("up.gif"))), "already here");
    EXPECT_EQ(f.t.clipboard.content, expectedFragment(0));
}

// With an empty default directory every destination lies in the top folder. Nothing here names a
// file that exists, so no copy is tried and the test writes nothing outside its folders.
TEST(ClipHtmlRuns, EmptyDefaultDirectoryWithNothingToCopyStillMakesTheFragment)
{
    TestPlatform t;
    fMain w(t.platform);
    w.optionsPage->Text7->setText(QString());
    clipHtml(w);
    EXPECT_EQ(w.flags.clip_only, 1);
    EXPECT_TRUE(t.clipboard.content.contains(QStringLiteral("<PARAM NAME=\"buttonup\" VALUE=\"\">\r\n")));
    EXPECT_TRUE(t.clipboard.content.contains(QStringLiteral("<PARAM NAME=\"destination\" VALUE=\"\">\r\n")));
}

// Copies that land on the same name show their order: the later one is what stays.
TEST(ClipHtmlRuns, LaterCopiesReplaceEarlierOnesOfTheSameName)
{
    ButtonFixture f;
    QDir(f.files.path()).mkpath(QStringLiteral("art/one"));
    QDir(f.files.path()).mkpath(QStringLiteral("art/two"));
    writeFile(f.art(QStringLiteral("one/pic.gif")), "up picture");
    writeFile(f.art(QStringLiteral("two/pic.gif")), "down picture");
    writeFile(f.art(QStringLiteral("button.class")), "a sound");
    f.w->Text3[0]->setText(f.art(QStringLiteral("one/pic.gif")));
    f.w->Text3[1]->setText(f.art(QStringLiteral("two/pic.gif")));
    // The sound box names a file called button.class, so the sound and the single class compete
    // for one target name. The sound has to win, which puts its copy after that of the class.
    f.w->propertiesPage->Text2->setText(f.art(QStringLiteral("button.class")));

    clipHtml(*f.w);

    EXPECT_EQ(readFile(f.web(QStringLiteral("pic.gif"))), "down picture");
    EXPECT_EQ(readFile(f.web(QStringLiteral("button.class"))), "a sound");
    EXPECT_EQ(readFile(f.web(QStringLiteral("buttmult.class"))), "multi class");
}

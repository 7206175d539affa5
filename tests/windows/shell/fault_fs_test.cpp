// Compile and Preview with a default directory that cannot take the files: full, or read-only.
// The copies fail without a word, a page that cannot be written is reported, and no old file is lost.
#include "base/ini.h"
#include "support/unwritable.h"
#include "windows/shell/button_fixture.h"

#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A ButtonFixture that also has a browser set, so that Preview gets as far as writing its page.
// The base is built before the members, which is why the path can already use its folder.
struct FaultFixture : ButtonFixture {
    QString browser = files.path() + QStringLiteral("/browser");

    FaultFixture()
    {
        writeFile(browser, "#!/bin/sh\n");
        w->optionsPage->Text8->setText(browser);
        ini_write(w->platform.settingsFile(), QStringLiteral("File Location"), QStringLiteral("Default Browser"),
                  browser);
    }

    // Makes `folder` the default directory, holding an old up image and an old page.
    void useFolder(const QString& folder)
    {
        // These old files have names that the run wants to write itself, so any damage done by a
        // failed write shows in their contents.
        writeFile(folder + QStringLiteral("/up.gif"), "old up");
        writeFile(folder + QStringLiteral("/~zand.htm"), "old page");
        w->optionsPage->Text7->setText(folder);
    }
};

// Checks the contents as well as the list of names, since a failed copy could either spoil an old
// file or leave a new one beside it.
void expectOldFilesKept(const QString& folder)
{
    EXPECT_EQ(readFile(folder + QStringLiteral("/up.gif")), QByteArray("old up"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/~zand.htm")), QByteArray("old page"));
    QStringList names = QDir(folder).entryList(QDir::Files);
    // Where the folder has no such entry this does nothing, so the same check serves both kinds of
    // fault.
    names.removeAll(QStringLiteral("ballast"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("up.gif"), QStringLiteral("~zand.htm")}))
        << "no partial copy or temporary file left";
}

// Both kinds of fault, each holding the folder as long as it lives.
struct Fault {
    // Just one of the two guards is set, depending on the kind of fault. As pointers they can
    // leave makeFault without the fault being undone.
    std::unique_ptr<FullFileSystem> full;
    std::unique_ptr<Unwritable> locked;
    // Empty when the fault could not be made, which the tests take as the sign to skip.
    QString folder;
};

// The old files go in first and the fault is applied after them, because the folder would refuse
// them afterwards.
Fault makeFault(bool fullDisk, FaultFixture& f)
{
    Fault fault;
    if (fullDisk) {
        fault.full = std::make_unique<FullFileSystem>();
        if (!fault.full->ok())
            return fault;
        fault.folder = fault.full->path();
        f.useFolder(fault.folder);
        fault.full->fill();
    } else {
        fault.folder = f.web();
        f.useFolder(fault.folder);
        fault.locked = std::make_unique<Unwritable>(fault.folder);
        if (!fault.locked->ok())
            fault.folder.clear();
    }
    return fault;
}

}  // namespace

class DefaultDirectoryFault : public ::testing::TestWithParam<bool> {};

TEST_P(DefaultDirectoryFault, CompileStillPutsTheFragmentOnTheClipboard)
{
    FaultFixture f;
    // Declared after the fixture and so destroyed before it: the folder can be written again by
    // the time the fixture cleans up.
    Fault fault = makeFault(GetParam(), f);
    if (fault.folder.isEmpty())
        GTEST_SKIP() << "this machine cannot make that fault";
    f.w->SSCommand5_Click();
    EXPECT_EQ(f.t.clipboard.content, expectedFragment(0));
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_TRUE(f.t.messages.shown[0].text.startsWith(QStringLiteral("Code for your applet has been placed")));
    expectOldFilesKept(fault.folder);
}

TEST_P(DefaultDirectoryFault, PreviewSaysThePageCannotBeWrittenAndStartsNoBrowser)
{
    FaultFixture f;
    Fault fault = makeFault(GetParam(), f);
    if (fault.folder.isEmpty())
        GTEST_SKIP() << "this machine cannot make that fault";
    f.w->SSCommand1_Click();
    ASSERT_EQ(f.t.messages.shown.size(), 1u);
    EXPECT_TRUE(f.t.messages.shown[0].text.contains(fault.folder + QStringLiteral("/~zand.htm")));
    // With no page written, a browser would open the old page as if it were the new preview.
    EXPECT_TRUE(f.t.starter.starts.empty());
    expectOldFilesKept(fault.folder);
}

INSTANTIATE_TEST_SUITE_P(Faults, DefaultDirectoryFault, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest takes just letters, digits and underscores in these
                             // names, so they contain no spaces.
                             return std::string(info.param ? "FullFileSystem" : "ReadOnlyFolder");
                         });

// Every file the program writes, through the window that writes it, against a symbolic link, a
// read-only file and a full file system: a link is written through and stays a link; a read-only
// file is never replaced; a full disk keeps the old file; no temporary file is left behind.
#include "support/unwritable.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/button_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Crosses a table of window actions with three conditions of the output file in one parameterized
// test, and checks the settings file in a separate test. Each case gets its own fixture, puts an
// old file or link in place, runs the writer's action and then compares content, permissions,
// messages and leftover names with the state before. Answers to file dialogs are queued before the
// click that uses them, so the order of the calls inside a writer matters.
enum class Fault { Link, ReadOnly, Full };

struct Writer {
    const char* name;
    const char* file;  // its name in the folder it is written to
    // When false, the test demands that no message contains the path, so a silent failure is the
    // expected result for that writer.
    bool reports;      // a failure is named in a message
    // Writes `file` in `folder` through the window.
    std::function<void(ButtonFixture&, const QString& folder, const QString& path)> write;
};

void makeImages(ButtonFixture& f)
{
    QImage flat(24, 16, QImage::Format_RGB32);
    flat.fill(qRgb(90, 140, 200));
    const QString source = f.art(QStringLiteral("flat.bmp"));
    flat.save(source, "BMP");
    f.w->SSCommand13_Click();
    // Queued ahead of the panel click, which takes it as the picked file; the wizard then has a
    // picture from which to make the button images.
    f.t.dialogs.answer(source);
    f.w->wizard->step1->ElasticPanel2_Click();
    f.w->wizard->make_button_images();
}

const Writer kWriters[] = {
    {"Save", "button.zdr", true,
     [](ButtonFixture& f, const QString&, const QString& path) {
         f.t.dialogs.answer(path);
         f.w->SSCommand4_Click();
     }},
    {"DoneJpeg", "up.jpg", true,
     [](ButtonFixture& f, const QString&, const QString& path) {
         makeImages(f);
         // The save step takes two answers in order, the up image and then the down image. Only
         // the first points at the file under test; the second goes to the art folder, so just one
         // write meets the fault.
         f.t.dialogs.answer(path);
         f.t.dialogs.answer(f.art(QStringLiteral("down.gif")));
         f.w->wizard->commandsave_Click();
     }},
    {"DoneGif", "down.gif", true,
     [](ButtonFixture& f, const QString&, const QString& path) {
         makeImages(f);
         // The up image is answered first and goes elsewhere, which leaves the second answer, the
         // down image, to meet the fault.
         f.t.dialogs.answer(f.art(QStringLiteral("made up.jpg")));
         f.t.dialogs.answer(path);
         f.w->wizard->commandsave_Click();
     }},
    {"CompileCopy", "up.gif", false,
     [](ButtonFixture& f, const QString& folder, const QString&) {
         f.w->optionsPage->Text7->setText(folder);
         f.w->SSCommand5_Click();
     }},
    {"PreviewPage", "~zand.htm", true,
     [](ButtonFixture& f, const QString& folder, const QString&) {
         const QString browser = f.art(QStringLiteral("browser"));
         // A script with no commands stands in for the browser, so the preview has a program to
         // name without opening a real one.
         writeFile(browser, "#!/bin/sh\n");
         f.w->optionsPage->Text8->setText(browser);
         f.w->optionsPage->Text7->setText(folder);
         f.w->SSCommand1_Click();
     }},
};

const std::pair<Fault, const char*> kFaults[] = {
    {Fault::Link, "SymbolicLink"}, {Fault::ReadOnly, "ReadOnlyFile"}, {Fault::Full, "FullFileSystem"}};

QStringList filesIn(const QString& folder)
{
    // Hidden and System widen the listing to dot files and broken links, which a plain Files
    // filter would leave out.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("ballast"));
    return names;
}

}  // namespace

class WriteRule : public ::testing::TestWithParam<std::tuple<Writer, std::pair<Fault, const char*>>> {};

TEST_P(WriteRule, HoldsForEveryWriter)
{
    const Writer& writer = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam()).first;
    ButtonFixture f;
    std::unique_ptr<FullFileSystem> full;
    QString folder = f.files.path() + QStringLiteral("/out");
    if (fault == Fault::Full) {
        // Declared after the fixture, so it is destroyed before it when the test ends.
        full = std::make_unique<FullFileSystem>();
        if (!full->ok())
            GTEST_SKIP() << "a full file system needs root";
        folder = full->path();
    }
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(writer.file);
    const QByteArray old = "old content";
    QString target = path;  // the file whose content a write changes
    if (fault == Fault::Link) {
        // Lies outside the output folder, so the folder listing shows only the link.
        target = f.files.path() + QStringLiteral("/elsewhere.bin");
        writeFile(target, old);
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        writeFile(path, old);
    }
    // Comes after the old content is written, because the file could not be opened for writing
    // afterwards. The folder itself stays writable, so a rename over the file would still be
    // possible and has to show up in the checks below.
    if (fault == Fault::ReadOnly)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Read from the target, so in the link case it is the mode of the real file that must survive
    // the write.
    const QFile::Permissions mode = QFile::permissions(target);
    const QStringList before = filesIn(folder);
    // The disk is filled only now, since the old file needed room to be written first.
    if (full)
        full->fill();

    writer.write(f, folder, path);

    // Looks for the full path in the message text; a message that does not mention the path does
    // not count as a report.
    const bool named = std::any_of(f.t.messages.shown.begin(), f.t.messages.shown.end(),
                                   [&](const MessageRequest& m) { return m.text.contains(path); });
    if (fault == Fault::Link) {
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays a link";
        EXPECT_NE(readFile(target), old) << "the link's target takes the new content";
        EXPECT_FALSE(named) << f.t.messages.texts().join(QLatin1Char('|')).toStdString();
    } else {
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(named, writer.reports) << f.t.messages.texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(QFile::permissions(target), mode);
    // Compile and Preview make their other copies where they can; no half-written file stays.
    const QString file = QString::fromLatin1(writer.file);
    // A leftover is a name that extends the written one: for up.gif, "up.gif.x1" fails while
    // "down.gif" passes.
    for (const QString& name : filesIn(folder))
        EXPECT_TRUE(name == file || !name.startsWith(file)) << "left behind: " << name.toStdString();
    // Confirms for the full disk that the old file was really there before the write, so that case
    // did not start from an empty folder.
    EXPECT_TRUE(before.contains(file) || fault != Fault::Full);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteRule,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                             // Joins both names into a test name such as Save_SymbolicLink; the
                             // underscore keeps it within the characters googletest accepts.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).second;
                         });

// The settings file is written without a message whatever happens: through a link, never over a
// read-only file.
TEST(WriteRuleSettings, LinkIsWrittenThroughAndReadOnlyIsKept)
{
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "read-only");
        ButtonFixture f;
        const QString settings = f.w->platform.settingsFile();
        const QString target = f.files.path() + QStringLiteral("/real.ini");
        // symlink fails if the name already exists, so any settings file has to go first.
        QFile::remove(settings);
        if (link) {
            writeFile(target, "[General]\n");
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(settings).constData()), 0);
        } else {
            writeFile(settings, "[General]\n");
            QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        // Drops messages from the setup, so the check below sees only those raised by the change
        // of the option.
        f.t.messages.shown.clear();
        // Ticking the box is what triggers the write; Qt signals a toggle only when the state
        // really changes.
        f.w->optionsPage->Check2->setChecked(true);
        EXPECT_TRUE(f.t.messages.shown.empty());
        if (link) {
            EXPECT_TRUE(QFileInfo(settings).isSymLink());
            EXPECT_TRUE(readFile(target).contains("Show Tooltips=Yes"));
        } else {
            EXPECT_EQ(readFile(settings), "[General]\n");
        }
    }
}

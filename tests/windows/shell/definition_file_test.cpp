/*
 * Saves and opens button definitions through the main window's own buttons, with the file dialogs
 * answered by the test. Most tests compare a Snapshot of the window's fields from before and
 * after: equal when an operation fails or is cancelled, and equal apart from rows past a gap after
 * a save and an open. Other tests look at the file's bytes or parse them again. The tests on plain
 * MainWindow cover the properties page's colours and the set-up of the file dialog that several
 * commands share.
 */
#include "base/ini.h"
#include "definition/zdr_file.h"
#include "platform/geometry.h"
#include "support/unwritable.h"
#include "windows/definition/add_url_dialog.h"
#include "windows/shell/main_fixture.h"

#include <QDir>
#include <functional>

namespace {

// The window's definition fields in one comparable value. The defaulted operator compares every
// member, so a field added here is covered by the existing tests once snapshot() fills it.
struct Snapshot {
    QString caption, up, down, linkType, title, alignment, width, height, fontSize, maxSize, sound;
    QStringList rows, numbers;
    // Index of the current row in the list of links, or -1 when there is none.
    int chosen;
    // These record just whether a picture is present. Tests that care which picture it is compare
    // the sizes separately.
    bool upPicture, downPicture;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class DefinitionFile : public MainWindow {
protected:
    Snapshot snapshot()
    {
        // The values are matched to the members by position. Since most are strings, two swapped
        // lines would still compile and give misleading failures.
        return Snapshot{w.windowTitle(),
                        w.Text3[0]->text(),
                        w.Text3[1]->text(),
                        props().Combo1->currentText(),
                        w.Text6->text(),
                        props().Combo2->currentText(),
                        props().Text9->text(),
                        props().Text10->text(),
                        w.Combo3->currentText(),
                        w.Text5->text(),
                        props().Text2->text(),
                        rows(),
                        numbers(),
                        links().Combo4->currentIndex(),
                        image().Image1[0]->hasPicture(),
                        image().Image1[1]->hasPicture()};
    }

    void fillEveryField()
    {
        // The pictures differ in size, 88 by 31 against 90 by 30, so that up and down cannot be
        // mixed up unnoticed after a reload.
        loadInto(0, picture(QStringLiteral("up.bmp"), 88, 31));
        loadInto(1, picture(QStringLiteral("down.bmp"), 90, 30, qRgb(0, 0, 200)));
        props().Combo1->setCurrentIndex(1);
        // The rows try a long text, characters outside ASCII, and an empty row with another one
        // behind it. Reading stops at the empty row, so the last one does not come back.
        for (const QString& url : {QString(300, QLatin1Char('u')), QStringLiteral("http://bücher.example/ä?€"),
                                   QString(), QStringLiteral("lost after the gap")})
            links().appendRow(url);
        w.Text6->setText(QStringLiteral("Wähle – 日本"));
        props().Combo2->setCurrentIndex(props().Combo2->findText(QStringLiteral("Absmiddle")));
        // The width is free text, so a word has to survive the file just as a number does.
        props().Text9->setText(QStringLiteral("wide"));
        props().Text10->setText(QStringLiteral("44"));
        w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("37")));
        w.Text5->setText(QStringLiteral("120"));
        props().Text2->setText(t.path(QStringLiteral("ding.au")));
    }

    void save(const QString& path)
    {
        // The answer has to be set before the click, because the dialog runs inside it.
        t.dialogs.answer(path);
        w.SSCommand4_Click();
    }

    void open(const QString& path)
    {
        t.dialogs.answer(path);
        w.SSCommand3_Click();
    }
};

TEST_F(DefinitionFile, SaveThenOpenBringsBackEveryStoredField)
{
    fillEveryField();
    const QString path = t.path(QStringLiteral("button.zdr"));
    save(path);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zandrelo - ") + path);
    EXPECT_EQ(t.dialogs.requests.back().kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(t.dialogs.requests.back().flags, 2);
    EXPECT_EQ(t.dialogs.requests.back().filter, QStringLiteral("Zandrelo files (*.zdr)|*.zdr"));

    // The expectation is the window as saved, with the known differences applied: of four rows the
    // first two return, they are numbered 1 and 2, and opening selects the first of them.
    Snapshot expected = snapshot();
    expected.rows = expected.rows.mid(0, 2);  // the empty row ends the rows read back
    expected.numbers = {QStringLiteral("1"), QStringLiteral("2")};
    expected.chosen = 0;

    // Something else in every holder, then the file again.
    w.Text3[0]->setText(QStringLiteral("x"));
    props().Combo1->setCurrentIndex(0);
    links().clearRows();
    links().appendRow(QStringLiteral("other"));
    w.Text6->clear();
    props().Combo2->setCurrentIndex(0);
    props().Text9->clear();
    w.Combo3->setCurrentIndex(0);
    w.Text5->clear();
    props().Text2->clear();

    open(path);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(snapshot(), expected);
    EXPECT_EQ(image().Image1[0]->picture().size(), QSize(88, 31));
    EXPECT_EQ(image().Image1[1]->picture().size(), QSize(90, 30));
    // Besides the two image boxes, opening also refreshes these views: Image2 shows the up picture
    // and the wizard's Picture6 the down picture, told apart by their sizes.
    EXPECT_EQ(image().Image2->picture().size(), QSize(88, 31));
    EXPECT_EQ(w.wizard->Picture6()->picture().size(), QSize(90, 30));
    EXPECT_EQ(w.flags.image10set, 1);
    EXPECT_EQ(w.flags.image11set, 1);
}

// Three rows are saved first and one afterwards. If the second save merely updated keys in the
// existing file, the old Link 1 would stay and come back as a row.
TEST_F(DefinitionFile, SavingOverALongerFileLeavesNoneOfItsRows)
{
    const QString path = t.path(QStringLiteral("b.zdr"));
    for (const char* url : {"a", "b", "c"})
        links().appendRow(QString::fromLatin1(url));
    save(path);
    links().clearRows();
    links().appendRow(QStringLiteral("only"));
    save(path);
    const QByteArray content = contentOf(path);
    EXPECT_TRUE(content.contains("Link 0=only\n"));
    EXPECT_FALSE(content.contains("Link 1")) << content.constData();
    EXPECT_FALSE(content.contains("Link Desc 2")) << content.constData();
}

TEST_F(DefinitionFile, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    QDir().mkdir(t.path(QStringLiteral("locked")));
    const QString path = t.path(QStringLiteral("locked/b.zdr"));
    const QByteArray old = "[Link]\nLink Type=Button link\nLink 0=old\n";
    file(QStringLiteral("locked/b.zdr"), old);
    const QString caption = w.windowTitle();
    links().appendRow(QStringLiteral("new"));

    {
        // The guard lives in this inner block so that the folder is released before the checks.
        // The skip covers accounts to which folder permissions do not apply.
        Unwritable guard(t.path(QStringLiteral("locked")));
        if (!guard.ok())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        save(path);
    }
    EXPECT_EQ(contentOf(path), old);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].text.contains(path));
    // The caption takes the path of a file only once it has been saved, so a failed save leaves it
    // alone.
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(QDir(t.path(QStringLiteral("locked"))).entryList(QDir::Files) == QStringList{QStringLiteral("b.zdr")})
        << "no temporary file left behind";

    // The folder can be written again, and on Unix that is enough to rename a new file over a
    // read-only one. The save therefore has to look at the permissions of the old file itself.
    QFile::setPermissions(path, QFile::ReadOwner);
    save(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contentOf(path), old) << "a read-only file is not replaced";
    // The list was not cleared in between: one message from the locked folder and one from the
    // read-only file.
    EXPECT_EQ(t.messages.shown.size(), 2u);
}

TEST_F(DefinitionFile, OpenOfNoDefinitionChangesNothing)
{
    links().appendRow(QStringLiteral("kept"));
    props().Text9->setText(QStringLiteral("12"));
    QByteArray binary(4096, '\0');
    // As 37 is odd, 256 steps in a row reach all 256 byte values, with zero bytes and line breaks
    // among them. The 4096 bytes repeat that cycle 16 times.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 37);
    QFile huge(t.path(QStringLiteral("huge.zdr")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[Link]\nLink Type=Button link\nLink 0=from the huge file\n");
    // The file begins as a valid definition and is then stretched to 17 * 1048576 = 17825792
    // bytes. Its readable start must not be enough to have it opened.
    huge.resize(17 << 20);
    huge.close();

    // The list runs from a path with no file to a folder. The type case is well formed but names
    // an unknown link type, which refuses the whole file, unlike an unknown alignment or font
    // size.
    const QString cases[] = {
        t.path(QStringLiteral("missing.zdr")),
        file(QStringLiteral("empty.zdr"), ""),
        file(QStringLiteral("binary.zdr"), binary),
        file(QStringLiteral("text.zdr"), "Dear reader,\nthis is no definition.\n"),
        file(QStringLiteral("type.zdr"), "[Link]\nLink Type=Round button\nLink 0=x\n"),
        huge.fileName(),
        t.folder.path(),
    };
    const Snapshot before = snapshot();
    for (const QString& path : cases) {
        // Clearing here lets each case be held to exactly one message of its own.
        t.messages.shown.clear();
        open(path);
        EXPECT_EQ(snapshot(), before) << path.toStdString();
        ASSERT_EQ(t.messages.shown.size(), 1u) << path.toStdString();
        EXPECT_TRUE(t.messages.shown[0].text.contains(path));
    }
}

TEST_F(DefinitionFile, OpenReadsEveryFieldPastAFailedPictureAndUnknownEntries)
{
    // The content starts with the PNG signature but has no image behind it, so loading fails
    // although the file exists and can be read.
    const QString corrupt = file(QStringLiteral("bad.bmp"), "\x89PNG\r\n\x1a\n not really");
    picture(QStringLiteral("down.bmp"), 40, 20);
    Text7()->setText(t.folder.path() + QLatin1Char('/'));
    // The font size and the alignment start on entries other than 10 and Left. The results below
    // are then visibly set by the file's unknown values 99 and Sideways, not just left over.
    w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("30")));
    props().Combo2->setCurrentIndex(props().Combo2->findText(QStringLiteral("Top")));
    // With an old picture in place, the empty image box below shows that a failed load clears it
    // instead of leaving a picture that no longer belongs to the path.
    loadInto(0, picture(QStringLiteral("old.bmp"), 10, 10));
    const QString path = file(QStringLiteral("b.zdr"), "[File Location]\n"
                                                       "Image Up=" +
                                                           corrupt.toUtf8() +
                                                           "\n"
                                                           "Image Down=down.bmp\n"
                                                           "Sound=s.au\n"
                                                           "[Link]\nLink Type=Button link\nLink 0=one\nTitle=T\n"
                                                           "[Properties]\nAlignment=Sideways\nWidth=1\nHeight=2\n"
                                                           "Font Size=99\nMax Size=7\n");
    open(path);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].text.contains(corrupt));
    EXPECT_FALSE(image().Image1[0]->hasPicture());
    EXPECT_FALSE(image().Image2->hasPicture());
    EXPECT_EQ(image().Image1[1]->picture().size(), QSize(40, 20)) << "a relative path follows the default directory";
    // The path box keeps the text from the file although its picture could not be loaded.
    EXPECT_EQ(w.Text3[0]->text(), corrupt);
    EXPECT_EQ(w.Text3[1]->text(), QStringLiteral("down.bmp"));
    EXPECT_EQ(props().Combo2->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("10"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("one")});
    EXPECT_EQ(w.Text6->text(), QStringLiteral("T"));
    EXPECT_EQ(props().Text9->text(), QStringLiteral("1"));
    EXPECT_EQ(props().Text10->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("7"));
    EXPECT_EQ(props().Text2->text(), QStringLiteral("s.au"));
}

// The file names no images, so the pictures go, yet both image flags stay at 1. Opening clears
// what is shown without resetting those flags.
TEST_F(DefinitionFile, OpenWithoutPicturesOrRowsClearsThemAndKeepsTheFlags)
{
    loadInto(0, picture(QStringLiteral("up.bmp"), 30, 30));
    loadInto(1, picture(QStringLiteral("down.bmp"), 30, 30));
    links().appendRow(QStringLiteral("old"));
    open(file(QStringLiteral("b.zdr"), "[Link]\nLink Type=Button with pull down list\nTitle=Only a title\n"));
    EXPECT_FALSE(image().Image1[0]->hasPicture());
    EXPECT_FALSE(image().Image1[1]->hasPicture());
    EXPECT_FALSE(image().Image2->hasPicture());
    EXPECT_EQ(w.flags.image10set, 1);
    EXPECT_EQ(w.flags.image11set, 1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(numbers().isEmpty());
    // With no rows left nothing can be selected, hence -1 instead of the 0 that an open with rows
    // gives.
    EXPECT_EQ(links().Combo4->currentIndex(), -1);
    EXPECT_EQ(w.Text6->text(), QStringLiteral("Only a title"));
    EXPECT_EQ(props().Combo1->currentIndex(), 1);
}

TEST_F(DefinitionFile, CancelledDialogsChangeNothing)
{
    fillEveryField();
    const Snapshot before = snapshot();
    t.dialogs.cancel();
    w.SSCommand4_Click();
    t.dialogs.cancel();
    w.SSCommand3_Click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_TRUE(QDir(t.folder.path()).entryList({QStringLiteral("*.zdr")}).isEmpty());
}

// Qt hands palette colours down from a parent to its children unless they set their own. A label,
// a line edit and a combo box draw their text with different palette roles, so each is checked on
// its own role.
TEST_F(MainWindow, PropertiesPageControlsKeepTheirOwnTextColour)
{
    const QColor frameText = bgr(0x00FF0000);
    EXPECT_NE(props().Label14->palette().color(QPalette::WindowText), frameText);
    EXPECT_NE(props().Text2->palette().color(QPalette::Text), frameText);
    EXPECT_NE(props().Combo1->palette().color(QPalette::ButtonText), frameText);
}

TEST_F(MainWindow, SoundBrowsePutsTheChosenPathIntoTheSoundBox)
{
    props().Text2->setText(QStringLiteral("typed.au"));
    t.dialogs.cancel();
    props().SSCommand9->click();
    EXPECT_EQ(props().Text2->text(), QStringLiteral("typed.au"));
    t.dialogs.answer(QStringLiteral("/snd/ding.au"));
    props().SSCommand9->click();
    EXPECT_EQ(props().Text2->text(), QStringLiteral("/snd/ding.au"));
    EXPECT_EQ(t.dialogs.requests.back().filter, QStringLiteral("AU files (*.au)|*.au"));
    EXPECT_EQ(t.dialogs.requests.back().fileName, QStringLiteral("*.au"));
}

// The commands share one dialog object that remembers its last settings. Each one must therefore
// set title, filter, filter index and file name itself, or it would show what another command left
// behind.
TEST_F(MainWindow, EveryFileDialogOfTheDefinitionIsSetUpAfresh)
{
    // One command that opens a dialog, followed by the filter, index, file name and kind its
    // request must carry.
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* filter;
        int index;
        const char* fileName;
        FileDialogRequest::Kind kind;
    };
    const auto open = FileDialogRequest::Kind::Open;
    // The filter texts are pairs of caption and pattern, and the index counts pairs from 1. Index
    // 2 in the image row therefore preselects the GIF files.
    const Case cases[] = {
        {"sound", [&] { props().SSCommand9_Click(); }, "AU files (*.au)|*.au", 1, "*.au", open},
        {"image", [&] { w.imagePage->add_file2(); }, "JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif", 2, "", open},
        {"page", [&] { w.addUrlDialog().Picture1_Click(); }, "HTML files (*.htm)|*.htm", 1, "*.htm", open},
        {"open", [&] { w.SSCommand3_Click(); }, "Zandrelo files (*.zdr)|*.zdr", 1, "*.zdr", open},
        {"save", [&] { w.SSCommand4_Click(); }, "Zandrelo files (*.zdr)|*.zdr", 1, "*.zdr",
         FileDialogRequest::Kind::Save},
        {"import", [&] { w.linksPage->command6_Click(); }, "HTML files (*.htm)|*.htm|All files (*.htm)|*.*", 1, "*.htm",
         open},
    };
    for (const Case& c : cases) {
        // What the wizard's saves leave on the shared dialog.
        w.CommonDialog1.DialogTitle = QStringLiteral("Zandrelo - Save created down image");
        w.CommonDialog1.FileName = QStringLiteral("/img/down.gif");
        w.CommonDialog1.FilterIndex = 2;
        // Cancelling keeps the command from loading or saving anything, while the request it made
        // is still recorded.
        t.dialogs.cancel();
        c.run();
        // This has to stop the test, because calling back() on an empty list is undefined.
        ASSERT_FALSE(t.dialogs.requests.empty()) << c.name;
        const FileDialogRequest& r = t.dialogs.requests.back();
        EXPECT_TRUE(r.title.isEmpty()) << c.name;
        EXPECT_EQ(r.filter, QString::fromLatin1(c.filter)) << c.name;
        EXPECT_EQ(r.filterIndex, c.index) << c.name;
        EXPECT_EQ(r.fileName, QString::fromLatin1(c.fileName)) << c.name;
        EXPECT_EQ(r.kind, c.kind) << c.name;
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

// Values come back exactly: a row of one blank, the rows after it, end blanks, and texts of any length.
TEST_F(DefinitionFile, OpenThenSaveKeepsEveryValueWhole)
{
    // A million characters would show up a fixed buffer or a length limit anywhere on the way
    // through the boxes and the file.
    const QString longText(1'000'000, QLatin1Char('x'));
    // The definition is written by zdr_content, opened, saved by the window and parsed again.
    // Comparing with the original then covers the boxes as well as the reading and writing of the
    // file.
    ButtonDefinition d;
    d.linkType = 1;
    d.rows = {QStringLiteral("a.htm"), QStringLiteral(" "), QStringLiteral("c.htm")};
    // Two blanks in front and one at the end would be lost if reading or writing trimmed the
    // value.
    d.title = QStringLiteral("  ") + longText + QStringLiteral(" ");
    d.width = longText;
    d.sound = QStringLiteral("/snd/") + longText;
    const QString first = file(QStringLiteral("first.zdr"), zdr_content(d));
    open(first);
    ASSERT_TRUE(t.messages.shown.empty()) << t.messages.texts().join(QLatin1Char('\n')).toStdString();
    const QString second = t.path(QStringLiteral("second.zdr"));
    save(second);
    const auto back = zdr_parse(contentOf(second));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rows, d.rows);
    EXPECT_EQ(back->title, d.title);
    EXPECT_EQ(back->width, d.width);
    EXPECT_EQ(back->sound, d.sound);
}

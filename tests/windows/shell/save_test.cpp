/*
 * Runs the wizard's Done step against scripted dialogs and checks what it asks for, says, writes
 * and leaves behind. Except where the lack of images is the point, a test first makes them and
 * then clicks commandsave, usually through done(), which queues the dialog answers. Results are
 * read from the recorded requests and messages, from the bytes and pixels of the saved files, and
 * from the flags and pages of the main window. The images go to the fixture's own folder, while
 * SaveTest points the process at a second temporary folder, so that stray output there shows up.
 */
#include "support/unwritable.h"
#include "windows/shell/imaging_fixture.h"

#include "windows/definition/image_page.h"
#include "windows/definition/properties_page.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kFilter = QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif");
const QString kFirst = QStringLiteral("First save the up image.");
const QString kSecond = QStringLiteral("Now save the down image.");
const QString kExtension = QStringLiteral("Please enter the file extension JPG or GIF.");
const QString kNothing = QStringLiteral("No images have been created. Go back to step 3.");

// A file that cannot be opened gives an empty array instead of an error, so a comparison with a
// signature simply fails when nothing was written.
QByteArray head(const QString& path, int n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// Decodes through ImagingControl and gives a null image when loading fails, so callers assert the
// size or isNull() before they rely on the pixels.
QImage readBack(const QString& path)
{
    ImagingControl c;
    return c.LoadFile(path) ? c.Picture() : QImage();
}

double meanRed(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qRed(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// Done runs in a temporary current folder, to show that it writes nothing there.
class SaveTest : public ImagingTest {
protected:
    // The member initialiser runs before the constructor body changes the folder, so this still
    // names the folder to go back to.
    QString oldFolder = QDir::currentPath();
    QTemporaryDir work;
    SaveTest() { QDir::setCurrent(work.path()); }
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time QTemporaryDir removes it. Some systems refuse to delete a folder that is
    // in use as a current folder.
    ~SaveTest() override { QDir::setCurrent(oldFolder); }
    // Hidden files count too, so a work file with a leading dot would be noticed; subfolders are
    // not listed.
    QStringList currentFolderFiles() const { return QDir(work.path()).entryList(QDir::Files | QDir::Hidden); }
    // std::nullopt stands for a cancelled dialog. Answers are appended to the queue, so one that
    // no dialog consumed would be served to a later dialog unless the test clears it. Messages and
    // requests are emptied just before the click, so that the checks see this run alone.
    void done(std::initializer_list<std::optional<QString>> answers)
    {
        for (const auto& a : answers)
            t.dialogs.answers.push_back(a);
        t.messages.shown.clear();
        t.dialogs.requests.clear();
        w->wizard->commandsave_Click();
    }
};

TEST_F(SaveTest, WithoutMakeOnlySaysSo)
{
    // Opens the wizard without running Make. The path queued next must stay unused, since Done has
    // to stop before its first dialog.
    w->SSCommand13_Click();
    done({file(QStringLiteral("up.jpg"))});
    EXPECT_EQ(t.messages.texts(), QStringList{kNothing});
    EXPECT_TRUE(t.dialogs.requests.empty());
}

TEST_F(SaveTest, SavesJpegAndGifAndHandsThemToTheImagePage)
{
    makeImages(30, 20);
    const QImage madeDown = wiz().Picture6()->picture();
    // Chosen before Done, so that the index check further down shows the tab was kept rather than
    // reset to 0.
    w->SSTab1->setCurrentIndex(2);
    const QString up = file(QStringLiteral("up.jpg"));
    const QString down = file(QStringLiteral("down.gif"));
    done({up, down});

    EXPECT_EQ(t.messages.texts(), (QStringList{kFirst, kSecond}));
    ASSERT_EQ(t.dialogs.requests.size(), 2u);
    const FileDialogRequest& a = t.dialogs.requests[0];
    EXPECT_EQ(a.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(a.filter, kFilter);
    EXPECT_EQ(a.filterIndex, 1);
    EXPECT_EQ(a.fileName, QStringLiteral("*.jpg"));
    EXPECT_EQ(a.title, QStringLiteral("Zandrelo - Save created up image"));
    const FileDialogRequest& b = t.dialogs.requests[1];
    EXPECT_EQ(b.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(b.filter, kFilter);
    EXPECT_EQ(b.filterIndex, 1);
    EXPECT_EQ(b.fileName, up) << "the second dialog starts as the first left it";
    EXPECT_EQ(b.title, QStringLiteral("Zandrelo - Save created down image"));

    // A JPEG stream begins with FF D8 and both GIF versions begin with GIF8, so the first bytes
    // prove the format written, whatever the file is called.
    EXPECT_EQ(head(up, 2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(head(down, 4), QByteArray("GIF8"));
    const QImage upBack = readBack(up);
    const QImage downBack = readBack(down);
    ASSERT_EQ(upBack.size(), QSize(30, 20));
    ASSERT_EQ(downBack.size(), QSize(30, 20));
    ImagePage& page = *w->imagePage;
    // The pages are compared with the decoded files, not with the made images: JPEG is lossy and
    // GIF works from a limited palette, so the made pixels need not match.
    EXPECT_EQ(page.Image1[0]->picture(), upBack);
    EXPECT_EQ(page.Image2->picture(), upBack);
    EXPECT_EQ(page.Image1[1]->picture(), downBack);
    EXPECT_EQ(w->Text3[0]->text(), up);
    EXPECT_EQ(w->Text3[1]->text(), down);
    EXPECT_EQ(w->propertiesPage->Text9->text(), QStringLiteral("30"));
    EXPECT_EQ(w->propertiesPage->Text10->text(), QStringLiteral("20"));
    EXPECT_EQ(w->flags.image10set, 1);
    EXPECT_EQ(w->flags.image11set, 1);
    EXPECT_EQ(w->flags.create_new_pic, 0);
    EXPECT_EQ(wiz().state(), Wizard::State::Parked);
    EXPECT_FALSE(w->SSTab1->isHidden());
    EXPECT_EQ(w->SSTab1->currentIndex(), 2);

    // The made images reach the files without a work file of their own.
    EXPECT_TRUE(currentFolderFiles().isEmpty());
    EXPECT_GT(madeDown.width(), 0);

    // A successful save sets create_new_pic back to 0, so a second Done is refused as if nothing
    // had been made, until Make runs again.
    done({up, down});
    EXPECT_EQ(t.messages.texts(), QStringList{kNothing});
}

TEST_F(SaveTest, GifUpPathOpensTheSecondDialogOnGif)
{
    makeImages();
    const QString up = file(QStringLiteral("up.gif"));
    done({up, std::nullopt});
    ASSERT_EQ(t.dialogs.requests.size(), 2u);
    // Filter entries count from 1, so 2 is the GIF entry. After a .gif path the name becomes a
    // pattern, whereas a .jpg path stays in the name box for the second dialog.
    EXPECT_EQ(t.dialogs.requests[1].filterIndex, 2);
    EXPECT_EQ(t.dialogs.requests[1].fileName, QStringLiteral("*.gif"));
    // Cancelled second dialog: the up file stays written, nothing else changes.
    EXPECT_EQ(head(up, 4), QByteArray("GIF8"));
    EXPECT_EQ(w->flags.create_new_pic, 1);
    EXPECT_TRUE(w->Text3[0]->text().isEmpty());
    EXPECT_EQ(wiz().state(), Wizard::State::Open);
}

TEST_F(SaveTest, CancelledFirstDialogWritesNothing)
{
    makeImages();
    done({std::nullopt});
    EXPECT_EQ(t.messages.texts(), QStringList{kFirst});
    EXPECT_EQ(t.dialogs.requests.size(), 1u);
    EXPECT_TRUE(currentFolderFiles().isEmpty());
    EXPECT_EQ(w->flags.create_new_pic, 1);
}

// The extension is what follows the last dot of the file name, in any case. Any other extension
// ends Done after its message: the wizard stays open, and a file of that name is never taken up.
TEST_F(SaveTest, ExtensionDecidesTheFormat)
{
    // A folder with a dot in its name catches a search over the whole path: for "my.site/up" that
    // would find "site/up" as the extension, although the file name has none.
    QDir(files.path()).mkpath(QStringLiteral("my.site"));
    // Each pair is a file name and the signature expected in the file; nullptr marks a name that
    // Done must refuse.
    const std::pair<const char*, const char*> cases[] = {
        {"A.Jpg", "\xFF\xD8"},      {"b.GIF", "GIF8"},       {"my.site/up.jpg", "\xFF\xD8"},
        {"up.old.jpg", "\xFF\xD8"}, {"up.jpeg", nullptr},    {"up", nullptr},
        {"up.png", nullptr},        {"my.site/up", nullptr}, {"old.bmp", nullptr}};
    // An unrelated picture already has one of the refused names.
    ASSERT_TRUE(reference::noise(7, 5, 9).save(file(QStringLiteral("old.bmp")), "BMP"));
    for (const auto& [name, magic] : cases) {
        // Made afresh in each pass, because a successful Done clears create_new_pic and the next
        // one would stop at once.
        makeImages();
        const QString up = file(QString::fromLatin1(name));
        // Noted before Done, because old.bmp is there already: a refusal must neither create a
        // file nor remove one.
        const bool existed = QFileInfo(up).isFile();
        const QString down = file(QStringLiteral("down.jpg"));
        done({up, down});
        if (magic) {
            EXPECT_EQ(t.messages.texts(), (QStringList{kFirst, kSecond})) << name;
            EXPECT_EQ(head(up, int(qstrlen(magic))), QByteArray(magic)) << name;
            EXPECT_EQ(head(down, 2), QByteArray("\xFF\xD8")) << name;
            EXPECT_EQ(w->flags.create_new_pic, 0) << name;
            EXPECT_EQ(w->Text3[0]->text(), up);
        } else {
            EXPECT_EQ(t.messages.texts(), (QStringList{kFirst, kExtension})) << name;
            EXPECT_EQ(t.dialogs.requests.size(), 1u) << "no second dialog: " << name;
            EXPECT_EQ(QFileInfo(up).isFile(), existed) << name;
            EXPECT_FALSE(QFile::exists(down)) << name;
            EXPECT_EQ(w->flags.create_new_pic, 1) << name;
            EXPECT_EQ(wiz().state(), Wizard::State::Open) << name;
            EXPECT_NE(w->Text3[0]->text(), up);
            // A 7 by 5 picture on the page would mean that the existing old.bmp had been loaded.
            EXPECT_NE(w->imagePage->Image1[0]->picture().size(), QSize(7, 5)) << name;
            t.dialogs.answers.clear();  // the down answer was never asked for
        }
        // Removed so that a refused name in the next pass can check that no down file appears.
        QFile::remove(down);
    }
}

TEST_F(SaveTest, SamePathTwiceHoldsTheDownImageInBothSlots)
{
    w->SSCommand13_Click();
    getImage(writeFlat(reference::noise(24, 16, 5)));
    wiz().step2->HScroll2->setValue(0);  // the down image at half brightness
    w->wizard->make_button_images();
    const QString both = file(QStringLiteral("both.jpg"));
    // The second write replaces the first, so both slots can match the file only if their pictures
    // reflect it after the down image is written.
    done({both, both});

    const QImage back = readBack(both);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(w->imagePage->Image1[0]->picture(), back);
    EXPECT_EQ(w->imagePage->Image1[1]->picture(), back);
    // The allowance of 6 covers JPEG loss, while the gap of more than 30 to the up image rules out
    // that the file still holds that one.
    EXPECT_NEAR(meanRed(back), meanRed(wiz().Picture6()->picture()), 6.0);
    EXPECT_GT(meanRed(wiz().Picture5()->picture()) - meanRed(back), 30.0);
}

// A write that fails names the file and reports nothing as done.
TEST_F(SaveTest, FailedWritesNameTheFile)
{
    makeImages();
    // The parent folder does not exist, so the write has to fail. The first message is the usual
    // prompt and the second is the error with the path.
    const QString missing = file(QStringLiteral("no such folder/up.jpg"));
    done({missing, file(QStringLiteral("down.jpg"))});
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_TRUE(t.messages.shown[1].text.contains(missing));
    EXPECT_EQ(t.dialogs.requests.size(), 1u) << "no second dialog after a failed write";
    EXPECT_EQ(w->flags.create_new_pic, 1);
}

// Done needs no room in the current folder: with that folder read-only it still saves both images.
TEST_F(SaveTest, ReadOnlyCurrentFolderStillSaves)
{
    makeImages(30, 20);
    // Locks just the current folder; the two target paths lie in the fixture's other folder and
    // stay writable.
    Unwritable locked(work.path());
    if (!locked.ok())
        GTEST_SKIP() << "this machine cannot make a folder unwritable";
    const QString up = file(QStringLiteral("up.jpg"));
    const QString down = file(QStringLiteral("down.gif"));
    done({up, down});
    EXPECT_EQ(t.messages.texts(), (QStringList{kFirst, kSecond}));
    EXPECT_EQ(head(up, 2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(head(down, 4), QByteArray("GIF8"));
    EXPECT_EQ(w->flags.create_new_pic, 0);
    EXPECT_TRUE(currentFolderFiles().isEmpty());
}

// The save titles belong to Done: however it ends, the next dialog shows the default title.
TEST_F(SaveTest, EveryEndOfDoneLeavesTheDefaultTitle)
{
    const QString up = file(QStringLiteral("up.jpg"));
    const QString down = file(QStringLiteral("down.gif"));
    const QString missing = file(QStringLiteral("no such folder/up.jpg"));
    // In order: first dialog cancelled, second dialog cancelled, write failed, both images saved.
    const std::vector<std::vector<std::optional<QString>>> ends = {
        {std::nullopt}, {up, std::nullopt}, {missing}, {up, down}};
    for (const auto& answers : ends) {
        makeImages();
        // Queued by hand because done() takes an initializer_list, which a vector does not convert
        // to.
        for (const auto& a : answers)
            t.dialogs.answers.push_back(a);
        w->wizard->commandsave_Click();
        EXPECT_TRUE(w->CommonDialog1.DialogTitle.isEmpty()) << answers.size();
        // The cancel is queued before Get Image opens its dialog, so the request is recorded with
        // its title and no picture is loaded.
        t.dialogs.cancel();
        wiz().step1->ElasticPanel2_Click();
        EXPECT_TRUE(t.dialogs.requests.back().title.isEmpty()) << answers.size();
    }
}

// Images made but never saved, then Create empties the boxes: Done saves the boxes as they are.
TEST_F(SaveTest, EmptiedBoxesAreSavedBlank)
{
    makeImages(30, 20);
    // Cancel followed by Create empties the boxes but leaves create_new_pic at 1, which is why
    // Done still goes ahead.
    wiz().step3->ElasticPanel13->click();
    w->SSCommand13_Click();
    ASSERT_FALSE(wiz().Picture5()->hasPicture());
    const QString up = file(QStringLiteral("up.jpg"));
    const QString down = file(QStringLiteral("down.gif"));
    done({up, down});

    EXPECT_EQ(t.messages.texts(), (QStringList{kFirst, kSecond}));
    EXPECT_EQ(w->flags.create_new_pic, 0);
    EXPECT_EQ(wiz().state(), Wizard::State::Parked);
    for (const QString& path : {up, down}) {
        const QImage back = readBack(path);
        ASSERT_EQ(back.size(), QSize(30, 20)) << path.toStdString();
        // In a flat image the mean equals the value of whichever pixel is sampled, so the corner
        // can stand for the whole; 1.0 leaves room for small coding errors.
        EXPECT_NEAR(meanRed(back), qRed(back.pixel(0, 0)), 1.0) << "one flat colour";
    }
}

}  // namespace

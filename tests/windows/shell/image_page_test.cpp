/*
 * Drives the image page of a loaded main window with scripted file choices and mouse events, and
 * checks what reaches the rest of the window. A load needs a chosen slot and a queued dialog
 * answer before add_file2 runs. Slot 0 holds the up picture and slot 1 the down picture; both feed
 * the size boxes, and the preview switches between them while the mouse is held down. Each test
 * gets a fresh window, so the order of loads matters only within a test.
 */
#include "windows/shell/main_fixture.h"

#include <QTest>

class ImagePageTest : public MainWindow {};

TEST_F(ImagePageTest, SizeBoxesTakeTheLargerPicturePresent)
{
    props().Text9->setText(QStringLiteral("untouched"));
    // The answer must be queued before the call that opens the dialog. A cancelled choice has to
    // leave before the sizes are written, so the marker text survives.
    t.dialogs.cancel();
    w.imagePage->add_file2();
    EXPECT_EQ(props().Text9->text(), QStringLiteral("untouched"));

    loadInto(0, picture(QStringLiteral("up.bmp"), 88, 31));
    EXPECT_EQ(props().Text9->text(), QStringLiteral("88"));
    EXPECT_EQ(props().Text10->text(), QStringLiteral("31"));
    loadInto(1, picture(QStringLiteral("down.bmp"), 60, 40));
    // Width and height are compared separately: 88x31 and 60x40 give 88 and 40, a size that
    // neither picture has.
    EXPECT_EQ(props().Text9->text(), QStringLiteral("88"));
    EXPECT_EQ(props().Text10->text(), QStringLiteral("40"));
    EXPECT_EQ(w.flags.image10set, 1);
    EXPECT_EQ(w.flags.image11set, 1);
    EXPECT_EQ(w.Text3[1]->text(), t.path(QStringLiteral("down.bmp")));
}

TEST_F(ImagePageTest, FilterIndexFollowsTheLastChosenFile)
{
    // The index is decided before the load, so files that do not exist show the rule as well.
    const char* chosen[] = {"/a/b.JPG", "/my.site/up.jpg", "/p/up.jpg.gif", "/p/x.jpeg", "/p/y.jpg", "/p/noext"};
    // Entry i is the filter expected in the dialog after chosen[i]. Only a final .jpg, in either
    // case, gives 1: the dot in /my.site does not count, while .jpg.gif, .jpeg and a name without
    // an extension give 2.
    const int nextIndex[] = {1, 1, 2, 2, 1, 2};
    t.dialogs.answer(QString::fromLatin1(chosen[0]));
    w.imagePage->add_file2();
    EXPECT_EQ(t.dialogs.requests[0].filterIndex, 2) << "the GIF filter at start";
    EXPECT_EQ(t.dialogs.requests[0].filter, QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif"));
    EXPECT_TRUE(t.dialogs.requests[0].fileName.isEmpty());
    for (std::size_t i = 1; i < std::size(chosen); ++i) {
        t.dialogs.answer(QString::fromLatin1(chosen[i]));
        w.imagePage->add_file2();
        EXPECT_EQ(t.dialogs.requests[i].filterIndex, nextIndex[i - 1]) << "after " << chosen[i - 1];
    }
    // The last file shows its effect only in a further dialog, so one more is opened and
    // cancelled.
    t.dialogs.cancel();
    w.imagePage->add_file2();
    EXPECT_EQ(t.dialogs.requests.back().filterIndex, nextIndex[std::size(chosen) - 1]);
}

TEST_F(ImagePageTest, AnUnloadablePictureChangesNothingAndIsNamed)
{
    loadInto(0, picture(QStringLiteral("up.bmp"), 20, 10));
    const QString bad = file(QStringLiteral("bad.jpg"), "\xff\xd8 broken");
    // Cleared so that the single message counted below belongs to the failed load.
    t.messages.shown.clear();
    loadInto(0, bad);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].text.contains(bad));
    EXPECT_EQ(image().Image1[0]->picture().size(), QSize(20, 10));
    EXPECT_EQ(w.Text3[0]->text(), t.path(QStringLiteral("up.bmp")));
    EXPECT_EQ(props().Text9->text(), QStringLiteral("20"));
}

TEST_F(ImagePageTest, DoubleClickLoadsIntoTheClickedSlotAndPreviewShowsUpAtRest)
{
    const QString up = picture(QStringLiteral("up.bmp"), 40, 20, qRgb(255, 0, 0));
    const QString down = picture(QStringLiteral("down.bmp"), 100, 60, qRgb(0, 0, 255));
    loadInto(0, up);
    const QPoint restPos = image().Image2->pos();
    // The 40x20 picture is centred in an area of 205x133, which gives (82, 56) after integer
    // division.
    EXPECT_EQ(restPos, QPoint((205 - 40) / 2, (133 - 20) / 2));

    t.dialogs.answer(down);
    // A real double click begins with a click (QTest's double click sends no first release).
    QTest::mouseClick(image().Image1[1], Qt::LeftButton);
    QTest::mouseDClick(image().Image1[1], Qt::LeftButton);
    EXPECT_TRUE(image().Shape1[0]->isHidden());
    EXPECT_FALSE(image().Shape1[1]->isHidden());
    EXPECT_EQ(image().Image1[1]->picture().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image().Image2->picture().pixel(0, 0), qRgb(255, 0, 0)) << "the preview at rest shows the up picture";
    EXPECT_EQ(image().Image2->pos(), restPos) << "centred again for the same picture";

    QTest::mousePress(image().Image2, Qt::LeftButton);
    EXPECT_EQ(image().Image2->picture().pixel(0, 0), qRgb(0, 0, 255));
    // The 100x60 down picture would be centred at (52, 36), but pressing swaps only the picture
    // and leaves the corner at (82, 56).
    EXPECT_EQ(image().Image2->pos(), restPos) << "keeps its corner";
    QTest::mouseRelease(image().Image2, Qt::LeftButton);
    EXPECT_EQ(image().Image2->picture().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(ImagePageTest, PressPreviewBeforeADownPictureShowsNothing)
{
    loadInto(0, picture(QStringLiteral("up.bmp"), 40, 20));
    // Pressing shows slot 1 even when it is empty, so the preview goes blank until the release
    // brings the up picture back.
    image().Image2_MouseDown();
    EXPECT_FALSE(image().Image2->hasPicture());
    image().Image2_MouseUp();
    EXPECT_TRUE(image().Image2->hasPicture());
}

TEST_F(ImagePageTest, ClickingAThumbnailFillsAnEmptyDefaultDirectoryOnly)
{
    Text7()->clear();
    image().Image1_Click(1);
    EXPECT_EQ(Text7()->text(), t.folder.path() + QLatin1Char('/'));
    Text7()->setText(QStringLiteral("/web"));
    image().Image1_Click(0);
    EXPECT_EQ(Text7()->text(), QStringLiteral("/web"));
    EXPECT_FALSE(image().Shape1[0]->isHidden());
    EXPECT_TRUE(image().Shape1[1]->isHidden());
}

// The size boxes count the pictures in the two slots, not the wizard's boxes that Create empties.
TEST_F(ImagePageTest, SizeBoxesFollowTheSlotsAfterTheWizardOpens)
{
    const QString up = picture(QStringLiteral("up.bmp"), 88, 31);
    loadInto(0, up);
    loadInto(1, picture(QStringLiteral("down.bmp"), 200, 100));
    w.SSCommand13_Click();
    w.wizard->cancel();
    // Loading slot 0 again recomputes both boxes. Slot 1 still holds 200x100, so the result is 200
    // and 100; a slot taken for empty would give 88 and 31.
    loadInto(0, up);
    EXPECT_EQ(props().Text9->text(), QStringLiteral("200"));
    EXPECT_EQ(props().Text10->text(), QStringLiteral("100"));
}

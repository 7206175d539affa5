/*
 * Follows the image wizard from opening to parking, and checks its pages, its choices and the
 * pictures that Make produces. SSCommand13 opens the wizard over the tabs, Get Image loads a flat
 * picture, and make_button_images turns it into an up and a down image using the two scroll bars
 * and the chosen light corner. The pixels and progress values are compared with those of an
 * independent reference::make given the same inputs. The last test exercises the progress window
 * by itself.
 */
#include "windows/shell/imaging_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

namespace {

using State = Wizard::State;

TEST_F(ImagingTest, StartsCoveredBehindTheTabsAndHidden)
{
    EXPECT_EQ(wiz().state(), State::Covered);
    EXPECT_TRUE(wiz().isHidden());
    EXPECT_EQ(wiz().geometry(), QRect(72, 88, 325, 249));
    // The tabs can hide the wizard completely only if its rectangle lies inside theirs.
    EXPECT_TRUE(w->SSTab1->geometry().contains(wiz().geometry()));
    // Created first, so it lies beneath SSTab1.
    const QObjectList kids = w->children();
    EXPECT_LT(kids.indexOf(&wiz()), kids.indexOf(w->SSTab1));
    EXPECT_FALSE(w->SSTab1->isHidden());

    ASSERT_EQ(wiz().count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wiz().tabText(i), QStringLiteral("Step %1").arg(i + 1));

    struct Bar {
        QScrollBar* bar;
        // The order matches the initialisers below: HScroll2 runs from 0 to 50, starts at 0, and
        // moves by 5 per arrow click and 25 per page.
        int min, max, value, small, large;
    };
    for (const Bar& b : {Bar{wiz().step2->HScroll2, 0, 50, 0, 5, 25}, Bar{wiz().step2->HScroll1, 1, 20, 1, 2, 10}}) {
        EXPECT_EQ(b.bar->minimum(), b.min) << b.bar->objectName().toStdString();
        EXPECT_EQ(b.bar->maximum(), b.max);
        EXPECT_EQ(b.bar->value(), b.value);
        EXPECT_EQ(b.bar->singleStep(), b.small);
        EXPECT_EQ(b.bar->pageStep(), b.large);
    }
    for (PictureBox* box : {wiz().Picture5(), wiz().Picture6()}) {
        EXPECT_EQ(box->size(), QSize(113, 81));
        EXPECT_TRUE(box->hasBorder());
        EXPECT_FALSE(box->hasPicture());
    }
    // Looked up by object name, so renaming these widgets breaks the lookup even if the members
    // stay the same.
    EXPECT_NE(w->findChild<PictureButton*>(QStringLiteral("commandsave")), nullptr);
    EXPECT_NE(w->findChild<PictureBox*>(QStringLiteral("Picture4_3")), nullptr);
}

TEST_F(ImagingTest, CreateOpensAndEveryCancelParks)
{
    // Pairs a page index with the Cancel button on that page.
    const std::pair<int, PictureButton*> cancels[] = {{0, wiz().step1->ElasticPanel4},
                                                      {1, wiz().step2->ElasticPanel12},
                                                      {2, wiz().step3->ElasticPanel13},
                                                      {3, wiz().step4->ElasticPanel11}};
    for (const auto& [page, cancel] : cancels) {
        // Left on the last page before opening, so that index 0 afterwards proves Create goes back
        // to the first step.
        wiz().setCurrentIndex(3);
        w->SSCommand13->click();
        EXPECT_EQ(wiz().state(), State::Open);
        EXPECT_TRUE(w->SSTab1->isHidden());
        EXPECT_FALSE(wiz().isHidden());
        EXPECT_EQ(wiz().pos(), QPoint(72, 88));
        EXPECT_EQ(wiz().currentIndex(), 0);
        // focusWidget() gives the child that holds the focus within this window, so the window
        // itself need not be active.
        EXPECT_EQ(w->focusWidget(), wiz().step1->ElasticPanel2) << "the keyboard starts on Get Image";

        wiz().setCurrentIndex(page);
        cancel->click();
        EXPECT_EQ(wiz().state(), State::Parked) << page;
        // Parking moves the wizard sideways from x 72 to x 1000 and keeps y at 88; the next check
        // holds that this is beyond the window's width.
        EXPECT_EQ(wiz().pos(), QPoint(1000, 88));
        EXPECT_GE(wiz().x(), w->width()) << "parked outside the client area";
        EXPECT_FALSE(w->SSTab1->isHidden());
    }
}

TEST_F(ImagingTest, NextAndBackSetThePage)
{
    // Each entry is the button, the page it is pressed on and the page it must lead to.
    const std::tuple<PictureButton*, int, int> moves[] = {
        {wiz().step1->ElasticPanel3, 0, 1}, {wiz().step2->ElasticPanel9, 1, 0}, {wiz().step2->ElasticPanel10, 1, 2},
        {wiz().step3->ElasticPanel5, 2, 1}, {wiz().step3->ElasticPanel6, 2, 3}, {wiz().step4->ElasticPanel7, 3, 2}};
    w->SSCommand13_Click();
    for (const auto& [button, from, to] : moves) {
        wiz().setCurrentIndex(from);
        button->click();
        EXPECT_EQ(wiz().currentIndex(), to) << button->objectName().toStdString();
    }
}

TEST_F(ImagingTest, GetImageLoadsCentresAndDropsMadeImages)
{
    makeImages();
    ASSERT_TRUE(wiz().Picture5()->hasPicture());

    // The new picture differs in size from the box it is centred in, and loading it must discard
    // the images made from the earlier one.
    getImage(writeFlat(reference::noise(40, 20, 1), QStringLiteral("second.bmp")));
    const FileDialogRequest& r = t.dialogs.requests.back();
    EXPECT_EQ(r.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(r.filter, QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, QString());
    EXPECT_EQ(w->flags.create_pic_loaded, 1);
    EXPECT_EQ(wiz().step1->Imaging2->Picture().size(), QSize(40, 20));
    // 1815 / 2 - 600 / 2 = 607.5 twips and 1695 / 2 - 300 / 2 = 697.5 twips, halves to even in pixels.
    EXPECT_EQ(wiz().step1->Imaging2->pos(), QPoint(40, 46));
    EXPECT_FALSE(wiz().Picture5()->hasPicture());
    EXPECT_FALSE(wiz().Picture6()->hasPicture());
}

TEST_F(ImagingTest, GetImageFailuresChangeNothing)
{
    const QString broken = file(QStringLiteral("broken.gif"));
    {
        // The inner block closes the file, so its bytes are flushed before the loader reads them.
        // The text starts with a valid GIF signature, so looking at the header alone would not
        // reveal the damage.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a not really");
    }
    const QPoint start = wiz().step1->Imaging2->pos();
    // A cancelled dialog must stay silent, while the unreadable file below must produce one
    // message that names it.
    t.dialogs.cancel();
    wiz().step1->ElasticPanel2_Click();
    EXPECT_TRUE(t.messages.shown.empty());
    getImage(broken);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].text.contains(broken));
    EXPECT_EQ(w->flags.create_pic_loaded, 0);
    EXPECT_FALSE(wiz().step1->Imaging2->hasImage());
    EXPECT_EQ(wiz().step1->Imaging2->pos(), start);
}

TEST_F(ImagingTest, PickerLightsExactlyOneCorner)
{
    // Cell k of the clip is filled with grey level 10 k, so each box tells which cell it shows.
    QImage clip(164, 82, QImage::Format_RGB32);
    // Cells run left to right and then down, four to a row: cell 6 is column 2 of row 1, so it
    // starts at x 82, y 41.
    for (int k = 0; k < 8; ++k)
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                clip.setPixel((k % 4) * 41 + x, (k / 4) * 41 + y, qRgb(10 * k, 10 * k, 10 * k));
    Step2Page& s = *wiz().step2;
    s.PictureClip1 = PictureClip(clip, 2, 4);

    // Row i lists the cells shown by boxes 0 to 3 after corner i is picked. The unlit cells are 0,
    // 2, 6 and 4 and the lit ones 1, 3, 7 and 5, so each row differs from the unlit set in one
    // place.
    const std::array<int, 4> shown[] = {{1, 2, 6, 4}, {0, 3, 6, 4}, {0, 2, 7, 4}, {0, 2, 6, 5}};
    // Corner 2 comes twice in a row to show that a second click does not switch it off again.
    for (int i : {2, 2, 0, 3, 1}) {
        QTest::mouseClick(s.Picture4[std::size_t(i)], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w->flags.light_source, i);
        for (int j = 0; j < 4; ++j) {
            PictureBox* box = s.Picture4[std::size_t(j)];
            EXPECT_EQ(box->size(), QSize(41, 41));
            // The middle of the 41 by 41 cell is sampled. After corner 2, box 2 shows cell 7, so
            // its grey level must be 70.
            EXPECT_EQ(qRed(box->picture().pixel(20, 20)), 10 * shown[i][std::size_t(j)])
                << "after " << i << " box " << j;
        }
    }
}

TEST_F(ImagingTest, MakeGivesTheLoopsResultAndPressShowsTheDownImage)
{
    const QImage flat = reference::noise(23, 14, 9);
    w->SSCommand13_Click();
    getImage(writeFlat(flat));
    // The three choices all differ from their starting values and from each other, so a mix-up
    // between them would change the result.
    wiz().step2->HScroll1->setValue(7);
    wiz().step2->HScroll2->setValue(13);
    wiz().step2->Picture4_Click(3);
    w->wizard->make_button_images();

    const reference::Result want = reference::make(flat, 7, 13, 3);
    EXPECT_EQ(wiz().Picture5()->picture(), want.up);
    EXPECT_EQ(wiz().Picture6()->picture(), want.down);
    // The bordered box is 2 pixels larger each way than its picture: 23 by 14 becomes 25 by 16.
    EXPECT_EQ(wiz().Picture5()->size(), QSize(25, 16));
    EXPECT_EQ(w->Picture1->picture(), want.up);
    EXPECT_EQ(w->flags.create_new_pic, 1);
    EXPECT_TRUE(t.messages.shown.empty());

    PictureBox* up = wiz().Picture5();
    // Holding the button swaps the down image into this box alone; Picture1 goes on showing the up
    // image, and the release restores the box.
    QTest::mousePress(up, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(up->picture(), want.down);
    EXPECT_EQ(w->Picture1->picture(), want.up);
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(up->picture(), want.up);

    // Make again starts from the flat picture.
    w->wizard->make_button_images();
    EXPECT_EQ(wiz().Picture5()->picture(), want.up);
    EXPECT_EQ(wiz().Picture6()->picture(), want.down);
}

// The bar keeps its last value between runs and is repainted only when its whole value changes.
TEST_F(ImagingTest, ProgressWindowCountsRepaintsAcrossRuns)
{
    const QImage flat = makeImages(31, 12);
    ASSERT_NE(w->wizard->render(), nullptr);
    fRender* render = w->wizard->render();
    EXPECT_TRUE(render->isHidden());
    EXPECT_FALSE(render->isEnabled());

    // The arguments 1, 0 and 0 are the starting values of HScroll1, HScroll2 and the light corner.
    const std::vector<float> values = reference::make(flat, 1, 0, 0).progress;
    // The bar is passed by reference so that its last value carries over to the next run.
    // nearbyint rounds halves to the even neighbour in the default rounding mode, so 2.5 counts as
    // 2.
    auto simulate = [&values](int& bar) {
        int repaints = 0;
        for (float v : values) {
            const int whole = int(std::nearbyint(v));
            if (whole != bar) {
                bar = whole;
                ++repaints;
            }
        }
        return repaints;
    };
    int bar = 0;
    const int first = simulate(bar);
    EXPECT_EQ(render->repaints, first);
    // Starting from 0, a bar that climbs to at most 100 in whole steps can change no more than 100
    // times.
    EXPECT_LE(first, 100);
    EXPECT_EQ(render->ProgressBar1->value(), bar);

    w->wizard->make_button_images();
    EXPECT_EQ(w->wizard->render(), render) << "one window for the whole run";
    // The second run starts from the value the first one left, so its own count can differ: a
    // progress of 0 costs a repaint when the bar still stands at its old value.
    EXPECT_EQ(render->repaints, first + simulate(bar));
    EXPECT_EQ(render->ProgressBar1->value(), bar);
}

TEST_F(ImagingTest, MakeWithoutFlatPictureOnlySaysSo)
{
    w->SSCommand13_Click();
    w->wizard->make_button_images();
    ASSERT_EQ(t.messages.texts(), QStringList{QStringLiteral("You must get a 2D image from step 1.")});
    // The progress window does not exist until a run really starts, so a refused Make must leave
    // this null.
    EXPECT_EQ(w->wizard->render(), nullptr);
    EXPECT_EQ(w->flags.create_new_pic, 0);
    EXPECT_FALSE(wiz().Picture5()->hasPicture());
    EXPECT_FALSE(wiz().Picture6()->hasPicture());
}

TEST_F(ImagingTest, LeavingAndReopeningKeepsTheChoices)
{
    const QImage flat = makeImages();
    wiz().step2->HScroll1->setValue(5);
    wiz().step2->HScroll2->setValue(30);
    wiz().step2->Picture4_Click(2);
    wiz().setCurrentIndex(2);
    // Cancel and Create together empty the boxes, yet the bars, the light corner, the flat picture
    // and create_new_pic must all survive.
    wiz().step3->ElasticPanel13->click();
    w->SSCommand13_Click();

    EXPECT_EQ(wiz().currentIndex(), 0);
    EXPECT_FALSE(wiz().Picture5()->hasPicture());
    EXPECT_EQ(wiz().step2->HScroll1->value(), 5);
    EXPECT_EQ(wiz().step2->HScroll2->value(), 30);
    EXPECT_EQ(w->flags.light_source, 2);
    EXPECT_EQ(w->flags.create_new_pic, 1);
    // Make accepts the earlier flat picture without a new Get Image.
    w->wizard->make_button_images();
    EXPECT_EQ(wiz().Picture5()->picture(), reference::make(flat, 5, 30, 2).up);
}

TEST(RenderWindow, LayoutAndWholeValueRepaints)
{
    fRender r;
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Zandrelo"));
    EXPECT_EQ(r.size(), QSize(347, 99));
    EXPECT_FALSE(r.isEnabled());
    EXPECT_EQ(r.Label1->text(), QStringLiteral("Creating up and down images. Please wait."));
    EXPECT_EQ(r.Label1->geometry(), QRect(72, 24, 217, 17));
    EXPECT_EQ(r.ProgressBar1->geometry(), QRect(72, 56, 209, 17));
    EXPECT_EQ(r.ProgressBar1->minimum(), 0);
    EXPECT_EQ(r.ProgressBar1->maximum(), 100);

    // The second number is the running total of repaints. 1.6 rounds to 2 and repaints; 2.4 and
    // 2.5 also give 2 and do not; 3.5 gives 4 and 99.7 gives 100, one repaint each; 100.0 changes
    // nothing more.
    const std::pair<double, int> steps[] = {{0.4, 0}, {1.6, 1}, {2.4, 1}, {2.5, 1}, {3.5, 2}, {99.7, 3}, {100.0, 3}};
    for (const auto& [value, repaints] : steps) {
        r.setProgress(value);
        EXPECT_EQ(r.repaints, repaints) << value;
    }
    EXPECT_EQ(r.ProgressBar1->value(), 100);
}

}  // namespace

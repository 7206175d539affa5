#include "windows/definition/image_page.h"
#include "windows/shell/shell_fixture.h"

#include "windows/definition/properties_page.h"
#include "windows/preview/choose_window.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/options_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <cctype>
#include <string>

namespace {

// Keeps the order of the entries, so comparing the result checks both the content and the sequence
// of a list.
QStringList items(const QComboBox* box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

}  // namespace

using StartUp = ShellTest;

TEST_F(StartUp, WithoutSettingsFileLeavesEverythingEmptyAndCreatesNoFile)
{
    startUp();
    EXPECT_FALSE(QFile::exists(settings()));
    EXPECT_FALSE(w->optionsPage->Check1->isChecked());
    EXPECT_FALSE(w->optionsPage->Check2->isChecked());
    EXPECT_TRUE(w->optionsPage->Text7->text().isEmpty());
    EXPECT_TRUE(w->optionsPage->Text8->text().isEmpty());
    // With no stored value Check1 stays unticked, and an unticked Check1 leaves this timer
    // running.
    EXPECT_TRUE(w->character->Timer2->isActive());
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->chooseWindow().Combo1->count(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(w->chooseWindow().isVisible());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Image"));
}

TEST_F(StartUp, MainWindowLoadFillsListsTextsAndVariables)
{
    // Both variables get values that differ from the expected ones, so the checks prove that
    // start-up sets them: 0 must become 2 and 3 must become 0.
    w->imagePage->image_filter_index = 0;
    w->flags.light_source = 3;
    startUp();
    EXPECT_EQ(w->imagePage->image_filter_index, 2);
    EXPECT_EQ(w->character->animation_frame, 0);
    EXPECT_EQ(w->flags.light_source, 0);
    EXPECT_EQ(w->character->shownCell, 0);

    EXPECT_EQ(items(w->propertiesPage->Combo1),
              (QStringList{QStringLiteral("Button link"), QStringLiteral("Button with pull down list")}));
    EXPECT_EQ(w->propertiesPage->Combo1->currentIndex(), 0);
    EXPECT_EQ(w->propertiesPage->Combo2->count(), 6);
    EXPECT_EQ(w->propertiesPage->Combo2->currentText(), QStringLiteral("Left"));
    const QStringList sizes = items(w->Combo3);
    ASSERT_EQ(sizes.size(), 50);
    EXPECT_EQ(sizes.first(), QStringLiteral("1"));
    EXPECT_EQ(sizes.last(), QStringLiteral("50"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("10"));

    // The label separates its lines with CR LF, and the blank third line counts as a part, which
    // makes four.
    const QStringList about = w->optionsPage->Label26->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(about.size(), 4);
    EXPECT_EQ(about[0], QStringLiteral("Zandrelo 1.27"));
    EXPECT_TRUE(about[1].contains(QStringLiteral("the Zandrelo authors")));
    EXPECT_TRUE(about[2].isEmpty());
    EXPECT_TRUE(about[3].contains(QStringLiteral("help")));
}

// Only exactly "Yes" ticks a box; a ticked box writes "Yes" back, an unticked one writes nothing.
struct StoredOption {
    const char* value;
    // The state expected of both check boxes after start-up.
    bool ticks;
};

// ShellTest derives from the plain gtest Test class, so the parameter support has to be mixed in
// here.
class StartUpOption : public ShellTest, public ::testing::WithParamInterface<StoredOption> {};

TEST_P(StartUpOption, TicksOnlyOnExactYes)
{
    const StoredOption c = GetParam();
    store("General", "Silence Tollek", QString::fromLatin1(c.value));
    store("General", "Show Tooltips", QString::fromLatin1(c.value));
    // Taken after both keys are stored and before start-up, so a difference later can come only
    // from start-up. For "Yes" the value written back equals the stored one, and for the others
    // nothing may be written.
    const QByteArray before = settingsBytes();
    startUp();
    EXPECT_EQ(w->optionsPage->Check1->isChecked(), c.ticks);
    EXPECT_EQ(w->optionsPage->Check2->isChecked(), c.ticks);
    // Ticking Check1 stops the timer, hence the negation.
    EXPECT_EQ(w->character->Timer2->isActive(), !c.ticks);
    EXPECT_EQ(settingsBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Values, StartUpOption,
                         ::testing::Values(StoredOption{"Yes", true}, StoredOption{"yes", false},
                                           StoredOption{"YES", false}, StoredOption{"No", false},
                                           StoredOption{"Yes please", false}),
                         [](const ::testing::TestParamInfo<StoredOption>& info) {
                             // gtest accepts just letters, digits and underscores in these names,
                             // so "Yes please" becomes "Yesplease". The names must also differ
                             // from one another, and "Yes", "yes" and "YES" do because case
                             // counts. The cast is needed because isalnum is undefined for
                             // negative char values.
                             std::string name;
                             for (const char* c = info.param.value; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST_F(StartUp, StoredLocationsAreShownAndWrittenBackUnchanged)
{
    // The folder does not exist and the browser path contains a space; both must be shown exactly
    // as stored.
    store("File Location", "Default Directory", QStringLiteral("/no/such/folder/"));
    store("File Location", "Default Browser", QStringLiteral("/usr/bin/a browser"));
    const QByteArray before = settingsBytes();
    startUp();
    EXPECT_EQ(w->optionsPage->Text7->text(), QStringLiteral("/no/such/folder/"));
    EXPECT_EQ(w->optionsPage->Text8->text(), QStringLiteral("/usr/bin/a browser"));
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(StartUp, BrowserListStopsAtFirstMissingKey)
{
    store("Browsers", "1", QStringLiteral("/usr/bin/first"));
    store("Browsers", "2", QStringLiteral("/usr/bin/second"));
    // Key 3 is left out on purpose. The list is read from 1 upwards and ends at the gap, so this
    // entry must not appear.
    store("Browsers", "4", QStringLiteral("/usr/bin/fourth"));
    startUp();
    QComboBox* list = w->chooseWindow().Combo1;
    EXPECT_EQ(items(list), (QStringList{QStringLiteral("/usr/bin/first"), QStringLiteral("/usr/bin/second")}));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(w->chooseWindow().isVisible());
}

TEST_F(StartUp, SplashShowsPicturesAndPlaysSoundsInOrder)
{
    // Stays null until the first wait, because Main has not returned the splash yet when the waits
    // run.
    fSplash* s = nullptr;
    QStringList log;
    // Each wait notes what is on show and how many sounds have been played before it.
    auto wait = [&](float seconds) {
        // A failed ASSERT returns from this lambda only; Main carries on, and the comparison of
        // the log then fails as well.
        ASSERT_NE(s, nullptr);
        QStringList shown;
        for (PictureBox* p : {s->spl1, s->spl2, s->spl3, s->spl4, s->spl5, s->spl6})
            if (p->isVisible())
                shown << p->objectName();
        // One entry holds the seconds, the visible pictures, the sounds played so far and whether
        // the main window shows. "0.5 spl2,spl3 2 -" is a half-second wait with two pictures up,
        // two sounds played and the main window hidden. With no picture up, the empty field leaves
        // two spaces, as in "1  0 -".
        log << QStringLiteral("%1 %2 %3 %4")
                   .arg(double(seconds))
                   .arg(shown.join(QLatin1Char(',')))
                   .arg(t.sound.plays.size())
                   .arg(w->isVisible() ? QStringLiteral("main") : QStringLiteral("-"));
    };
    // The splash is created inside Main; find it when the first wait comes.
    auto findingWait = [&](float seconds) {
        // The search runs until it succeeds and the pointer is then kept. Windows of other types,
        // and splashes that are not visible, are passed over.
        if (!s)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<fSplash*>(top); f && f->isVisible())
                    s = f;
        wait(seconds);
    };
    splash = Main(*w, findingWait);
    EXPECT_EQ(log, (QStringList{
                       QStringLiteral("1  0 -"),
                       QStringLiteral("0.3 spl1 1 -"),
                       QStringLiteral("0.5 spl2 1 -"),
                       QStringLiteral("0.5 spl2,spl3 2 -"),
                       QStringLiteral("0.5 spl2,spl4 2 -"),
                       QStringLiteral("0.5 spl2,spl4,spl5 3 -"),
                       QStringLiteral("0.5 spl2,spl4,spl6 3 -"),
                       QStringLiteral("2 spl2,spl4,spl6 4 -"),
                   }));
    ASSERT_EQ(t.sound.plays.size(), 4u);
    // The first three sounds are clicks and the fourth is the laugh. SND_NODEFAULT keeps Windows
    // from playing its default sound when the file is not found.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t.sound.plays[i].file, t.path(i < 3 ? QStringLiteral("click.wav") : QStringLiteral("laugh.wav")));
        EXPECT_EQ(t.sound.plays[i].flags, SND_NODEFAULT);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("the Zandrelo authors"));
    EXPECT_EQ(splash->Label1->text(), QStringLiteral("v 1.27"));
}

// The one test with the real waits: a timer due during the splash fires only after the start-up.
TEST_F(StartUp, RealSplashLastsItsTimeAndHoldsBackEvents)
{
    bool handled = false;
    // Due after half a second, far inside the splash. If the waits ran the event loop, handled
    // would already be true when Main returns.
    QTimer::singleShot(500, w.get(), [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    splash = Main(*w);
    // The waits add up to 1 + 0.3 + 5 * 0.5 + 2 = 5.8 seconds. There is no upper limit, since a
    // slow machine may take longer.
    EXPECT_GE(clock.elapsed(), 5800);
    EXPECT_FALSE(handled);
    // The overdue timer fires as soon as events are processed, which shows it was held back and
    // not lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

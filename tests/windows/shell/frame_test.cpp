/*
 * Tests the frame of the main window: the toolbar's layout, tool tips and keys, the ways to end
 * the program, and the windows created on demand. Input reaches the widgets as clicks, key presses
 * or events sent to them, and messages and help calls are read back from the test platform. The
 * tests for ending run a real event loop, and two tests destroy the window themselves to see what
 * happens then. The last one measures texts against the room their controls give them.
 */
#include "windows/shell/shell_fixture.h"

#include "windows/definition/add_url_dialog.h"
#include "windows/imaging/render_window.h"
#include "windows/imaging/wizard.h"
#include "windows/preview/choose_window.h"
#include "windows/shell/about_window.h"
#include "windows/shell/options_page.h"

#include "values/button_definition.h"
#include "windows/definition/properties_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Sends the move event straight to the button, so the test does not depend on where the real
// pointer is.
void moveOver(QWidget* button)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);
}

}  // namespace

using Frame = ShellTest;

TEST_F(Frame, WindowAndToolbarAreLaidOutAsDesigned)
{
    EXPECT_EQ(w->size(), QSize(466, 441));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zandrelo"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(w->minimumSize(), w->maximumSize());  // the border is resizable

    struct Expected {
        PictureButton* button;
        const char* caption;
        int left;
        int top;
    };
    // The visible buttons start 48 pixels apart but are 49 wide, so neighbours share one pixel
    // column: Preview covers 8 to 56 and Open starts at 56. New sits at 700, beyond the window's
    // width of 466, and is out of sight without being hidden.
    const Expected table[] = {
        {w->SSCommand1, "&Preview", 8, 0}, {w->SSCommand2, "&New", 700, 264},   {w->SSCommand3, "&Open", 56, 0},
        {w->SSCommand4, "&Save", 104, 0},  {w->SSCommand13, "&Create", 152, 0}, {w->SSCommand5, "&Compile", 200, 0},
        {w->SSCommand6, "&Quit", 248, 0},  {w->SSCommand7, "&Help", 296, 0},
    };
    for (const Expected& e : table) {
        ASSERT_NE(e.button, nullptr);
        SCOPED_TRACE(e.button->objectName().toStdString());
        EXPECT_EQ(e.button->caption(), QString::fromLatin1(e.caption));
        EXPECT_EQ(e.button->geometry(), QRect(e.left, e.top, 49, 57));
        EXPECT_FALSE(e.button->isHidden());
    }
    EXPECT_EQ(w->SSCommand2->tag, QString());
    EXPECT_EQ(w->SSCommand4->tag, QStringLiteral("Save the current button/link configuration"));
    EXPECT_EQ(w->SSTab1->count(), 4);
    EXPECT_EQ(w->SSTab1->tabText(3), QStringLiteral("Options"));
}

TEST_F(Frame, ToolTipFollowsTheButtonsOnlyWhenSwitchedOn)
{
    moveOver(w->SSCommand3);
    EXPECT_TRUE(w->Label29->isHidden());

    w->optionsPage->Check2->setChecked(true);
    moveOver(w->SSCommand3);
    EXPECT_FALSE(w->Label29->isHidden());
    EXPECT_EQ(w->Label29->pos(), QPoint(56, 56));
    EXPECT_EQ(w->Label29->text(), w->SSCommand3->tag);

    moveOver(w->SSCommand4);
    // The tip does not simply take the button's left edge: Save starts at 104 but its tip at 100,
    // whereas the tip of Open sits exactly at the button's 56.
    EXPECT_EQ(w->Label29->pos(), QPoint(100, 56));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("Save the current button/link configuration"));
    EXPECT_GE(w->Label29->width(), w->Label29->fontMetrics().horizontalAdvance(w->Label29->text()));

    // Switching tips off leaves the one on show to the next tick.
    w->optionsPage->Check2->setChecked(false);
    EXPECT_FALSE(w->Label29->isHidden());
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 3000);
    // Calling the signal by name fires the tick at once instead of waiting 3 seconds. QTimer's
    // timeout is a private signal, so it cannot be emitted directly.
    ASSERT_TRUE(QMetaObject::invokeMethod(w->Timer1, "timeout"));
    EXPECT_TRUE(w->Label29->isHidden());
    moveOver(w->SSCommand7);
    EXPECT_TRUE(w->Label29->isHidden());
}

TEST_F(Frame, NewSaysNotImplementedAndIsReachedByItsAccessKey)
{
    w->SSCommand2->click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, QStringLiteral("Not implemented"));
    EXPECT_EQ(t.messages.shown[0].title, QStringLiteral("Zandrelo"));
    EXPECT_EQ(t.messages.shown[0].buttons, MsgButtons::Ok);

    w->show();
    w->activateWindow();
    // The access key works only in the active window, so the key press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_N, Qt::AltModifier);
    // An access key presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.messages.shown.size() == 2; }, 2000));
}

// Tab walks the toolbar first: Preview, then New although it lies out of sight, then Open.
TEST_F(Frame, NewIsTheSecondStopOfTheTabOrder)
{
    std::vector<QWidget*> stops;
    // Walks the focus chain, keeps the widgets that accept focus by Tab, and ends after three or
    // when the chain is back at the window.
    for (QWidget* at = w->nextInFocusChain(); at != w.get() && stops.size() < 3; at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus)
            stops.push_back(at);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0], w->SSCommand1);
    EXPECT_EQ(stops[1], w->SSCommand2);
    EXPECT_EQ(stops[2], w->SSCommand3);
}

TEST_F(Frame, HelpButtonAndF1OpenTheHelpFile)
{
    w->SSCommand7->click();
    EXPECT_EQ(t.help.opened, QStringList{t.path(QStringLiteral("zandrelo.hlp"))});

    // F1 in another window of the program does the same.
    w->show();
    // This window has no parent, so a key handler on the main window alone would never see its F1.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_EQ(t.help.opened.size(), 2);
}

TEST_F(Frame, QuitAndCloseBoxEndTheEventLoopAtOnce)
{
    w->show();
    for (bool closeBox : {false, true}) {
        // The delay of 0 lets the action run once the loop is going, since a quit before exec()
        // would have no effect.
        QTimer::singleShot(0, w.get(), [&] { closeBox ? void(w->close()) : w->SSCommand6->click(); });
        // Ends a loop that fails to stop, so the test reports 99 instead of hanging.
        QTimer::singleShot(5000, w.get(), [] { QCoreApplication::exit(99); });
        EXPECT_EQ(QApplication::exec(), 0) << (closeBox ? "close box" : "Quit");
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

// Leaving the program is no loss of focus: a typed Default Directory is not written at exit.
TEST_F(Frame, EndingWithFocusInDirectoryBoxWritesNothing)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Quit");
        const QString file = settings();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->SSTab1->setCurrentIndex(3);
        w->optionsPage->Text7->setFocus();
        // Without real focus in the box there would be no loss of focus to provoke, and the test
        // would pass without proving anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->optionsPage->Text7->hasFocus(); }, 2000));
        w->optionsPage->Text7->setText(QStringLiteral("/typed"));
        QTimer::singleShot(0, w.get(), [&] { closeBox ? void(w->close()) : w->SSCommand6->click(); });
        QTimer::singleShot(5000, w.get(), [] { QCoreApplication::exit(99); });
        EXPECT_EQ(QApplication::exec(), 0);
        // The window is destroyed before the check, so a write caused by focus loss during
        // destruction would be caught too.
        w.reset();
        EXPECT_FALSE(QFile::exists(file));
        w = std::make_unique<fMain>(t.platform);
    }
}

TEST_F(Frame, WindowsMadeOnFirstUseGoWithTheMainWindow)
{
    w->show();
    QTest::mousePress(w->Picture3, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    // The calls create their windows on first use, while the about window comes from the click
    // with Shift above. A QPointer turns null when its widget is destroyed, which makes the end of
    // each window visible.
    const QList<QPointer<QWidget>> made{&w->chooseWindow(), &w->wizard->renderWindow(), &w->addUrlDialog(), w->about()};
    for (const auto& window : made)
        ASSERT_FALSE(window.isNull());
    w.reset();
    for (const auto& window : made)
        EXPECT_TRUE(window.isNull());
}

// Texts that must show whole in their controls at the designed sizes, in the fonts the window uses.
TEST_F(Frame, LinkTypesAndTheGreetingShowWhole)
{
    w->show();
    QComboBox* linkType = w->propertiesPage->Combo1;
    linkType->addItems(link_type_names());
    QStyleOptionComboBox option;
    option.initFrom(linkType);
    option.editable = false;
    // Asks the style for the part of the box that holds the text, so the frame and the arrow are
    // not counted as room.
    const QRect field =
        linkType->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, linkType);
    for (int i = 0; i < linkType->count(); ++i)
        EXPECT_LE(linkType->fontMetrics().horizontalAdvance(linkType->itemText(i)), field.width())
            << linkType->itemText(i).toStdString() << " in " << field.width();

    QTest::mousePress(w->Picture3, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    ASSERT_NE(w->about(), nullptr);
    QLabel* greeting = w->about()->Label2;
    const QRect room = greeting->contentsRect();
    // Wraps the text at the width of the label and returns the height this takes, which may exceed
    // the room given. Comparing the heights then shows whether the last lines would be cut off.
    const QRect needed =
        greeting->fontMetrics().boundingRect(room, int(greeting->alignment()) | Qt::TextWordWrap, greeting->text());
    EXPECT_LE(needed.height(), room.height()) << "the greeting needs " << needed.height() << " of " << room.height();
}

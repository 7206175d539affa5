/*
 * Exercises the list of URLs and the list of numbers kept beside it, through button handlers,
 * mouse presses, the add dialog and the import of links from HTML files. There are as many numbers
 * as rows, counted from 1, but the chosen number is a separate state from the selected row: a
 * press on a row sets both, while moving a row changes only the selection. Tests fill the page
 * through its own entry points and then read both lists back as strings.
 */
#include "windows/definition/add_url_dialog.h"
#include "windows/shell/main_fixture.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

class LinksPageTest : public MainWindow {
protected:
    // Goes through appendRow so that the numbers grow with the rows.
    void addRows(std::initializer_list<const char*> urls)
    {
        for (const char* u : urls)
            links().appendRow(QString::fromLatin1(u));
    }
    // Presses the mouse at the centre of the row, because the press is what copies the row's
    // number into Combo4. The row must exist, since item() returns null past the end.
    void select(int row)
    {
        const QRect r = links().List1->visualItemRect(links().List1->item(row));
        QTest::mousePress(links().List1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(links().List1->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString chosen() { return links().Combo4->currentText(); }
};

TEST_F(LinksPageTest, PressOnARowChoosesItsNumberAndMovingTheRowLeavesTheNumber)
{
    addRows({"a", "b", "c"});
    select(1);
    EXPECT_EQ(chosen(), QStringLiteral("2"));
    links().Command1_Click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(links().List1->currentRow(), 0) << "the selection moves with the row";
    EXPECT_EQ(chosen(), QStringLiteral("2")) << "the number does not";
    links().Command1_Click();  // first row: nothing
    EXPECT_EQ(rows().first(), QStringLiteral("b"));
    select(2);
    links().Command2_Click();  // last row: nothing
    EXPECT_EQ(rows().last(), QStringLiteral("c"));
    // Up and then down restores the order only if the selection follows the row: b,a,c becomes
    // b,c,a and then b,a,c again.
    links().Command1_Click();
    links().Command2_Click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(LinksPageTest, NothingSelectedMeansUpDownAndRemoveDoNothing)
{
    addRows({"a", "b"});
    // A number is chosen but no row is selected. The three buttons act on the selection, so the
    // chosen 2 must not be used in its place.
    links().Combo4->setCurrentIndex(1);
    links().Command1_Click();
    links().Command2_Click();
    links().ElasticPanel14_Click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(numbers().size(), 2);
    EXPECT_EQ(chosen(), QStringLiteral("2"));
}

TEST_F(LinksPageTest, RemoveDropsTheLastNumberAndItsChoice)
{
    addRows({"a", "b", "c"});
    select(0);
    // Removing any row drops the highest number, not the number of that row: 1,2,3 becomes 1,2.
    // The choice at index 2 goes with it, which leaves the index at -1.
    links().Combo4->setCurrentIndex(2);  // the highest number
    links().ElasticPanel14_Click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(links().Combo4->currentIndex(), -1);
    EXPECT_TRUE(links().List1->selectedItems().isEmpty());

    select(1);
    // This time the choice is below the dropped number, so it stays.
    links().Combo4->setCurrentIndex(0);
    links().ElasticPanel14_Click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(chosen(), QStringLiteral("1"));
}

TEST_F(LinksPageTest, ClearAsksAndEmptiesBothListsOnYes)
{
    addRows({"a", "b"});
    // The answer is queued before the click that asks. On No, nothing is removed.
    t.messages.answers = {MsgAnswer::No};
    links().ElasticPanel1_Click();
    EXPECT_EQ(rows().size(), 2);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, QStringLiteral("Do you want to clear the whole list?"));
    EXPECT_EQ(t.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(t.messages.shown[0].defaultButton, MsgAnswer::Yes);
    t.messages.answers = {MsgAnswer::Yes};
    links().ElasticPanel1_Click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(numbers().isEmpty());

    // With both lists empty, the first row added has to create number 1 and choose it as well.
    links().ElasticPanel8_Click();
    w.addUrlDialog().Text1->setText(QStringLiteral("new"));
    w.addUrlDialog().Command1_Click();
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(links().Combo4->currentIndex(), 0) << "the first row added through the dialog is chosen";
}

TEST_F(LinksPageTest, AddUrlDialogAppendsCopiesAndKeepsItsText)
{
    addRows({"http://first.example/"});
    select(0);
    links().ElasticPanel8_Click();
    frmAddURL& d = w.addUrlDialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.isWindow());
    EXPECT_EQ(d.windowModality(), Qt::NonModal);
    EXPECT_TRUE(w.isEnabled()) << "the main window stays usable";
    EXPECT_EQ(d.pos(), QPoint(237, 275));
    EXPECT_EQ(d.font(), w.font()) << "laid out in the main window's font";
    // Opening the dialog with a row selected puts that row's URL into its box.
    EXPECT_EQ(d.Text1->text(), QStringLiteral("http://first.example/"));
    // Each Return appends a copy and leaves the text in place, so one row becomes four. The chosen
    // number stays at 1.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList(4, QStringLiteral("http://first.example/")));
    EXPECT_EQ(numbers(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(chosen(), QStringLiteral("1"));

    // An empty text is accepted too and makes an empty row.
    d.Text1->clear();
    d.Command1->click();
    EXPECT_EQ(rows().last(), QString());
    EXPECT_EQ(numbers().size(), 5);

    d.Text1->setText(QStringLiteral("kept"));
    d.Command2_Click();
    EXPECT_FALSE(d.isVisible());
    // A selected row filled the box at the first opening, so the selection is cleared to show that
    // the hidden dialog kept its own text.
    links().List1->clearSelection();
    links().ElasticPanel8_Click();
    EXPECT_EQ(&w.addUrlDialog(), &d);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("kept"));

    d.close();  // the close box discards the dialog
    // The dialog is deleted through a posted event. No event loop runs here, so the event is
    // delivered by hand before the pointer is expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.addUrl(), nullptr);
    links().ElasticPanel8_Click();
    EXPECT_TRUE(w.addUrlDialog().Text1->text().isEmpty());
}

TEST_F(LinksPageTest, AddUrlBrowseTakesTheFileNameAndHelpOpensTheHelpFile)
{
    links().ElasticPanel8_Click();
    frmAddURL& d = w.addUrlDialog();
    d.Text1->setText(QStringLiteral("before"));
    t.dialogs.cancel();
    d.Picture1_Click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("before"));
    t.dialogs.answer(QStringLiteral("/web/index.htm"));
    // Only the file name is taken from the path, and browsing adds no row by itself.
    d.Picture1_Click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("index.htm"));
    EXPECT_EQ(t.dialogs.requests.back().filter, QStringLiteral("HTML files (*.htm)|*.htm"));
    EXPECT_EQ(t.dialogs.requests.back().fileName, QStringLiteral("*.htm"));
    EXPECT_TRUE(rows().isEmpty());
    d.Command3->click();
    EXPECT_EQ(t.help.opened, QStringList{w.platform.helpFile()});
}

TEST_F(LinksPageTest, ImportAppendsTheLinksOfAPageAfterTheRows)
{
    addRows({"existing"});
    const QString page =
        file(QStringLiteral("page.htm"), "<html>\n<A HREF=\"http://One.example/\">One</A>\n"
                                         "<p>no link</p>\n<a href=\"two.htm\"><img src=\"t.gif\"></a>\n"
                                         "<li><a href=\"three.htm\">Three</a></li>");
    // Two links count per pass, because two.htm wraps a picture instead of text. The tag is found
    // in either case and the address keeps its capitals. The second pass appends duplicates: 1 + 2
    // + 2 = 5 rows.
    for (int i = 0; i < 2; ++i) {
        t.dialogs.answer(page);
        w.linksPage->command6_Click();
    }
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("existing"), QStringLiteral("http://One.example/"),
                                   QStringLiteral("three.htm"), QStringLiteral("http://One.example/"),
                                   QStringLiteral("three.htm")}));
    EXPECT_EQ(numbers().size(), 5);
    EXPECT_EQ(chosen(), QStringLiteral("1"));
    EXPECT_EQ(t.dialogs.requests[0].filter, QStringLiteral("HTML files (*.htm)|*.htm|All files (*.htm)|*.*"));

    // A missing file and a folder both fail to be read. Each gives one message with its path and
    // leaves the five rows alone.
    for (const QString& bad : {t.path(QStringLiteral("missing.htm")), t.folder.path()}) {
        t.messages.shown.clear();
        t.dialogs.answer(bad);
        w.linksPage->command6_Click();
        EXPECT_EQ(rows().size(), 5);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_TRUE(t.messages.shown[0].text.contains(bad));
    }
}

TEST_F(LinksPageTest, ImportOfABigPageWithoutLineEndsEndsInBoundedTime)
{
    QByteArray page;
    // 50 << 20 is 52,428,800 bytes, all on one line, so a search that starts over for every link
    // would take far too long.
    page.reserve(50 << 20);
    while (page.size() < (50 << 20))
        page += "<a href=\"x.htm\">x</a> filler text between links, with no line end at all. ";
    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += "<a href=\"p" + QByteArray::number(i) + ".htm\">p</a>\n";
    QElapsedTimer clock;
    clock.start();
    t.dialogs.answer(file(QStringLiteral("big.htm"), page));
    w.linksPage->command6_Click();
    t.dialogs.answer(file(QStringLiteral("many.htm"), lines));
    w.linksPage->command6_Click();
    // The limit of 20 seconds covers both imports and the writing of their files, which happens
    // after the clock starts.
    EXPECT_LT(clock.elapsed(), 20000);
    // The big page adds one row, since only the first link of its single line is taken, and the
    // other page adds one for each of its 20000 lines.
    EXPECT_EQ(rows().size(), 20001);
    EXPECT_EQ(rows().first(), QStringLiteral("x.htm"));
    EXPECT_EQ(rows().last(), QStringLiteral("p19999.htm"));
}

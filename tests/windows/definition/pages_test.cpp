// The definition's pages on their own: what each shows and collects, and the Links page's list.
#include "platform/imaging_control.h"
#include "support/stand_ins.h"
#include "windows/definition/add_url_dialog.h"
#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Pages : public ::testing::Test {
protected:
    TestPlatform t;
    CommonDialog dialog{t.dialogs};
    QWidget window;
    ImagingControl imaging{&window};
    LinksPage links{t.platform, dialog, &window};
    PropertiesPage properties{dialog, &window};
    ImagePage image{t.platform, dialog, imaging, &window};

    Pages()
    {
        properties.Combo1->addItems(link_type_names());
        for (const char* a : {"Left", "Right", "Top", "Texttop", "Middle", "Absmiddle"})
            properties.Combo2->addItem(QString::fromLatin1(a));
        window.resize(500, 500);
        links.resize(450, 300);
        window.show();
    }

    void press(int row, Qt::KeyboardModifiers keys = {})
    {
        QListWidget* list = links.List1;
        const QPoint at =
            row < 0 ? QPoint(10, list->viewport()->height() - 5) : list->visualItemRect(list->item(row)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, keys, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, keys, at);
    }
};

}  // namespace

TEST_F(Pages, ShowThenCollectGivesTheDefinitionBackWhole)
{
    ButtonDefinition d;
    d.linkType = 1;
    d.rows = {QStringLiteral("a.htm"), QStringLiteral(" "), QString(), QStringLiteral("d.htm")};
    d.selectedRow = 2;
    d.alignment = QStringLiteral("Middle");
    d.width = QString(1'000'000, QLatin1Char('7'));  // text boxes have no maximum length
    d.height = QStringLiteral("31");
    d.sound = QStringLiteral("/snd/ding.au");
    links.show(d);
    properties.show(d);

    ButtonDefinition back;
    links.collect(back);
    properties.collect(back);
    EXPECT_EQ(back.linkType, 1);
    EXPECT_EQ(back.rows, d.rows);
    EXPECT_EQ(back.selectedRow, 2);
    EXPECT_EQ(back.alignment, d.alignment);
    EXPECT_EQ(back.width.size(), d.width.size());
    EXPECT_EQ(back.height, d.height);
    EXPECT_EQ(back.sound, d.sound);

    d.alignment = QStringLiteral("Sideways");  // no such entry: the list starts again at "Left"
    properties.show(d);
    EXPECT_EQ(properties.Combo2->currentText(), QStringLiteral("Left"));
}

// The number follows the list after the whole click: a click below the last row, or Ctrl on the
// selected row, clears the selection when the button is released, and no number stays chosen.
TEST_F(Pages, RowNumberFollowsTheListSelection)
{
    links.appendRows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const struct {
        const char* what;
        int row;
        Qt::KeyboardModifiers keys;
        int chosen;
    } clicks[] = {
        {"a row", 1, {}, 1},
        {"below the last row", -1, {}, -1},
        {"another row", 2, {}, 2},
        {"Ctrl on the selected row", 2, Qt::ControlModifier, -1},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        press(c.row, c.keys);
        EXPECT_EQ(links.Combo4->currentIndex(), c.chosen);
        EXPECT_EQ(links.List1->selectedItems().isEmpty(), c.chosen < 0);
    }
    // Nothing selected: Up, Down and Remove change nothing.
    links.Command1_Click();
    links.Command2_Click();
    links.ElasticPanel14_Click();
    EXPECT_EQ(links.rows(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(Pages, TheFirstRowAddedThroughTheDialogIsChosen)
{
    frmAddURL add(window, t.platform, dialog, links);
    add.Text1->setText(QStringLiteral("first.htm"));
    add.Command1_Click();
    EXPECT_EQ(links.Combo4->currentIndex(), 0);
    links.Combo4->setCurrentIndex(-1);
    add.Command1_Click();  // not the first: the choice is left as it is
    EXPECT_EQ(links.Combo4->currentIndex(), -1);
    EXPECT_EQ(links.Combo4->count(), 2);
}

TEST_F(Pages, PictureSizeIsTheLargerOfTheTwoSlots)
{
    EXPECT_FALSE(image.pictureSize().has_value());
    QImage up(88, 31, QImage::Format_RGB32);
    QImage down(60, 100, QImage::Format_RGB32);
    image.showPictures(up, QImage());
    EXPECT_EQ(image.pictureSize(), QSize(88, 31));
    image.showDownPicture(down);
    EXPECT_EQ(image.pictureSize(), QSize(88, 100));
}

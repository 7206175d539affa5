/*
 * Edits the link rows in List1 and the number of the row in use in Combo4. The two must hold
 * equally many entries: rows are added through appendRows, removed singly by ElasticPanel14_Click
 * and all at once by clearRows, and each of these changes both. A mouse press in the list carries
 * its selection over to Combo4, whose position is what collect stores as the selected row. show
 * and collect move the whole state from and to a definition.
 */
#include "windows/definition/links_page.h"

#include "platform/controls.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace {

// Combo4's entries: the numbers 1 to N, made when shown, so that a list of many rows is numbered at once.
class RowNumbers final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::number(index.row() + 1);
    }
    // `by` must be at least 1, as the first and last new row are announced. Growing 3 rows by 2
    // announces rows 3 to 4, which show as "4" and "5".
    void grow(int by)
    {
        beginInsertRows({}, count_, count_ + by - 1);
        count_ += by;
        endInsertRows();
    }
    // Numbers go only from the end, as rows are counted.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override
    {
        // The block must end at the last row: of 5 rows, row 4 alone can go, row 2 alone cannot.
        // Clearing the combo box removes all rows from 0 and so passes; when there are none, the
        // count is 0 and nothing is done.
        if (parent.isValid() || count <= 0 || row < 0 || row + count != count_)
            return false;
        beginRemoveRows({}, row, row + count - 1);
        count_ -= count;
        endRemoveRows();
        return true;
    }

private:
    int count_ = 0;
};

PictureButton* panel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    return captioned<PictureButton>(parent, name, QString::fromLatin1(caption), left, top, 855, 375);
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    return captioned<QPushButton>(parent, name, QString::fromLatin1(caption), left, top, 675, 315);
}

int selectedListRow(const QListWidget* list)
{
    // Asks for the selection and not the current row, since a list can have a current row with
    // nothing selected.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void swapRows(QListWidget* list, int a, int b)
{
    const QString text = list->item(a)->text();
    list->item(a)->setText(list->item(b)->text());
    list->item(b)->setText(text);
    // The selection follows the moved text, so repeated clicks on Up or Down carry the same link
    // further.
    list->setCurrentRow(b);
}

}  // namespace

LinksPage::LinksPage(Platform& platform, CommonDialog& dialog, QWidget* parent)
    : QWidget(parent), platform_(platform), dialog_(dialog)
{
    setObjectName(QStringLiteral("Frame11"));
    setBackground(this, kWindowGrey);

    Label23 = textLabel(this, "Label23", QString(), 240, 360, 2895, 1155);
    Picture9 = control<PictureBox>(this, "Picture9", 3480, 240, 3000, 1800);
    Picture9->setAutoSize(true);
    Picture9->setPicture(QImage(QStringLiteral(":/pictures/links_page.png")));
    Label30 = label(this, "Label30", "Use URL on row", 180, 1680, 1215, 315);
    Combo4 = control<QComboBox>(this, "Combo4", 1560, 1680, 735, 315);
    Combo4->setModel(new RowNumbers(Combo4));
    whiteBackground(Combo4);
    List1 = control<QListWidget>(this, "List1", 180, 2220, 4335, 2010);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);  // long lists lay out in constant time
    whiteBackground(List1);
    // The press is handled by the list first (it selects the row), then seen here.
    List1->viewport()->installEventFilter(this);

    Command1 = button(this, "Command1", "Up", 4620, 2220);
    Command2 = button(this, "Command2", "Down", 4620, 2640);
    ElasticPanel8 = panel(this, "ElasticPanel8", "Add", 4620, 3360);
    ElasticPanel14 = panel(this, "ElasticPanel14", "Remove", 4620, 3840);
    command6 = panel(this, "command6", "Import", 5580, 3360);
    ElasticPanel1 = panel(this, "ElasticPanel1", "Clear", 5580, 3840);

    connect(Command1, &QPushButton::clicked, this, &LinksPage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LinksPage::Command2_Click);
    connect(ElasticPanel8, &PictureButton::clicked, this, &LinksPage::ElasticPanel8_Click);
    connect(ElasticPanel14, &PictureButton::clicked, this, &LinksPage::ElasticPanel14_Click);
    connect(command6, &PictureButton::clicked, this, &LinksPage::command6_Click);
    connect(ElasticPanel1, &PictureButton::clicked, this, &LinksPage::ElasticPanel1_Click);
}

bool LinksPage::eventFilter(QObject* watched, QEvent* event)
{
    // The list settles its selection on the press and, for a press that clears it (below the last
    // row, or Ctrl on the selected row), only on the release: the number follows after both.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (watched == List1->viewport() && mouse && !inPress_) {
        // sendEvent comes back through this filter; the flag lets that inner pass go on to the
        // list, where it would otherwise recurse without end. Once the list has handled the event,
        // its selection can be read. Returning true then keeps the list from getting the same
        // event twice.
        inPress_ = true;
        QCoreApplication::sendEvent(watched, event);
        inPress_ = false;
        List1_MouseDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LinksPage::Command1_Click()
{
    const int i = selectedListRow(List1);
    if (i > 0)
        swapRows(List1, i, i - 1);
}

void LinksPage::Command2_Click()
{
    const int i = selectedListRow(List1);
    if (i >= 0 && i < List1->count() - 1)
        swapRows(List1, i, i + 1);
}

void LinksPage::ElasticPanel8_Click()
{
    const int i = selectedListRow(List1);
    emit addRequested(i >= 0 ? std::optional<QString>(List1->item(i)->text()) : std::nullopt);
}

void LinksPage::ElasticPanel14_Click()
{
    const int i = selectedListRow(List1);
    if (i < 0)
        return;
    std::unique_ptr<QListWidgetItem>(List1->takeItem(i));  // a taken item is the caller's
    // Taking an item can make a neighbour current. With the selection dropped, a second click on
    // Remove does nothing until a row is picked.
    List1->clearSelection();
    List1->setCurrentRow(-1);
    // Whichever row was removed, the highest number goes, as the rest must still run from 1. With
    // 5 rows and "5" chosen, removing row 2 leaves "1" to "4" and no choice; had "3" been chosen,
    // it would stay.
    const int last = Combo4->count() - 1;
    const bool lastChosen = Combo4->currentIndex() == last;
    Combo4->removeItem(last);
    // The combo box would choose a neighbour of a removed current entry.
    if (lastChosen)
        Combo4->setCurrentIndex(-1);
}

void LinksPage::ElasticPanel1_Click()
{
    MessageRequest question{QStringLiteral("Do you want to clear the whole list?")};
    question.buttons = MsgButtons::YesNo;
    question.defaultButton = MsgAnswer::Yes;
    if (platform_.messages.show(question) == MsgAnswer::Yes)
        clearRows();
}

void LinksPage::List1_MouseDown()
{
    // With no row selected this is -1, which leaves Combo4 without a choice.
    Combo4->setCurrentIndex(selectedListRow(List1));
}

QStringList LinksPage::rows() const
{
    QStringList r;
    r.reserve(List1->count());
    for (int i = 0; i < List1->count(); ++i)
        r << List1->item(i)->text();
    return r;
}

int LinksPage::selectedRow() const
{
    return Combo4->currentIndex();
}

void LinksPage::appendRow(const QString& url)
{
    appendRows({url});
}

void LinksPage::appendRows(const QStringList& urls)
{
    // grow needs at least one row.
    if (urls.isEmpty())
        return;
    List1->addItems(urls);
    // A combo box chooses the first entry put into it; the choice is left to the caller.
    const int chosen = Combo4->currentIndex();
    // The cast relies on the model set in the constructor; Combo4 must keep it.
    static_cast<RowNumbers*>(Combo4->model())->grow(int(urls.size()));
    Combo4->setCurrentIndex(chosen);
}

void LinksPage::clearRows()
{
    List1->clear();
    Combo4->clear();
}

void LinksPage::show(const ButtonDefinition& d)
{
    clearRows();
    appendRows(d.rows);
    // Set last, because clearing drops the choice and appending keeps it that way. A stored row
    // past the end counts as none: of 3 rows, 2 is accepted and 3 becomes -1.
    Combo4->setCurrentIndex(d.selectedRow < Combo4->count() ? d.selectedRow : -1);
}

void LinksPage::collect(ButtonDefinition& d) const
{
    d.rows = rows();
    d.selectedRow = selectedRow();
}

#include "windows/definition/links_page.h"

#include "windows/definition/add_url_dialog.h"
#include "windows/definition/controls.h"
#include "windows/shell/fmain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace definition;

namespace {

PictureButton* panel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* b = control<PictureButton>(parent, name, left, top, 855, 375);
    b->setCaption(QString::fromLatin1(caption));
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* b = control<QPushButton>(parent, name, left, top, 675, 315);
    b->setText(QString::fromLatin1(caption));
    return b;
}

}  // namespace

LinksPage::LinksPage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Frame11"));
    setBackground(this, 0x00C0C0C0);

    Label23 = helpLabel(this, "Label23", 240, 360, 2895, 1155);
    Picture9 = control<PictureBox>(this, "Picture9", 3480, 240, 3000, 1800);
    Picture9->setAutoSize(true);
    Picture9->setPicture(QImage(QStringLiteral(":/pictures/links_page.png")));
    Label30 = label(this, "Label30", "Use URL on row", 180, 1680, 1215, 315);
    Combo4 = control<QComboBox>(this, "Combo4", 1560, 1680, 735, 315);
    whiteBackground(Combo4);
    List1 = control<QListWidget>(this, "List1", 180, 2220, 4335, 2010);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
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
    connect(command6, &PictureButton::clicked, this, [this] { m.command6_Click(); });
    connect(ElasticPanel1, &PictureButton::clicked, this, &LinksPage::ElasticPanel1_Click);
}

bool LinksPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress && !inPress_) {
        inPress_ = true;
        QCoreApplication::sendEvent(watched, event);
        inPress_ = false;
        List1_MouseDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

int selectedRow(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void swapRows(QListWidget* list, int a, int b)
{
    const QString text = list->item(a)->text();
    list->item(a)->setText(list->item(b)->text());
    list->item(b)->setText(text);
    list->setCurrentRow(b);
}

}  // namespace

void LinksPage::Command1_Click()
{
    const int i = selectedRow(List1);
    if (i > 0)
        swapRows(List1, i, i - 1);
}

void LinksPage::Command2_Click()
{
    const int i = selectedRow(List1);
    if (i >= 0 && i < List1->count() - 1)
        swapRows(List1, i, i + 1);
}

void LinksPage::ElasticPanel8_Click()
{
    frmAddURL& dialog = m.addUrlDialog();
    const int i = selectedRow(List1);
    if (i >= 0)
        dialog.Text1->setText(List1->item(i)->text());
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void LinksPage::ElasticPanel14_Click()
{
    const int i = selectedRow(List1);
    if (i < 0)
        return;
    delete List1->takeItem(i);
    List1->clearSelection();
    List1->setCurrentRow(-1);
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
    if (m.platform.messages.show(question) == MsgAnswer::Yes)
        clearRows();
}

void LinksPage::List1_MouseDown()
{
    Combo4->setCurrentIndex(selectedRow(List1));
}

void LinksPage::appendRow(const QString& url)
{
    List1->addItem(url);
    // A combo box chooses the first entry put into it; the choice is left to the caller.
    const int chosen = Combo4->currentIndex();
    Combo4->addItem(QString::number(Combo4->count() + 1));
    Combo4->setCurrentIndex(chosen);
}

void LinksPage::clearRows()
{
    List1->clear();
    Combo4->clear();
}

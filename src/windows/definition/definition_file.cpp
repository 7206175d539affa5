#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "definition/zdr_file.h"
#include "windows/imaging/wizard.h"
#include "platform/imaging_control.h"
#include "windows/shell/fmain.h"
#include "base/ini.h"
#include "windows/shell/options_page.h"
#include "base/safe_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

void prepareDefinitionDialog(CommonDialog& d)
{
    d.prepare(QStringLiteral("Zandrelo files (*.zdr)|*.zdr"), 1, QStringLiteral("*.zdr"));
}

// Chooses the entry with exactly this text, or else the one the list starts with.
void selectEntry(QComboBox* list, const QString& text, const QString& initial)
{
    int i = list->findText(text);
    if (i < 0)
        i = list->findText(initial);
    if (i >= 0)
        list->setCurrentIndex(i);
}

}  // namespace

void fMain::SSCommand4_Click()
{
    CommonDialog1.Flags = 2;
    prepareDefinitionDialog(CommonDialog1);
    if (!CommonDialog1.ShowSave())
        return;
    const QString path = CommonDialog1.FileName;

    ButtonDefinition d;
    d.imageUp = Text3[0]->text();
    d.imageDown = Text3[1]->text();
    d.linkType = propertiesPage->Combo1->currentIndex();
    for (int i = 0; i < linksPage->List1->count(); ++i)
        d.rows << linksPage->List1->item(i)->text();
    d.title = Text6->text();
    d.alignment = propertiesPage->Combo2->currentText();
    d.width = propertiesPage->Text9->text();
    d.height = propertiesPage->Text10->text();
    d.fontSize = Combo3->currentText();
    d.listWidth = Text5->text();
    d.sound = propertiesPage->Text2->text();

    QString why;
    const bool written = is_read_only_file(path) ? (why = QStringLiteral("the file is read-only"), false)
                                                 : write_file_atomically(path, zdr_content(d), &why);
    if (!written) {
        MsgBox(QStringLiteral("The file \"%1\" could not be saved: %2.").arg(path, why));
        return;
    }
    setWindowTitle(QStringLiteral("Zandrelo - ") + path);
    profile_path = path;
}

void fMain::SSCommand3_Click()
{
    prepareDefinitionDialog(CommonDialog1);
    if (!CommonDialog1.ShowOpen())
        return;
    const QString path = CommonDialog1.FileName;

    QString why;
    const auto content = zdr_read_file(path, &why);
    if (!content) {
        MsgBox(QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, why));
        return;
    }
    const auto d = zdr_parse(*content);
    if (!d) {
        MsgBox(QStringLiteral("The file \"%1\" holds no button definition.").arg(path));
        return;
    }
    setWindowTitle(QStringLiteral("Zandrelo - ") + path);
    profile_path = path;

    propertiesPage->Combo1->setCurrentIndex(d->linkType);
    Text3[0]->setText(d->imageUp);
    Text3[1]->setText(d->imageDown);
    image10set = 1;
    image11set = 1;

    // Every field is read before a picture that failed is reported, so no old value stays behind.
    QStringList failures;
    auto load = [&](const QString& stored) {
        if (stored.isEmpty())
            return QImage();
        const QString file = zdr_image_file(stored, optionsPage->Text7->text());
        if (Imaging1->LoadFile(file))
            return Imaging1->Picture();
        failures << imagePage->cannotLoad(file);
        return QImage();
    };
    ImagePage& page = *imagePage;
    page.Image1[0]->setPicture(load(d->imageUp));
    page.Image2->setPicture(page.Image1[0]->picture());
    wizard->Picture5()->setPicture(page.Image1[0]->picture());
    page.Image1[1]->setPicture(load(d->imageDown));
    wizard->Picture6()->setPicture(page.Image1[1]->picture());
    page.centreImage2();
    page.setSizeBoxes();

    linksPage->clearRows();
    for (const QString& url : d->rows)
        linksPage->appendRow(url);
    if (linksPage->Combo4->count() > 0)
        linksPage->Combo4->setCurrentIndex(0);

    Text6->setText(d->title);
    selectEntry(propertiesPage->Combo2, d->alignment, QStringLiteral("Left"));
    propertiesPage->Text9->setText(d->width);
    propertiesPage->Text10->setText(d->height);
    selectEntry(Combo3, d->fontSize, QStringLiteral("10"));
    Text5->setText(d->listWidth);
    propertiesPage->Text2->setText(d->sound);

    for (const QString& failure : failures)
        MsgBox(failure);
}

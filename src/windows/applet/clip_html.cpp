/*
 * Gathers the applet's definition from the main window's pages, has the fragment built from it and
 * puts that on the clipboard. File copies are planned first: the first two are made before the
 * fields are filled and read, the rest after the fragment is built. clip_only is set last, once
 * the text has been handed to the clipboard.
 */
#include "applet/fragment.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

void fillWhenEmpty(QLineEdit* box, const QString& value)
{
    // Text already in the box is kept, even if it is only spaces.
    if (box->text().isEmpty())
        box->setText(value);
}

}  // namespace

void fMain::clip_html()
{
    const QString folder = optionsPage->Text7->text();
    applet::FragmentInput in;
    in.upPath = Text3[0]->text();
    in.downPath = Text3[1]->text();
    in.sound = propertiesPage->Text2->text();

    // The plan sees just the image paths, the sound and the two folders; the other fields of `in`
    // are still at their defaults. The lines below rely on it having at least two entries.
    const std::vector<applet::Copy> plan = applet::copy_plan(in, platform.programFolder, folder);
    applet::copy_into_place(plan[0]);
    applet::copy_into_place(plan[1]);

    // Must come before width and height are read below, or an empty box would go into the fragment
    // as an empty size.
    fillWhenEmpty(propertiesPage->Text9, QStringLiteral("310"));
    fillWhenEmpty(propertiesPage->Text10, QStringLiteral("60"));
    fillWhenEmpty(Text5, QStringLiteral("100"));
    fillWhenEmpty(Text14, QStringLiteral("50"));

    in.linkType = propertiesPage->Combo1->currentIndex();
    in.width = propertiesPage->Text9->text();
    in.height = propertiesPage->Text10->text();
    for (int i = 0; i < linksPage->List1->count(); ++i)
        in.rows << linksPage->List1->item(i)->text();
    in.selectedRow = linksPage->Combo4->currentIndex();
    in.title = Text6->text();
    const QString fragment = applet::build_fragment(in);

    for (std::size_t i = 2; i < plan.size(); ++i)
        applet::copy_into_place(plan[i]);

    platform.clipboard.clear();
    platform.clipboard.setText(fragment);
    clip_only = 1;
}

QString fMain::path_to_html(const QString& path)
{
    return applet::path_to_html(path);
}

#include "imaging/bevel.h"
#include "platform/imaging_control.h"
#include "windows/imaging/render_window.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/fmain.h"

#include <QScrollBar>

void fMain::make_button_images()
{
    PictureBox* up = wizard->Picture5();
    PictureBox* down = wizard->Picture6();
    const QImage flat = wizard->step1->Imaging2->Picture();
    up->setPicture(flat);
    down->setPicture(flat);
    if (create_pic_loaded == 0) {
        MsgBox(QStringLiteral("You must get a 2D image from step 1."));
        return;
    }
    create_new_pic = 1;

    fRender& progress = renderWindow();
    progress.showDrawn();

    // Both boxes share the flat picture until the passes write into them. The last Make's memory
    // is written again: fresh pages cost more than the bevel itself.
    static bevel::Buffers buffers;
    bevel::make_button_images(
        up->image(), down->image(), wizard->step2->HScroll1->value(), wizard->step2->HScroll2->value(), light_source,
        [&progress](float value) { progress.setProgress(value); }, &buffers);

    progress.hide();
    up->update();
    down->update();
    Picture1->setPicture(up->picture());
    wizard->step4->commandsave->setEnabled(true);
}

std::int32_t fMain::lum_point(const std::int32_t& pic_point, const qint16& percent_shade)
{
    return bevel::lum_point(pic_point, percent_shade);
}

#include "imaging/bevel.h"
#include "platform/imaging_control.h"
#include "windows/imaging/render_window.h"
#include "windows/imaging/wizard.h"

#include <QScrollBar>

void Wizard::make_button_images()
{
    PictureBox* up = Picture5();
    PictureBox* down = Picture6();
    const QImage flat = step1->Imaging2->Picture();
    up->setPicture(flat);
    down->setPicture(flat);
    if (flags.create_pic_loaded == 0) {
        MsgBox(platform, QStringLiteral("You must get a 2D image from step 1."));
        return;
    }
    flags.create_new_pic = 1;

    fRender& progress = renderWindow();
    progress.showDrawn();

    // Both boxes share the flat picture until the passes write into them. The last Make's memory
    // is written again: fresh pages cost more than the bevel itself.
    bevel::make_button_images(
        up->image(), down->image(), step2->HScroll1->value(), step2->HScroll2->value(), flags.light_source,
        [&progress](float value) { progress.setProgress(value); }, &buffers_);

    progress.hide();
    up->update();
    down->update();
    Picture1.setPicture(up->picture());
    step4->commandsave->setEnabled(true);
}

/*
 * Builds a tab widget together with four step pages. Its constructor hands the same main window to
 * each page and makes itself their parent, so the pages are destroyed with it. The first page
 * creates an imaging control and the third two picture boxes, owned by their page likewise.
 */
#include "imaging/wizard.h"

#include "platform/imaging_control.h"
#include "shell/fmain.h"

Step1Page::Step1Page(fMain& main, QWidget* parent) : QWidget(parent), m(main) { Imaging2 = new ImagingControl(this); }
void Step1Page::ElasticPanel2_Click() {}
Step2Page::Step2Page(fMain& main, QWidget* parent) : QWidget(parent), m(main) {}
void Step2Page::Picture4_Click(int) {}
Step3Page::Step3Page(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    Picture5 = new PictureBox(this);
    Picture6 = new PictureBox(this);
}
void Step3Page::Picture5_MouseDown() {}
void Step3Page::Picture5_MouseUp() {}
Step4Page::Step4Page(fMain& main, QWidget* parent) : QWidget(parent), m(main) {}
Wizard::Wizard(fMain& main, QWidget* parent) : QTabWidget(parent), m(main)
{
    step1 = new Step1Page(main, this);
    step2 = new Step2Page(main, this);
    step3 = new Step3Page(main, this);
    step4 = new Step4Page(main, this);
}
void Wizard::open() {}
void Wizard::cancel() {}
bool Wizard::isOpen() const { return false; }
void fMain::SSCommand13_Click() {}

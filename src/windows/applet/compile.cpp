#include "windows/shell/fmain.h"

void fMain::SSCommand5_Click()
{
    if (image10set == 0 || image11set == 0) {
        MsgBox(QStringLiteral("You need an up and down image with Button and Button with Combo link types.\r\n"
                              "Add images or change the link type in the Properties."));
        return;
    }
    clip_only = 0;
    clip_html();
    if (clip_only == 1)
        MsgBox(QStringLiteral("Code for your applet has been placed in the Clipboard. Use the Paste function in "
                              "your editor to add this code to your HTML document. Make sure you have a copy of "
                              "the class file in the same directory as your HTML document."));
}

/*
 * Puts the applet's fragment on the clipboard and tells the user so. compile() checks that both
 * images were set, clears clip_only and calls clip_html(), which sets the flag once the clipboard
 * has been given the text; the closing message depends on it. The definition travels by reference,
 * so values filled in on the way come back to the caller.
 */
#include "windows/applet/compile.h"

#include "applet/clip_html.h"

QString clip_html(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& defaultFolder)
{
    const QString fragment = applet::clip_html(d, platform.programFolder, defaultFolder);
    platform.clipboard.clear();
    platform.clipboard.setText(fragment);
    flags.clip_only = 1;
    return fragment;
}

void compile(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& defaultFolder)
{
    // The flags decide here, not the image paths in `d`.
    if (flags.image10set == 0 || flags.image11set == 0) {
        MsgBox(platform,
               QStringLiteral("You need an up and down image with Button and Button with Combo link types.\r\n"
                              "Add images or change the link type in the Properties."));
        return;
    }
    // Cleared first so that a 1 left by an earlier run cannot bring up the message below.
    flags.clip_only = 0;
    clip_html(platform, d, flags, defaultFolder);
    if (flags.clip_only == 1)
        MsgBox(platform,
               QStringLiteral("Code for your applet has been placed in the Clipboard. Use the Paste function in "
                              "your editor to add this code to your HTML document. Make sure you have a copy of "
                              "the class file in the same directory as your HTML document."));
}

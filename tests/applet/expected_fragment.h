// The fragment of the example definition, line by line.
#pragma once

#include <QString>

// The fragment the fixture's definition must give, line by line.
inline QString expectedFragment(int linkType)
{
    const QString crlf = QStringLiteral("\r\n");
    // Link type 1 names the buttmult class; any other value falls to button. WIDTH and HEIGHT
    // carry no quotes, unlike the VALUE texts.
    QString f = (linkType == 1 ? QStringLiteral("<APPLET CODE=\"buttmult\" WIDTH=310 HEIGHT=60>")
                               : QStringLiteral("<APPLET CODE=\"button\" WIDTH=310 HEIGHT=60>")) +
                crlf;
    f += QStringLiteral("<!-- Made with Zandrelo 1.27, (c) the Zandrelo authors -->") + crlf;
    f += QStringLiteral("<PARAM NAME=\"buttonup\" VALUE=\"up.gif\">") + crlf;
    f += QStringLiteral("<PARAM NAME=\"buttondown\" VALUE=\"down.gif\">") + crlf;
    if (linkType == 1) {
        // Type 1 joins both rows with a comma and a blank. The label is empty because the fixture
        // sets no title.
        f += QStringLiteral("<PARAM NAME=\"destination\" VALUE=\"news.htm, contact.htm\">") + crlf;
        f += QStringLiteral("<PARAM NAME=\"label\" VALUE=\"\">") + crlf;
    } else {
        // Here the selected row alone counts: row 1, counted from zero, is contact.htm. This
        // branch has no label line.
        f += QStringLiteral("<PARAM NAME=\"destination\" VALUE=\"contact.htm\">") + crlf;
    }
    f += QStringLiteral("<PARAM NAME=\"sound\" VALUE=\"ding.au\">") + crlf;
    f += QStringLiteral("This browser is unable to view Java applets.") + crlf;
    f += QStringLiteral("</APPLET>") + crlf;
    return f;
}

// The button definition as a value: what Open produces, Save writes, the pages show and collect, and
// Compile builds the fragment from. Texts are kept as the boxes hold them.
#pragma once

#include <QString>
#include <QStringList>

struct ButtonDefinition {
    int linkType = 0;                            // an index into link_type_names()
    QString imageUp;                             // Text3(0)
    QString imageDown;                           // Text3(1)
    QStringList rows;                            // List1, in list order
    int selectedRow = -1;                        // Combo4: the row a single button links to; -1: none
    QString title;                               // Text6
    QString width;                               // Text9
    QString height;                              // Text10
    QString listWidth;                           // Text5, stored as "Max Size"
    QString listHeight;                          // Text14
    QString sound;                               // Text2
    QString alignment = QStringLiteral("Left");  // Combo2
    QString fontSize = QStringLiteral("10");     // Combo3

    bool operator==(const ButtonDefinition&) const = default;
};

// The link types in the order of the link-type list: "Button link", "Button with pull down list".
QStringList link_type_names();

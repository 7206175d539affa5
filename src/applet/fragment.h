// The applet HTML fragment and the copies that go with it, built from plain values so that they can
// be checked without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace applet {

// Everything the fragment is made of, as the boxes hold it at the moment it is built.
struct FragmentInput {
    int linkType = 0;  // 0 "Button link", 1 "Button with pull down list"
    QString upPath;
    QString downPath;
    QStringList rows;      // link rows in list order
    int selectedRow = -1;  // row used by a single button; -1: none
    QString title;
    QString width;
    QString height;
    QString sound;
};

// Line 2 of every fragment.
QString notice_line();

// The file-name part of a path, with every colon but one in position 5 turned into "|".
QString path_to_html(const QString& path);

QString destination_value(int linkType, const QStringList& rows, int selectedRow);

// <PARAM NAME="name" VALUE="value">; a double quote in the value becomes &quot;.
QString param_line(const QString& name, const QString& value);

// The whole fragment, CR LF after every line.
QString build_fragment(const FragmentInput& input);

struct Copy {
    QString source;
    QString destination;
};

// Where a file of this name goes in the default directory: folder, "/", name. The commands fill an
// empty Default Directory before they get here.
QString destination_in(const QString& folder, const QString& name);

// The copies of one run, in the order they are made: the two class files, the up and down images,
// then the sound when there is one.
std::vector<Copy> copy_plan(const FragmentInput& input, const QString& programFolder, const QString& defaultFolder);

// Makes one copy, replacing a file already at the destination with a complete copy only. A missing
// source, a source that is the destination itself and a destination that cannot be written are
// skipped. True when the copy was made.
bool copy_into_place(const Copy& copy);

}  // namespace applet

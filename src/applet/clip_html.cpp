/*
 * Turns a button definition into its applet fragment. One copy plan is worked through in two
 * parts, the class files before the fragment is built and the rest after it. One input object
 * feeds both steps and gets the sizes after the defaults are in.
 */
#include "applet/clip_html.h"

#include "applet/fragment.h"

namespace applet {

namespace {

void fillWhenEmpty(QString& box, const QString& value)
{
    if (box.isEmpty())
        box = value;
}

}  // namespace

QString clip_html(ButtonDefinition& d, const QString& programFolder, const QString& defaultFolder)
{
    FragmentInput in;
    in.upPath = d.imageUp;
    in.downPath = d.imageDown;
    in.sound = d.sound;

    const std::vector<Copy> plan = copy_plan(in, programFolder, defaultFolder);
    copy_into_place(plan[0]);
    copy_into_place(plan[1]);

    fillWhenEmpty(d.width, QStringLiteral("310"));
    fillWhenEmpty(d.height, QStringLiteral("60"));
    fillWhenEmpty(d.listWidth, QStringLiteral("100"));
    fillWhenEmpty(d.listHeight, QStringLiteral("50"));

    in.linkType = d.linkType;
    in.width = d.width;
    in.height = d.height;
    in.rows = d.rows;
    in.selectedRow = d.selectedRow;
    in.title = d.title;
    const QString fragment = build_fragment(in);

    // Entries 2 and 3 are the images; entry 4, the sound, is there when a path was given.
    for (std::size_t i = 2; i < plan.size(); ++i)
        copy_into_place(plan[i]);
    return fragment;
}

}  // namespace applet

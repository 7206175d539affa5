/*
 * Builds the applet's HTML text, and plans and makes its file copies. The text and the plan both
 * pass image and sound paths through path_to_html, so the names in the parameters match the names
 * the files get in the default folder. copy_plan touches no disk; copy_into_place does, one entry
 * at a time.
 */
#include "applet/fragment.h"

#include "base/paths.h"
#include "base/safe_file.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace applet {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString notice_line()
{
    return QStringLiteral("<!-- Made with Zandrelo 1.27, (c) the Zandrelo authors -->");
}

QString path_to_html(const QString& path)
{
    QString name = file_name_of(path);
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Index 4 is position 5: "a:b.gif" becomes "a|b.gif", while "abcd:e.gif" keeps its colon.
        if (name.at(i) == QLatin1Char(':') && i != 4)
            name[i] = QLatin1Char('|');
    }
    return name;
}

QString destination_value(int linkType, const QStringList& rows, int selectedRow)
{
    // A single button takes one row; an index of -1 or past the end gives an empty value.
    if (linkType != 1)
        return selectedRow >= 0 && selectedRow < rows.size() ? rows.at(selectedRow) : QString();
    QString value;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            value += QStringLiteral(", ");
        // A row of exactly one blank is written as "#": rows "x", " " and "y" give "x, #, y".
        value += rows.at(i) == QStringLiteral(" ") ? QStringLiteral("#") : rows.at(i);
    }
    return value;
}

QString param_line(const QString& name, const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return QStringLiteral("<PARAM NAME=\"") + name + QStringLiteral("\" VALUE=\"") + v + QStringLiteral("\">");
}

QString build_fragment(const FragmentInput& in)
{
    const bool list = in.linkType == 1;
    QString f;
    f += QStringLiteral("<APPLET CODE=\"") + (list ? QStringLiteral("buttmult") : QStringLiteral("button")) +
         QStringLiteral("\" WIDTH=") + in.width + QStringLiteral(" HEIGHT=") + in.height + QStringLiteral(">") + kCrLf;
    f += notice_line() + kCrLf;
    f += param_line(QStringLiteral("buttonup"), path_to_html(in.upPath)) + kCrLf;
    f += param_line(QStringLiteral("buttondown"), path_to_html(in.downPath)) + kCrLf;
    f += param_line(QStringLiteral("destination"), destination_value(in.linkType, in.rows, in.selectedRow)) + kCrLf;
    if (list)
        f += param_line(QStringLiteral("label"), in.title) + kCrLf;
    if (!in.sound.isEmpty())
        f += param_line(QStringLiteral("sound"), path_to_html(in.sound)) + kCrLf;
    f += QStringLiteral("This browser is unable to view Java applets.") + kCrLf;
    f += QStringLiteral("</APPLET>") + kCrLf;
    return f;
}

QString destination_in(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

std::vector<Copy> copy_plan(const FragmentInput& in, const QString& programFolder, const QString& defaultFolder)
{
    // Callers index into this order: 0 and 1 are the class files, 2 and 3 the images, 4 the sound.
    // Entries 0 to 3 are present even when an image path is empty.
    std::vector<Copy> plan;
    for (const QString& name : {QStringLiteral("buttmult.class"), QStringLiteral("button.class")})
        plan.push_back({programFolder + QLatin1Char('/') + name, destination_in(defaultFolder, name)});
    plan.push_back({in.upPath, destination_in(defaultFolder, path_to_html(in.upPath))});
    plan.push_back({in.downPath, destination_in(defaultFolder, path_to_html(in.downPath))});
    if (!in.sound.isEmpty())
        plan.push_back({in.sound, destination_in(defaultFolder, path_to_html(in.sound))});
    return plan;
}

bool copy_into_place(const Copy& copy)
{
    if (!file_exists(copy.source))
        return false;
    // An image picked from the default directory itself must not be replaced by (a copy of) itself.
    std::error_code ec;
    // Compares the files themselves, so two spellings of one file count as the same. With no
    // destination yet the call yields false and sets ec instead of throwing, and the copy goes
    // ahead.
    if (std::filesystem::equivalent(QFile::encodeName(copy.source).toStdString(),
                                    QFile::encodeName(copy.destination).toStdString(), ec))
        return false;
    return copy_file_atomically(copy.source, copy.destination);
}

}  // namespace applet

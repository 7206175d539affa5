/*
 * Checks how the HTML for a button applet is built from a FragmentInput, which files the page
 * needs copied beside it, and how one such copy is put in place. example() gives the shared input,
 * which tests then alter, and lines() splits a result so that a line can be named by its index.
 * The text and plan tests work on made-up paths, while the CopyIntoPlace fixture works with real
 * files in a temporary folder.
 */
#include "applet/expected_fragment.h"
#include "applet/fragment.h"
#include "support/files.h"
#include "support/unwritable.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace applet;

namespace {

// This input has to stay in step with expectedFragment(). The title is left at its default, which
// the expected label line shows as empty.
FragmentInput example(int linkType)
{
    FragmentInput in;
    in.linkType = linkType;
    in.upPath = QStringLiteral("/art/up.gif");
    in.downPath = QStringLiteral("/art/down.gif");
    in.rows = {QStringLiteral("news.htm"), QStringLiteral("contact.htm")};
    in.selectedRow = 1;
    in.width = QStringLiteral("310");
    in.height = QStringLiteral("60");
    in.sound = QStringLiteral("/snd/ding.au");
    return in;
}

// Splitting at CR LF leaves an empty last element when the text ends in CR LF. That element is
// checked and removed, so index 0 is the APPLET tag, 1 the HTML comment, 2 and 3 the images and 4
// the destination.
QStringList lines(const QString& fragment)
{
    QStringList l = fragment.split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.takeLast(), QString()) << "the last line must end in CR LF too";
    return l;
}

}  // namespace

TEST(Fragment, ExampleToTheByteForBothLinkTypes)
{
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(build_fragment(example(type)), expectedFragment(type));
    }
}

TEST(Fragment, NoSoundLeavesOutItsLine)
{
    FragmentInput in = example(0);
    in.sound.clear();
    // The whole text is searched, so no other line may hold this word either.
    EXPECT_FALSE(build_fragment(in).contains(QStringLiteral("sound")));
    in.sound = QStringLiteral(" ");  // a blank is not empty
    EXPECT_TRUE(lines(build_fragment(in)).contains(QStringLiteral("<PARAM NAME=\"sound\" VALUE=\" \">")));
}

TEST(Fragment, SizesAndTextsGoInUnchangedButQuotesInValuesAreEscaped)
{
    // Sizes are not checked as numbers: a blank and "abc" both pass through. Within a VALUE a
    // double quote turns into &quot; because it would end the attribute, while angle brackets stay
    // as they are.
    FragmentInput in = example(1);
    in.width = QStringLiteral(" ");
    in.height = QStringLiteral("abc");
    in.title = QStringLiteral("Say \"hi\", <b>now</b>");
    in.rows = {QStringLiteral("a.htm?x=\"1\""), QStringLiteral("b>c")};
    const QStringList l = lines(build_fragment(in));
    // The two blanks before HEIGHT are the width itself and the separator after it.
    EXPECT_EQ(l[0], QStringLiteral("<APPLET CODE=\"buttmult\" WIDTH=  HEIGHT=abc>"));
    EXPECT_EQ(l[4], QStringLiteral("<PARAM NAME=\"destination\" VALUE=\"a.htm?x=&quot;1&quot;, b>c\">"));
    EXPECT_EQ(l[5], QStringLiteral("<PARAM NAME=\"label\" VALUE=\"Say &quot;hi&quot;, <b>now</b>\">"));
}

// An image without a path keeps its line with an empty VALUE, unlike an empty sound, whose line is
// dropped.
TEST(Fragment, EmptyImagePathsStillWriteTheirLines)
{
    FragmentInput in = example(0);
    in.upPath.clear();
    in.downPath.clear();
    const QStringList l = lines(build_fragment(in));
    EXPECT_EQ(l[2], QStringLiteral("<PARAM NAME=\"buttonup\" VALUE=\"\">"));
    EXPECT_EQ(l[3], QStringLiteral("<PARAM NAME=\"buttondown\" VALUE=\"\">"));
}

// The row index counts from zero and decides the value for type 0; for type 1 the rows are joined
// whatever is selected.
struct DestinationCase {
    int linkType;
    QStringList rows;
    int selected;
    QString value;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case, in
// place of a dump of the object's bytes.
void PrintTo(const DestinationCase& c, std::ostream* os)
{
    *os << "type " << c.linkType << " rows [" << c.rows.join(QLatin1Char('|')).toStdString() << "] row " << c.selected;
}

class Destination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, Value)
{
    const DestinationCase& c = GetParam();
    EXPECT_EQ(destination_value(c.linkType, c.rows, c.selected), c.value);
}

const QStringList kAB = {QStringLiteral("a"), QStringLiteral("b")};

// For type 1 a row of one blank becomes "#", but an empty row stays empty and gives "a, , b". For
// type 0 the blank row comes back unchanged. A comma inside a row is not escaped, so "a, b" and
// "c" give the same text as three rows would.
INSTANTIATE_TEST_SUITE_P(
    Cases, Destination,
    ::testing::Values(
        DestinationCase{0, kAB, 0, QStringLiteral("a")},  //
        DestinationCase{0, kAB, -1, QString()},           // nothing chosen
        DestinationCase{0, kAB, 2, QString()},            // beyond the last row
        DestinationCase{0, {QStringLiteral(" ")}, 0, QStringLiteral(" ")}, DestinationCase{1, {}, -1, QString()},
        DestinationCase{1, {QStringLiteral("a")}, 0, QStringLiteral("a")},
        DestinationCase{
            1, {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b")}, 0, QStringLiteral("a, #, b")},
        DestinationCase{1, {QStringLiteral("a"), QString(), QStringLiteral("b")}, 0, QStringLiteral("a, , b")},
        DestinationCase{1, {QStringLiteral("a, b"), QStringLiteral("c")}, -1, QStringLiteral("a, b, c")}));

// The text after the last slash is kept and its colons become bars, except at the fifth character:
// in "abcd:e:f" the colon at 5 stays and the one at 7 changes. A path that ends in a slash has no
// name and gives an empty text.
TEST(PathToHtml, FileNameWithTheColonRule)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/art/up.gif"), QStringLiteral("up.gif")},
        {QStringLiteral("up.gif"), QStringLiteral("up.gif")},
        {QStringLiteral("C:up.gif"), QStringLiteral("C|up.gif")},
        {QStringLiteral("/x/abcd:e:f"), QStringLiteral("abcd:e|f")},  // the fifth character keeps its colon
        {QStringLiteral("/art/"), QString()},
        {QString(), QString()},
    };
    for (const auto& [path, reference] : cases)
        EXPECT_EQ(path_to_html(path), reference) << path.toStdString();
}

// Both class files are planned for either link type, although the tag names just one of them. The
// comparison is by index, so the order is part of the contract.
TEST(CopyPlan, ClassFilesThenImagesThenSound)
{
    const std::vector<Copy> plan = copy_plan(example(0), QStringLiteral("/prog"), QStringLiteral("/web"));
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("/prog/buttmult.class"), QStringLiteral("/web/buttmult.class")},
        {QStringLiteral("/prog/button.class"), QStringLiteral("/web/button.class")},
        {QStringLiteral("/art/up.gif"), QStringLiteral("/web/up.gif")},
        {QStringLiteral("/art/down.gif"), QStringLiteral("/web/down.gif")},
        {QStringLiteral("/snd/ding.au"), QStringLiteral("/web/ding.au")},
    };
    // An assertion that ends the test is needed here, since the loop would otherwise index past
    // the shorter list.
    ASSERT_EQ(plan.size(), expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].source, expected[i].first);
        EXPECT_EQ(plan[i].destination, expected[i].second);
    }

    FragmentInput silent = example(1);
    // Without a sound the fifth copy drops out: two classes and two images remain.
    silent.sound.clear();
    EXPECT_EQ(copy_plan(silent, QStringLiteral("/prog"), QStringLiteral("/web")).size(), 4u);
    // The folder is joined as it is given; nothing here copies anything.
    EXPECT_EQ(copy_plan(silent, QStringLiteral("/prog"), QString())[1].destination, QStringLiteral("/button.class"));
    // A folder that already ends in a slash gives a doubled one, which still leads to the same
    // file.
    EXPECT_EQ(copy_plan(silent, QStringLiteral("/prog"), QStringLiteral("/web/"))[2].destination,
              QStringLiteral("/web//up.gif"));
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty web folder
// and a fresh up.gif. QTemporaryDir removes the folder with the object.
class CopyIntoPlace : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("web"));
        writeFile(path(QStringLiteral("up.gif")), "new");
    }
    // Hidden files are listed too, so that a leftover temporary file with a dotted name would be
    // seen.
    QStringList webFiles() const { return QDir(path(QStringLiteral("web"))).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(CopyIntoPlace, ReplacesAnExistingCopy)
{
    // The old text is longer than the new one, so writing over it without cutting the file would
    // leave a visible tail.
    writeFile(path(QStringLiteral("web/up.gif")), "old and longer");
    EXPECT_TRUE(copy_into_place({path(QStringLiteral("up.gif")), path(QStringLiteral("web//up.gif"))}));
    EXPECT_EQ(readFile(path(QStringLiteral("web/up.gif"))), "new");
    EXPECT_EQ(webFiles(), QStringList{QStringLiteral("up.gif")});
}

TEST_F(CopyIntoPlace, SkipsMissingSourcesAndFolders)
{
    // False stands for "not copied": first for an empty source, then for a missing file, then for
    // a folder given as a source.
    EXPECT_FALSE(copy_into_place({QString(), path(QStringLiteral("web/x"))}));
    EXPECT_FALSE(copy_into_place({path(QStringLiteral("none.gif")), path(QStringLiteral("web/none.gif"))}));
    EXPECT_FALSE(copy_into_place({path(QStringLiteral("web")), path(QStringLiteral("web/web"))}));
    EXPECT_TRUE(webFiles().isEmpty());
}

TEST_F(CopyIntoPlace, LeavesAFileThatIsItsOwnDestinationAlone)
{
    writeFile(path(QStringLiteral("web/up.gif")), "picked from the default directory");
    // One file spelled in three ways. A plain comparison of the texts would catch the first alone
    // and let the others copy the file onto itself.
    const QString same[] = {path(QStringLiteral("web/up.gif")), path(QStringLiteral("web//up.gif")),
                            path(QStringLiteral("web/./up.gif"))};
    for (const QString& destination : same)
        EXPECT_FALSE(copy_into_place({path(QStringLiteral("web/up.gif")), destination}));
    EXPECT_EQ(readFile(path(QStringLiteral("web/up.gif"))), "picked from the default directory");
    EXPECT_EQ(webFiles(), QStringList{QStringLiteral("up.gif")});
}

TEST_F(CopyIntoPlace, AnUnwritableFolderKeepsItsOldCopyWhole)
{
    // The old copy itself stays writable here. The refusal therefore also shows that the copy does
    // not fall back to writing straight over the old file.
    writeFile(path(QStringLiteral("web/up.gif")), "old");
    Unwritable locked(path(QStringLiteral("web")));
    if (!locked.ok())
        GTEST_SKIP() << "cannot make a folder unwritable here";
    EXPECT_FALSE(copy_into_place({path(QStringLiteral("up.gif")), path(QStringLiteral("web/up.gif"))}));
    EXPECT_EQ(readFile(path(QStringLiteral("web/up.gif"))), "old");
    EXPECT_EQ(webFiles(), QStringList{QStringLiteral("up.gif")});
}

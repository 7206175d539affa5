/*
 * Checks helpers that take paths apart as text, a backward search, questions put to the file
 * system, and a timed wait. The text helpers need no files, while existence and directory_of are
 * tried on a temporary tree whose names contain "*" and "?", since these must count as plain
 * characters. An empty text is accepted by the path functions and gives an empty, zero or false
 * answer.
 */
#include "base/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Paths, TextHelpers)
{
    struct Case {
        QString got;
        QString want;
    };
    // file_extension takes what follows the last dot of the file name, so a dot in a folder name
    // does not count, and the letters keep their case. strip_extension cuts at the first dot
    // instead: "a.b.c" leaves "a". drop_right gives an empty text when asked to remove more than
    // there is.
    const Case cases[] = {
        {file_name_of(QStringLiteral("/web/page.htm")), QStringLiteral("page.htm")},
        {file_name_of(QStringLiteral("page.htm")), QStringLiteral("page.htm")},
        {file_name_of(QStringLiteral("/web/")), QString()},
        {file_name_of(QStringLiteral("/")), QString()},
        {file_name_of(QString()), QString()},
        {file_extension(QStringLiteral("up.")), QString()},
        {file_extension(QStringLiteral("up")), QString()},
        {file_extension(QStringLiteral("a.GIF")), QStringLiteral("GIF")},
        {file_extension(QStringLiteral("/home/me/my.site/up.jpg")), QStringLiteral("jpg")},
        {file_extension(QStringLiteral("up.old.jpg")), QStringLiteral("jpg")},
        {file_extension(QStringLiteral("/my.site/up")), QString()},
        {strip_extension(QStringLiteral("browser")), QStringLiteral("browser")},
        {strip_extension(QStringLiteral("browser.exe")), QStringLiteral("browser")},
        {strip_extension(QStringLiteral("a.b.c")), QStringLiteral("a")},
        {strip_extension(QStringLiteral(".htm")), QString()},
        {drop_right(QStringLiteral("abc"), 1), QStringLiteral("ab")},
        {drop_right(QStringLiteral("abc"), 3), QString()},
        {drop_right(QStringLiteral("abc"), 5), QString()},
        {drop_right(QStringLiteral("abc"), 0), QStringLiteral("abc")},
    };
    // The results were computed when the table was built, so a failure shows no input; the index
    // tells which row to look at.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Paths, FindLast)
{
    const QString s = QStringLiteral("/");
    // Positions count from 1, and 0 means not found. The first argument is where the backward
    // search starts, with 0 standing for the end: from 3 in "a/b/" the slash at 4 is passed over
    // and the one at 2 is found.
    EXPECT_EQ(find_last(0, QStringLiteral("a/b/"), s), 4);
    EXPECT_EQ(find_last(0, QStringLiteral("a/b"), s), 2);
    EXPECT_EQ(find_last(3, QStringLiteral("a/b/"), s), 2);
    EXPECT_EQ(find_last(0, QStringLiteral("abc"), s), 0);
    EXPECT_EQ(find_last(0, QString(), s), 0);
    // A negative start finds nothing, although the text has a slash; it is not treated like 0.
    EXPECT_EQ(find_last(-3, QStringLiteral("a/b"), s), 0);
    // Beyond what a 16-bit position holds: not found.
    EXPECT_EQ(find_last(0, QString(40000, QLatin1Char('a')) + s, s), 0);
}

TEST(Paths, ExistenceAndDirectoryOf)
{
    QTemporaryDir tmp;
    const QString web = tmp.filePath(QStringLiteral("web"));
    QDir().mkdir(web);
    for (const char* name : {"page.htm", "what?.htm", "a*b.htm"}) {
        QFile f(web + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The folder's name begins with the "*st" asked for below, so a match on part of a name would
    // be noticed.
    const QString starFolder = tmp.filePath(QStringLiteral("*st?r"));
    QDir().mkdir(starFolder);

    // "*" and "?" are ordinary characters: no pattern matches anything.
    struct Existence {
        QString path;
        bool file;
        bool path_;
    };
    // A folder is a path but not a file, with or without its final slash. The names "wha?.htm" and
    // "*.htm" would match real files as patterns, so they must come out false.
    const Existence existence[] = {
        {web + QStringLiteral("/page.htm"), true, true},
        {web + QStringLiteral("/what?.htm"), true, true},
        {web + QStringLiteral("/a*b.htm"), true, true},
        {web, false, true},
        {web + QStringLiteral("/"), false, true},
        {starFolder, false, true},
        {web + QStringLiteral("/*.htm"), false, false},
        {web + QStringLiteral("/what.htm"), false, false},
        {web + QStringLiteral("/wha?.htm"), false, false},
        {web + QStringLiteral("/*"), false, false},
        {tmp.filePath(QStringLiteral("*st")), false, false},
        {QString(), false, false},
    };
    for (const Existence& e : existence) {
        EXPECT_EQ(file_exists(e.path), e.file) << e.path.toStdString();
        EXPECT_EQ(path_exists(e.path), e.path_) << e.path.toStdString();
    }

    const QString none = tmp.filePath(QStringLiteral("none"));
    struct Case {
        QString path;
        QString want;
    };
    // An existing folder is its own directory and loses a final slash. Otherwise the text before
    // the last slash is taken, whether or not anything exists there: "none" gives its parent, but
    // "none/" gives "none". The root keeps its slash, and a bare file name gives an empty text
    // instead of the current folder.
    const Case cases[] = {
        {web + QStringLiteral("/page.htm"), web},
        {web + QStringLiteral("/what?.htm"), web},
        {web + QStringLiteral("/a*b.htm"), web},
        {web + QStringLiteral("/ignoreme.txt"), web},
        {QStringLiteral("/ignoreme.txt"), QStringLiteral("/")},
        {web, web},
        {starFolder, starFolder},
        {starFolder + QStringLiteral("/"), starFolder},
        {none, tmp.path()},
        {web + QStringLiteral("/"), web},
        {none + QStringLiteral("/"), none},
        {web + QStringLiteral("/*.htm"), web},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("page.htm"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(directory_of(c.path), c.want) << c.path.toStdString();
}

TEST(Paths, WaitSecondsWaitsWithoutReturningEarly)
{
    QElapsedTimer t;
    t.start();
    wait_seconds(0.3f);
    // The clock reports whole milliseconds, so one is allowed for rounding. The upper bounds are
    // wide to let a busy machine pass.
    EXPECT_GE(t.elapsed(), 299);
    EXPECT_LT(t.elapsed(), 1000);
    t.restart();
    wait_seconds(0);
    EXPECT_LT(t.elapsed(), 50);
}

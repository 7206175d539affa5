/*
 * Checks that files are replaced whole or not at all, first for the two functions in safe_file.h
 * and then for the INI writers as well. The second half runs each writer in kWriters against each
 * Fault, starting from a file that holds kOld and asking for kNew. After a refusal the old bytes
 * must remain, with no temporary file beside them; a symbolic link is the one case that must
 * succeed.
 */
#include "base/ini.h"
#include "base/safe_file.h"
#include "support/unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The marker sets a file that cannot be opened apart from an empty one, so a lost file fails the
// comparison with a clear text.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(SafeFile, ReplacesKeepingPermissionsAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(write_file_atomically(file, "one"));
    // This mode differs from what a new file would usually get, so the second write shows whether
    // the old permissions are carried over.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(write_file_atomically(file, "two"));
    EXPECT_EQ(readAll(file), QByteArray("two"));
    // Qt also reports the rights of the current user, so the User flags appear although just the
    // Owner ones were set.
    EXPECT_EQ(QFile::permissions(file),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadOther);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});

    const QString copy = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(copy_file_atomically(file, copy));
    EXPECT_EQ(readAll(copy), QByteArray("two"));
    QString error;
    // The source is missing but the target exists: the copy must fail without touching the target,
    // which still reads "two" below.
    EXPECT_FALSE(copy_file_atomically(dir.filePath(QStringLiteral("none")), copy, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(copy), QByteArray("two"));
}

TEST(SafeFile, FailedWritesKeepTheOldFile)
{
    QTemporaryDir dir;
    QString error;
    // Missing folders are not created for the caller.
    EXPECT_FALSE(write_file_atomically(dir.filePath(QStringLiteral("no/such/folder/a")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(write_file_atomically(dir.path(), "x"));  // a folder is not replaced

    FullFileSystem full;
    if (!full.ok())
        GTEST_SKIP() << "no small file system here";
    const QString file = full.path() + QStringLiteral("/a.txt");
    ASSERT_TRUE(write_file_atomically(file, "old"));
    full.fill();
    EXPECT_FALSE(write_file_atomically(file, QByteArray(64 * 1024, 'n'), &error));
    EXPECT_EQ(readAll(file), QByteArray("old"));
    EXPECT_EQ(QDir(full.path()).entryList(QDir::Files).size(), 2);  // a.txt and the ballast only
}

namespace {

// These are initialised in the order written, and kNew is built from kNewValue, so it has to stay
// below it.
const QByteArray kOld = "[S]\nK=old\n";
const QString kNewValue(16 * 1024, QLatin1Char('n'));  // more than a full file system has left
const QByteArray kNew = "[S]\nK=" + kNewValue.toLatin1() + '\n';

// Every writer of the program: each turns kOld into kNew.
struct Writer {
    // The write member is a plain function pointer, so the lambdas may capture nothing and take
    // the new content from the constants above. reportsReason is false where a writer returns just
    // success or failure and leaves the error text empty.
    const char* name;
    bool (*write)(const QString& path, QString* error);
    bool reportsReason;
};

const Writer kWriters[] = {
    {"write_file_atomically",
     [](const QString& path, QString* error) { return write_file_atomically(path, kNew, error); }, true},
    {"copy_file_atomically",
     [](const QString& path, QString* error) {
         // The source lies in a temporary folder of its own, so it does not show up when the
         // tested folder is listed.
         QTemporaryDir source;
         const QString from = source.filePath(QStringLiteral("new.ini"));
         return write_file_atomically(from, kNew) && copy_file_atomically(from, path, error);
     },
     true},
    {"ini_write",
     [](const QString& path, QString*) { return ini_write(path, QStringLiteral("S"), QStringLiteral("K"), kNewValue); },
     false},
    {"IniDocument",
     [](const QString& path, QString* error) {
         // The old file is read first, so a failure may come from reading or from writing; both
         // fill the same error text.
         auto doc = IniDocument::fromFile(path, error);
         if (!doc)
             return false;
         doc->setValue(QStringLiteral("S"), QStringLiteral("K"), kNewValue);
         return doc->write(path, error);
     },
     true},
};

// The order must match the array of names in writerAndFaultName, which is indexed by the numeric
// value.
enum class Fault { SymbolicLink, ReadOnlyFile, UnwritableFolder, FullFileSystem };

// GoogleTest wants unique names made of letters, digits and underscores. The third writer with the
// second fault becomes "ini_write_ReadOnlyFile".
std::string writerAndFaultName(const ::testing::TestParamInfo<std::tuple<Writer, Fault>>& info)
{
    static const char* const faults[] = {"SymbolicLink", "ReadOnlyFile", "UnwritableFolder", "FullFileSystem"};
    return std::string(std::get<0>(info.param).name) + "_" + faults[int(std::get<1>(info.param))];
}

// Hidden and system entries are included so that dotted temporary files and broken links are
// counted too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class Writers : public ::testing::TestWithParam<std::tuple<Writer, Fault>> {};

// The link and full disk cases do their own checks and return. The other two break out of the
// switch to the common checks at the end, which expect the old file.
TEST_P(Writers, FollowLinksRefuseReadOnlyFilesAndLeaveNothingBehind)
{
    const auto& [writer, fault] = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("files"));
    QDir().mkdir(folder);
    QString target = folder + QStringLiteral("/t.ini");
    ASSERT_TRUE(write_file_atomically(target, kOld));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The mode is read back instead of repeated, because Qt adds the User flags to what was set.
    const QFile::Permissions mode = QFile::permissions(target);
    QString error;

    switch (fault) {
    case Fault::SymbolicLink: {
        // Two links, the first relative, from another folder: the write lands in the final target.
        const QString links = dir.filePath(QStringLiteral("links"));
        QDir().mkdir(links);
        ASSERT_TRUE(QFile::link(target, links + QStringLiteral("/second")));
        // The text "second" is resolved from the folder of the link, not from the working
        // directory, so a writer must follow the chain step by step from there.
        ASSERT_EQ(::symlink("second", QFile::encodeName(links + QStringLiteral("/first")).constData()), 0);
        ASSERT_TRUE(writer.write(links + QStringLiteral("/first"), &error)) << error.toStdString();
        EXPECT_EQ(readAll(target), kNew);
        EXPECT_EQ(QFile::permissions(target), mode);
        // A writer that replaced the link itself would leave a regular file under this name, and
        // the canonical path would no longer lead to the target.
        EXPECT_EQ(QFileInfo(links + QStringLiteral("/first")).canonicalFilePath(),
                  QFileInfo(target).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(links + QStringLiteral("/first")).isSymLink());
        EXPECT_TRUE(QFileInfo(links + QStringLiteral("/second")).isSymLink());
        EXPECT_EQ(filesIn(links), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("t.ini")});
        return;
    }
    case Fault::ReadOnlyFile: {
        // The folder stays writable, so a rename over the file would work. The refusal has to come
        // from looking at the file's own mode.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QFile::Permissions readOnly = QFile::permissions(target);
        EXPECT_FALSE(writer.write(target, &error));
        if (writer.reportsReason) {
            EXPECT_EQ(error, QStringLiteral("the file is read-only"));
        }
        EXPECT_EQ(QFile::permissions(target), readOnly);
        break;
    }
    case Fault::UnwritableFolder: {
        // The guard ends when the case is left, before the common checks list the folder.
        Unwritable guard(folder);
        if (!guard.ok())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        EXPECT_FALSE(writer.write(target, &error));
        break;
    }
    case Fault::FullFileSystem: {
        FullFileSystem full;
        if (!full.ok())
            GTEST_SKIP() << "no small file system here";
        // This case uses a second file on the small file system and leaves target alone, so it
        // checks that file here, while the file system object still exists.
        const QString onFull = full.path() + QStringLiteral("/t.ini");
        ASSERT_TRUE(write_file_atomically(onFull, kOld));
        full.fill();
        EXPECT_FALSE(writer.write(onFull, &error));
        EXPECT_EQ(readAll(onFull), kOld);
        EXPECT_EQ(filesIn(full.path()), (QStringList{QStringLiteral("ballast"), QStringLiteral("t.ini")}));
        return;
    }
    }
    if (writer.reportsReason) {
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readAll(target), kOld);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("t.ini")});
}

// Four writers and four faults make 16 tests. A writer added to kWriters gets the four faults
// without further changes.
INSTANTIATE_TEST_SUITE_P(All, Writers,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Fault::SymbolicLink, Fault::ReadOnlyFile,
                                                              Fault::UnwritableFolder, Fault::FullFileSystem)),
                         writerAndFaultName);

#include "base/safe_file.h"
#include "support/unwritable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(write_file_atomically(file, "two"));
    EXPECT_EQ(readAll(file), QByteArray("two"));
    EXPECT_EQ(QFile::permissions(file),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadOther);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});

    const QString copy = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(copy_file_atomically(file, copy));
    EXPECT_EQ(readAll(copy), QByteArray("two"));
    QString error;
    EXPECT_FALSE(copy_file_atomically(dir.filePath(QStringLiteral("none")), copy, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(copy), QByteArray("two"));
}

TEST(SafeFile, FailedWritesKeepTheOldFile)
{
    QTemporaryDir dir;
    QString error;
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

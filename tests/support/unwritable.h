// Fault fixtures at the file system. Tests run as root on CI, where permission bits alone do not
// stop a write: the immutable attribute does, and a small tmpfs gives a full file system.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

class Unwritable {
public:
    // A folder: nothing can be created, renamed or removed in it. A file: it cannot be changed.
    explicit Unwritable(const QString& path) : path_(path), old_(QFile::permissions(path))
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser);
        if (geteuid() == 0)
            immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    ~Unwritable()
    {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        QFile::setPermissions(path_, old_);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // False where this machine cannot make it unwritable; the test should skip then.
    bool ok() const
    {
        if (QFileInfo(path_).isDir()) {
            QFile probe(path_ + QStringLiteral("/.probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                return false;
            }
            return true;
        }
        QFile f(path_);
        return !f.open(QIODevice::Append);
    }

private:
    QString path_;
    QFile::Permissions old_;
    bool immutable_ = false;
};

// A tiny file system that fills up after a few kilobytes (root only; ok() false otherwise).
class FullFileSystem {
public:
    explicit FullFileSystem(int kilobytes = 64)
    {
        if (geteuid() != 0 || !dir_.isValid())
            return;
        mounted_ =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), dir_.path()}) == 0;
    }
    ~FullFileSystem()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {dir_.path()});
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool ok() const { return mounted_; }
    QString path() const { return dir_.path(); }
    // Fills the file system but for a few bytes.
    void fill() const
    {
        QFile f(dir_.path() + QStringLiteral("/ballast"));
        if (!f.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(1024, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
        f.close();
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

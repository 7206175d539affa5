/*
 * Reads whole files and replaces files in one step. Both writers hand writeVia a callback that
 * fills an open descriptor; the bytes go to a temporary file, which is renamed over the target
 * once the content is complete and flushed. Until the rename the old file is untouched, and a
 * failure before it removes the temporary file. System errors travel as errno values and become
 * text for the caller at the end.
 */
#include "base/safe_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Writes all bytes to fd; false on the first short or failed write.
bool writeAll(int fd, const char* data, qint64 size, int* err)
{
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on with the rest; a call broken
        // off by a signal is repeated.
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The file a write lands in: a symbolic link is followed to its final target, so the link stays a
// link. A name that does not exist is itself the target.
bool finalTarget(const QString& path, QByteArray* name, int* err)
{
    *name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    char buffer[PATH_MAX];
    // The count ends a ring of links, which would otherwise go on forever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(name->constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        const ssize_t n = ::readlink(name->constData(), buffer, sizeof buffer);
        // readlink cuts a long target silently, so a full buffer counts as too long.
        if (n < 0 || n == ssize_t(sizeof buffer)) {
            *err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        QByteArray target(buffer, n);
        // A relative target is counted from the link's folder: "/a/l" pointing to "t/x" gives
        // "/a/t/x".
        if (!target.startsWith('/'))
            target.prepend(name->left(name->lastIndexOf('/') + 1));
        *name = target;
    }
    *err = ELOOP;
    return false;
}

template <typename Fill>
bool writeVia(const QString& path, Fill fill, QString* error)
{
    QByteArray finalName;
    int err = 0;
    if (!finalTarget(path, &finalName, &err))
        return fail(error, reason(err));
    struct stat st {};
    const bool exists = ::stat(finalName.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return fail(error, QStringLiteral("it is not a file"));
    // Needed because rename asks for rights on the folder, not the file, and would replace a
    // read-only one.
    if (exists && is_read_only_file(QFile::decodeName(finalName)))
        return fail(error, QStringLiteral("the file is read-only"));
    // The temporary file sits beside the target, so the rename stays on one file system.
    QByteArray temp = finalName + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(error, reason(errno));
    // mkstemp makes the file 0600: give it the mode of the file it replaces, or of a new file.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // umask can be read just by setting it, so the old value is put back at once. With 022 a
        // new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 || (err = errno, false);
    ok = ok && fill(fd, &err);
    // Flushed before the rename, so that after a crash the name does not lead to content that
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // Closed whatever happened before; its error counts when nothing else failed, so the first
    // reason is kept.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temp.constData(), finalName.constData()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(error, reason(err));
    }
    return true;
}

}  // namespace

bool is_read_only_file(const QString& path)
{
    const QFileInfo info(path);
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // isWritable can be true for root even without write bits, so the bits are tested as well. A
    // missing file is not read-only.
    return info.exists() && (!info.isWritable() || !(info.permissions() & writeBits));
}

bool write_file_atomically(const QString& path, const QByteArray& content, QString* error)
{
    return writeVia(
        path, [&](int fd, int* err) { return writeAll(fd, content.constData(), content.size(), err); }, error);
}

bool copy_file_atomically(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, source.errorString());
    return writeVia(
        to,
        [&](int fd, int* err) {
            char buffer[1 << 16];
            for (;;) {
                const qint64 n = source.read(buffer, sizeof buffer);
                if (n < 0) {
                    *err = EIO;
                    return false;
                }
                if (n == 0)
                    return true;
                if (!writeAll(fd, buffer, n, err))
                    return false;
            }
        },
        error);
}

std::optional<QByteArray> read_whole_file(const QString& path, qint64 maxBytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return fail(QStringLiteral("it is not a file"));
    if (maxBytes >= 0 && info.size() > maxBytes)
        return fail(QStringLiteral("the file is too large"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    // Read at most one byte past the limit, in case the file grew since it was measured.
    QByteArray content = maxBytes >= 0 ? f.read(maxBytes + 1) : f.readAll();
    // With a limit of 10, up to 11 bytes are read: 10 pass, 11 are refused. A negative limit means
    // none.
    if (maxBytes >= 0 && content.size() > maxBytes)
        return fail(QStringLiteral("the file is too large"));
    // readAll returns what it got before an error, so a partial read shows up just here.
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    return content;
}

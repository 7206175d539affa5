/*
 * Splits and tests paths, and waits. file_name_of and directory_of rest on find_last, whose
 * 1-based result doubles as the 0-based index of the character after the separator. directory_of
 * also looks at the disk, so its answer for one text depends on what exists there.
 */
#include "base/paths.h"

#include <QFileInfo>

#include <chrono>
#include <thread>

namespace {

const QString kSep = QStringLiteral("/");

}  // namespace

// "*" and "?" are ordinary characters in names here: no wildcard matching.
bool file_exists(const QString& name)
{
    return !name.isEmpty() && QFileInfo(name).isFile();
}

bool path_exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint16 find_last(qint32 start, const QString& text, const QString& find)
{
    const qint64 n = find.size();
    // A start of 0 means the last place the text can fit: in "a/b/c" the search for "/" begins at
    // 5 and ends at 4.
    qint64 p = start == 0 ? text.size() - n + 1 : start;
    if (n == 0)
        return 0;
    for (; p > 0; --p) {
        if (p + n - 1 <= text.size() && QStringView(text).sliced(p - 1, n) == find)
            return p > 32767 ? 0 : static_cast<qint16>(p);  // a 16-bit position cannot hold it
    }
    return 0;
}

QString file_name_of(const QString& path)
{
    if (path.isEmpty())
        return {};
    const qint16 p = find_last(0, path, kSep);
    if (p == 0)
        return path;
    if (p == path.size())
        return {};
    return path.mid(p);
}

QString drop_right(const QString& text, qint32 count)
{
    if (count <= 0)
        return text;
    if (text.size() > count)
        return text.left(text.size() - count);
    return {};
}

QString directory_of(const QString& path)
{
    const qint16 p = find_last(0, path, kSep);
    if (p == 0)
        return {};  // no folder and, here, no drive
    QString result;
    // An existing folder is its own answer, less a closing separator; otherwise the last part is
    // cut, so "/a/b.txt" gives "/a".
    if (!file_exists(path) && path_exists(path)) {
        result = path.endsWith(kSep) ? drop_right(path, 1) : path;
    } else {
        result = path.left(p - 1);
    }
    // The root keeps its separator, as a drive's root did.
    if (result.isEmpty() && path.startsWith(kSep))
        result = kSep;
    return result;
}

QString file_extension(const QString& name)
{
    const QString file = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "gz"; a dot at the very end gives nothing.
    if (dot < 0 || dot == file.size() - 1)
        return {};
    return file.mid(dot + 1);
}

QString strip_extension(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

void wait_seconds(float seconds)
{
    // Written as a negation so that NaN returns at once too.
    if (!(seconds > 0))
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_until(end);
}

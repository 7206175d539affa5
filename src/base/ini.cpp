#include "base/ini.h"

#include "base/safe_file.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

QString profile_path;

namespace {

// One line of the file: [begin, end) without its line end; next is where the following line starts.
struct Line {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
};

std::optional<Line> lineAt(const QByteArray& c, qsizetype from)
{
    if (from >= c.size())
        return std::nullopt;
    qsizetype lf = c.indexOf('\n', from);
    qsizetype next = lf < 0 ? c.size() : lf + 1;
    qsizetype end = lf < 0 ? c.size() : lf;
    if (end > from && c[end - 1] == '\r')
        --end;
    return Line{from, end, next};
}

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

bool sameName(QByteArrayView stored, const QString& wanted)
{
    return QString::fromUtf8(trimmed(stored)).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, if it is one.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView t = trimmed(line);
    if (t.isEmpty() || t[0] != '[')
        return std::nullopt;
    qsizetype close = t.indexOf(']');
    return close < 0 ? t.sliced(1) : t.sliced(1, close - 1);
}

struct KeyLine {
    QByteArrayView key;
    QByteArrayView value;
};

std::optional<KeyLine> keyLine(QByteArrayView line)
{
    const QByteArrayView t = trimmed(line);
    if (t.isEmpty() || t[0] == ';')
        return std::nullopt;
    qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine{trimmed(t.first(eq)), trimmed(t.sliced(eq + 1))};
}

QByteArrayView view(const QByteArray& c, const Line& l)
{
    return QByteArrayView(c).sliced(l.begin, l.end - l.begin);
}

// Where a section's body starts, and the line after its last non-empty line.
struct SectionSpan {
    qsizetype bodyStart;
    qsizetype insertAt;
};

std::optional<SectionSpan> findSection(const QByteArray& c, const QString& section)
{
    for (auto l = lineAt(c, 0); l; l = lineAt(c, l->next)) {
        auto name = sectionName(view(c, *l));
        if (!name || !sameName(*name, section))
            continue;
        SectionSpan span{l->next, l->next};
        for (auto k = lineAt(c, l->next); k; k = lineAt(c, k->next)) {
            if (sectionName(view(c, *k)))
                break;
            if (!trimmed(view(c, *k)).isEmpty())
                span.insertAt = k->next;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<Line> findKey(const QByteArray& c, qsizetype bodyStart, const QString& key)
{
    for (auto l = lineAt(c, bodyStart); l; l = lineAt(c, l->next)) {
        const QByteArrayView text = view(c, *l);
        if (sectionName(text))
            break;
        auto kv = keyLine(text);
        if (kv && sameName(kv->key, key))
            return l;
    }
    return std::nullopt;
}

QByteArray lineEndOf(const QByteArray& c)
{
    return c.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// A CR or LF in a name or value would forge lines of its own.
QByteArray oneLine(const QString& text)
{
    QByteArray b = text.toUtf8();
    b.replace('\r', ' ').replace('\n', ' ');
    return b;
}

// Ends a last line that has no LF: a CR already there becomes CR LF, so the line still reads the same.
QByteArray lineEndAfter(const QByteArray& c)
{
    return c.endsWith('\r') ? QByteArrayLiteral("\n") : lineEndOf(c);
}

}  // namespace

QString ini_get(const QByteArray& content, const QString& section, const QString& key)
{
    auto span = findSection(content, section);
    if (!span)
        return {};
    auto l = findKey(content, span->bodyStart, key);
    if (!l)
        return {};
    return QString::fromUtf8(keyLine(view(content, *l))->value);
}

QByteArray ini_set(const QByteArray& content, const QString& section, const QString& key, const QString& value)
{
    const QByteArray eol = lineEndOf(content);
    const QByteArray entry = oneLine(key.trimmed()) + '=' + oneLine(value);
    auto entryFor = [&](const Line& l) {  // a replaced line keeps the file's own spelling of the key
        return keyLine(view(content, l))->key.toByteArray() + '=' + oneLine(value);
    };
    QByteArray out = content;
    auto span = findSection(content, section);
    if (!span) {
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += lineEndAfter(out);
        out += '[' + oneLine(section.trimmed()) + ']' + eol + entry + eol;
        return out;
    }
    if (auto l = findKey(content, span->bodyStart, key)) {
        out.replace(l->begin, l->end - l->begin, entryFor(*l));
        return out;
    }
    QByteArray insert = entry + eol;
    if (span->insertAt > 0 && out[span->insertAt - 1] != '\n')
        insert.prepend(lineEndAfter(out));  // the section's last line had no line end
    out.insert(span->insertAt, insert);
    return out;
}

QString ini_read(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ini_get(f.readAll(), section, key);
}

bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (path.isEmpty())
        return false;
    QByteArray content;
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile() || is_read_only_file(path))
            return false;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        content = f.readAll();
    }
    return write_file_atomically(path, ini_set(content, section, key, value));
}

QString read_ini(const QString& section, const QString& key)
{
    return ini_read(profile_path, section, key);
}

void write_ini(const QString& section, const QString& key, const QString& value)
{
    ini_write(profile_path, section, key, value);
}

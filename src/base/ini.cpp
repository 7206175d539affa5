/*
 * Parses an INI file into sections of lines, answers lookups through hash indexes and writes the
 * lines back. The indexes hold positions, not names: a name is parsed again from its line when a
 * hash matches, so an indexed line must stay at its position and keep its name. The constructor
 * splits the text first and indexes keys after; setValue keeps lines and indexes in step, and
 * toBytes walks the lines alone. Reading and writing share the same trimming and quoting rules,
 * which is what lets a written value read back.
 */
#include "base/ini.h"

#include "base/safe_file.h"
#include "base/text.h"

#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimBlanks(QStringView v)
{
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// Equal for names that compare equal without regard to case. Seeded, so that no file can make
// its names collide on purpose.
quint32 nameHash(QStringView name)
{
    // Fixed for the life of the process, because the indexes keep these hashes and later lookups
    // must produce the same ones.
    static const size_t seed = size_t(QHashSeed::globalSeed()) ^ 0xcbf29ce484222325ull;
    quint64 h = seed;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
        } else if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            // A surrogate pair is folded as one code point, since its halves alone have no case;
            // the ++i skips the second half.
            c = QChar::toCaseFolded(QChar::surrogateToUcs4(char16_t(c), name[++i].unicode()));
        } else {
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ c) * 0x100000001b3ull;
    }
    // The table uses just the low bits of the hash, so the high bits are mixed down into them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return quint32(h);
}

// A CR or LF in a name or value would forge lines of its own.
QString oneLine(const QString& text)
{
    QString s = text;  // shared: replace copies only when there is something to replace
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString entryLine(QStringView key, const QString& value)
{
    QString line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append(QLatin1Char('=')).append(value);
    return line;
}

bool isEnclosed(QStringView v)
{
    return v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"');
}

// The quotes keep end blanks, and the quotes of a value that has its own, through the read's trim.
QString storedValue(const QString& value)
{
    QString v = oneLine(value);
    // A value of blank and x is stored as " x", and "a" with its own quotes as ""a""; reading
    // takes off just the outer pair.
    if (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()) || isEnclosed(v)))
        return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

// The name of a "[name]" line, if it is one.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t.front() != QLatin1Char('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // "[ab] x" closes at index 3, so 2 characters from index 1 give "ab". Without a closing
    // bracket the rest of the line is the name.
    return trimBlanks(close < 0 ? t.sliced(1) : t.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line)
{
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t.front() == QLatin1Char(';'))
        return std::nullopt;
    // The first "=" divides the line: "a = b=c" gives key "a" and value "b=c". A line without one
    // stays in the document but holds no key.
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return KeyLine{trimBlanks(t.first(eq)), trimBlanks(t.sliced(eq + 1))};
}

}  // namespace

template <typename NameAt>
qsizetype IniDocument::NameIndex::find(QStringView name, quint32 hash, NameAt nameAt) const
{
    if (slots_.empty())
        return -1;
    // The size is a power of two, so the mask replaces a modulo. At least half the slots are
    // empty, which is why the unbounded probe ends.
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.position < 0)
            return -1;
        if (s.hash == hash && nameAt(s.position).compare(name, Qt::CaseInsensitive) == 0)
            return s.position;
    }
}

// Does not look for the name itself: callers use find first, so that the first of repeated names
// stays the one found.
void IniDocument::NameIndex::insert(quint32 hash, qsizetype position)
{
    // Keeps the table at most half full: 16 slots take 8 names, and the ninth makes 18 > 16 and
    // doubles them to 32. Old entries are placed anew because the mask changes.
    if ((count_ + 1) * 2 > qsizetype(slots_.size())) {
        const std::vector<Slot> old = std::exchange(slots_, {});
        slots_.assign(std::max<size_t>(16, old.size() * 2), Slot{0, -1});
        for (const Slot& s : old)
            if (s.position >= 0)
                place(s.hash, s.position);
    }
    place(hash, qint32(position));
    ++count_;
}

void IniDocument::NameIndex::place(quint32 hash, qint32 position)
{
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i].position >= 0)
        i = (i + 1) & mask;
    slots_[i] = Slot{hash, position};
}

IniDocument::IniDocument(QByteArrayView bytes)
{
    if (bytes.startsWith(kBom)) {
        bom_ = true;
        bytes = bytes.sliced(3);
    }
    const QString text = decode_text(bytes);
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), from);
        qsizetype end = lf < 0 ? text.size() : lf;
        End kind = lf < 0 ? End::None : End::Lf;
        // A CR before the LF belongs to the line end, not to the text. One CR LF line is enough
        // for added lines to use CR LF.
        if (end > from && text[end - 1] == QLatin1Char('\r')) {
            --end;
            kind = lf < 0 ? End::Cr : End::CrLf;
            crlf_ = crlf_ || kind == End::CrLf;
        }
        Line line{text.sliced(from, end - from), kind};
        from = lf < 0 ? text.size() : lf + 1;
        if (auto name = sectionName(line.text)) {
            // A repeated section gets its own place in sections_, so it is written back, but stays
            // out of the index. The size is the position the new section is about to take.
            if (findSection(*name) < 0)
                sectionIndex_.insert(nameHash(*name), qsizetype(sections_.size()));
            sections_.emplace_back();
        }
        sections_.back().lines.push_back(std::move(line));
    }
    // Section 0 holds the lines before any heading, so it is skipped. Repeated sections fail the
    // test, and their keys are not indexed.
    for (qsizetype i = 1; i < qsizetype(sections_.size()); ++i)
        if (findSection(*sectionName(sections_[i].lines.front().text)) == i)
            indexKeys(sections_[i]);
}

qsizetype IniDocument::findSection(QStringView name) const
{
    // The dereference relies on indexed sections beginning with a line that sectionName accepts;
    // section 0 is never indexed.
    return sectionIndex_.find(name, nameHash(name),
                              [this](qsizetype i) { return *sectionName(sections_[i].lines.front().text); });
}

qsizetype IniDocument::findKey(const Section& s, QStringView name) const
{
    return findKey(s, name, nameHash(name));
}

qsizetype IniDocument::findKey(const Section& s, QStringView name, quint32 hash) const
{
    return s.keys.find(name, hash, [&s](qsizetype i) { return keyLine(s.lines[i].text)->key; });
}

void IniDocument::indexKeys(Section& s) const
{
    // Counts the heading as filled. For a heading, "a=1" and a blank line it ends at 2, so a new
    // key goes above the blank line.
    s.filled = 1;
    for (qsizetype i = 1; i < qsizetype(s.lines.size()); ++i) {
        const QString& text = s.lines[i].text;
        if (trimBlanks(text).isEmpty())
            continue;
        s.filled = i + 1;
        if (auto kv = keyLine(text); kv && findKey(s, kv->key) < 0)
            s.keys.insert(nameHash(kv->key), i);
    }
}

std::optional<IniDocument> IniDocument::fromFile(const QString& path, QString* error)
{
    const auto content = read_whole_file(path, -1, error);
    if (!content)
        return std::nullopt;
    return IniDocument(*content);
}

QString IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype s = findSection(trimBlanks(oneLine(section)));
    if (s < 0)
        return {};
    const Section& sec = sections_[s];
    const qsizetype k = findKey(sec, trimBlanks(oneLine(key)));
    if (k < 0)
        return {};
    QStringView v = keyLine(sec.lines[k].text)->value;
    if (isEnclosed(v))
        v = v.sliced(1, v.size() - 2);
    return v.toString();
}

// A last line without LF gets one before anything follows it; a CR already there becomes CR LF, so
// the line still reads the same.
void IniDocument::endLastLine(Line& last)
{
    if (last.end == End::Cr) {
        last.end = End::CrLf;
        crlf_ = true;
    } else if (last.end == End::None) {
        last.end = newLineEnd();
    }
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const End eol = newLineEnd();
    const QString sectionLine = oneLine(section);
    const QStringView sectionName_ = trimBlanks(sectionLine);
    const QString keyLine_ = oneLine(key);
    const QStringView name = trimBlanks(keyLine_);
    const qsizetype s = findSection(sectionName_);
    if (s < 0) {
        for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
            if (!it->lines.empty()) {
                endLastLine(it->lines.back());
                break;
            }
        }
        Section added;
        added.lines.push_back({QLatin1Char('[') + sectionName_.toString() + QLatin1Char(']'), eol});
        added.lines.push_back({entryLine(name, storedValue(value)), eol});
        sections_.push_back(std::move(added));
        // Indexed by what its lines read as, so the document answers as its bytes would.
        const QStringView readName = *sectionName(sections_.back().lines.front().text);
        if (findSection(readName) < 0) {
            sectionIndex_.insert(nameHash(readName), qsizetype(sections_.size() - 1));
            indexKeys(sections_.back());
        }
        return;
    }
    Section& sec = sections_[s];
    const quint32 hash = nameHash(name);
    const QString stored = storedValue(value);
    QString entry = entryLine(name, stored);
    if (const qsizetype k = findKey(sec, name, hash); k >= 0) {
        Line& line = sec.lines[k];
        // The key view points into line.text; entryLine copies it into a new string before the
        // assignment replaces that text. "Key = 1" set to 2 becomes "Key=2", with its line end
        // kept.
        line.text = entryLine(keyLine(line.text)->key, stored);
        return;
    }
    endLastLine(sec.lines[sec.filled - 1]);
    // From filled on there are blank lines alone, and those are never indexed, so the insertion
    // shifts no indexed position.
    const qsizetype at = sec.filled++;
    sec.lines.insert(sec.lines.begin() + at, Line{std::move(entry), eol});
    // Known to be new when the line reads back as the name just looked for.
    if (auto kv = keyLine(sec.lines[at].text); kv && kv->key.size() == name.size())
        sec.keys.insert(hash, at);
    else if (kv && findKey(sec, kv->key) < 0)
        sec.keys.insert(nameHash(kv->key), at);
}

QByteArray IniDocument::toBytes() const
{
    qsizetype chars = 0;
    for (const Section& s : sections_)
        for (const Line& l : s.lines)
            chars += l.text.size() + 2;
    // Encoded straight into one buffer: no copy of the whole text in between.
    QStringEncoder utf8(QStringEncoder::Utf8);
    // A UTF-16 unit needs at most 3 bytes in UTF-8, so appendToBuffer, which checks no bounds,
    // cannot run past the end. The first 3 bytes are room for the mark, and the 2 units added per
    // line cover CR LF.
    QByteArray out(3 + 3 * chars, Qt::Uninitialized);
    char* at = out.data();
    if (bom_)
        at = std::copy_n(kBom, 3, at);
    for (const Section& s : sections_) {
        for (const Line& l : s.lines) {
            at = utf8.appendToBuffer(at, l.text);
            if (l.end == End::Cr || l.end == End::CrLf)
                *at++ = '\r';
            if (l.end == End::Lf || l.end == End::CrLf)
                *at++ = '\n';
        }
    }
    out.truncate(at - out.data());
    // Mostly ASCII text fills about a third of the buffer; the unused part is given back.
    if (out.capacity() > out.size() + out.size() / 2)
        out.squeeze();
    return out;
}

bool IniDocument::write(const QString& path, QString* error) const
{
    return write_file_atomically(path, toBytes(), error);
}

QString ini_read(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty())
        return {};
    const auto doc = IniDocument::fromFile(path);
    return doc ? doc->value(section, key) : QString();
}

bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (path.isEmpty())
        return false;
    std::optional<IniDocument> doc;
    // A missing file starts as a new document. One that exists but cannot be read ends in false,
    // so it is not replaced by a file with a single key.
    if (QFileInfo::exists(path))
        doc = IniDocument::fromFile(path);
    else
        doc.emplace();
    if (!doc)
        return false;
    doc->setValue(section, key, value);
    return doc->write(path);
}

QByteArray ini_section_line(const QString& section)
{
    const QString line = oneLine(section);
    return (QLatin1Char('[') + trimBlanks(line).toString() + QLatin1Char(']')).toUtf8();
}

QByteArray ini_entry_line(const QString& key, const QString& value)
{
    const QString line = oneLine(key);
    return entryLine(trimBlanks(line), storedValue(value)).toUtf8();
}

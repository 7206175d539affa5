// INI files: the settings file and the .zdr button definitions.
//
// Section and key names match without regard to case and to blanks at their ends; the first of
// repeated sections or keys counts, and lines before the first section belong to none. A value
// enclosed in double quotes reads without them; any other value reads with its end blanks trimmed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A whole file read once, then queried and changed in memory. Lines that no change touches are kept
// as they were, with the file's own line ends; a UTF-8 byte-order mark is kept; text that is not
// UTF-8 is read as Windows-1252 and written back as UTF-8.
class IniDocument {
public:
    IniDocument() = default;  // a new file: LF line ends
    explicit IniDocument(QByteArrayView bytes);

    // No value, and a reason in *error, for a file that is missing or cannot be read.
    static std::optional<IniDocument> fromFile(const QString& path, QString* error = nullptr);

    // Missing section or key, and an empty value: "". Constant time, so reading many rows is linear.
    QString value(const QString& section, const QString& key) const;

    // Replaces an existing value in place (keeping the file's spelling of the key), or adds the key
    // after the last non-empty line of its section, or a new section at the end. CR and LF in any
    // argument become blanks. A value that begins or ends with a blank, or is enclosed in double
    // quotes, is written in double quotes so that it reads back exactly.
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray toBytes() const;
    // Through write_file_atomically: a failed write leaves the file as it was.
    bool write(const QString& path, QString* error = nullptr) const;

private:
    enum class End : quint8 { None, Lf, CrLf, Cr };  // Cr only ends the file's last line
    struct Line {
        QString text;
        End end;
    };
    // Positions by name, without regard to case: one flat probe array, no allocation per name, so
    // that a file of a million rows reads and saves in a fraction of a second.
    class NameIndex {
    public:
        template <typename NameAt>
        qsizetype find(QStringView name, quint32 hash, NameAt nameAt) const;
        void insert(quint32 hash, qsizetype position);

    private:
        struct Slot {
            quint32 hash;
            qint32 position;  // -1: empty
        };
        void place(quint32 hash, qint32 position);
        std::vector<Slot> slots_;
        qsizetype count_ = 0;
    };
    // A "[name]" line and the lines up to the next one; the first holds the lines before any.
    struct Section {
        std::vector<Line> lines;
        qsizetype filled = 0;  // one past the last non-empty line
        NameIndex keys;        // first section of a name only
    };

    qsizetype findSection(QStringView name) const;
    qsizetype findKey(const Section& s, QStringView name) const;
    qsizetype findKey(const Section& s, QStringView name, quint32 hash) const;
    void indexKeys(Section& s) const;
    void endLastLine(Line& last);
    End newLineEnd() const { return crlf_ ? End::CrLf : End::Lf; }

    std::vector<Section> sections_ = std::vector<Section>(1);
    NameIndex sectionIndex_;  // the first section of each name
    bool bom_ = false;
    bool crlf_ = false;
};

// The lines setValue writes into a new file, without their line ends: for a writer that knows its
// file's whole layout and makes it in one pass.
QByteArray ini_section_line(const QString& section);
QByteArray ini_entry_line(const QString& key, const QString& value);

// One key of a file. Never creates a file.
QString ini_read(const QString& path, const QString& section, const QString& key);

// Read, change one key and write the file back. False when the file cannot be read or written (the
// file is then as it was).
bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value);

// Open of a .zdr: the parse of arbitrary bytes, and a definition written back reading the same.
#include "definition/zdr_file.h"

#include "fuzz/stored_value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Here a is a field from the first parse and b the same field after a write and a second parse.
// Only a goes through stored_value, because only the write turns line breaks into blanks. The
// abort is what makes the fuzzer record the input as a failure.
void requireSame(const QString& a, const QString& b, const char* field)
{
    if (stored_value(a) != b) {
        fprintf(stderr, "%s changed on the round trip: \"%s\" -> \"%s\"\n", field, qPrintable(a), qPrintable(b));
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ButtonDefinition> d = zdr_parse(content);
    // A refusal is a proper outcome for arbitrary bytes. Up to here the input only has to be
    // parsed without a crash.
    if (!d)
        return 0;
    const std::optional<ButtonDefinition> again = zdr_parse(zdr_content(*d));
    if (!again) {
        fprintf(stderr, "a written definition does not open\n");
        abort();
    }
    requireSame(d->imageUp, again->imageUp, "Image Up");
    requireSame(d->imageDown, again->imageDown, "Image Down");
    // The type is a number, not stored text, so it is compared directly.
    if (d->linkType != again->linkType) {
        fprintf(stderr, "Link Type differs\n");
        abort();
    }
    requireSame(d->title, again->title, "Title");
    requireSame(d->alignment, again->alignment, "Alignment");
    requireSame(d->width, again->width, "Width");
    requireSame(d->height, again->height, "Height");
    requireSame(d->fontSize, again->fontSize, "Font Size");
    requireSame(d->listWidth, again->listWidth, "Max Size");
    requireSame(d->sound, again->sound, "Sound");
    // Every row read is non-empty, and a stored row reads back exactly, so none is lost.
    const qsizetype rows = d->rows.size();
    // The sizes have to agree before the loop below, which indexes both lists up to rows.
    if (again->rows.size() != rows) {
        fprintf(stderr, "%lld rows came back as %lld\n", qint64(rows), qint64(again->rows.size()));
        abort();
    }
    for (qsizetype i = 0; i < rows; ++i)
        requireSame(d->rows[i], again->rows[i], "a link row");
    return 0;
}

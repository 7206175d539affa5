// The import scan of HTML pages: any bytes, fed whole or in pieces, give the same addresses.
#include "definition/link_scan.h"

#include <QByteArrayView>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets the piece size; the rest is the page.
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArrayView page(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QStringList whole = scan_links(page);

    QStringList pieces;
    LinkScanner scanner([&pieces](const QString& url) { pieces << url; });
    for (qsizetype at = 0; at < page.size(); at += piece)
        scanner.feed(page.sliced(at, std::min(piece, page.size() - at)));
    scanner.finish();
    if (pieces != whole) {
        fprintf(stderr, "pieces of %lld give %lld addresses, the whole page %lld\n", qint64(piece),
                qint64(pieces.size()), qint64(whole.size()));
        abort();
    }
    for (const QString& url : whole)
        if (url.isEmpty() || url.contains(QLatin1Char('\n')) || url.contains(QLatin1Char('\r'))) {
            fprintf(stderr, "an address that no line can give\n");
            abort();
        }
    return 0;
}

/*
 * Imports the links of an HTML file into the Links page. The file is read in pieces of up to 1 MiB
 * and fed to a LinkScanner, whose callback gathers the URLs in `found`. They enter the list
 * together through appendRows, once reading has ended or failed.
 */
#include "definition/link_scan.h"
#include "windows/definition/links_page.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

void LinksPage::command6_Click()
{
    dialog_.prepare(QStringLiteral("HTML files (*.htm)|*.htm|All files (*.htm)|*.*"), 1, QStringLiteral("*.htm"));
    if (!dialog_.ShowOpen())
        return;
    const QString path = dialog_.FileName;

    QFile file(path);
    // A pipe or device could block the read or never end.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        MsgBox(platform_, QStringLiteral("The file \"%1\" cannot be opened: it is not a file.").arg(path));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(platform_, QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, file.errorString()));
        return;
    }
    QStringList found;
    LinkScanner scanner([&found](const QString& url) { found << url; });
    // The rows found so far are added, also when the read fails half way.
    auto addFound = [&] {
        appendRows(found);
        // appendRows keeps the earlier choice; an import that found links moves it to the first
        // row, and one that found none leaves it alone.
        if (!found.isEmpty())
            Combo4->setCurrentIndex(0);
    };
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0) {
            addFound();
            MsgBox(platform_,
                   QStringLiteral("The file \"%1\" could not be read to its end: %2.").arg(path, file.errorString()));
            return;
        }
        if (n == 0)
            break;
        // Only the first n bytes come from this read; what follows them in the buffer is not file
        // data.
        scanner.feed(QByteArrayView(buffer.constData(), n));
    }
    scanner.finish();
    addFound();
}

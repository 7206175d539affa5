#include "definition/link_scan.h"
#include "windows/definition/links_page.h"
#include "windows/shell/fmain.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

void fMain::command6_Click()
{
    CommonDialog1.prepare(QStringLiteral("HTML files (*.htm)|*.htm|All files (*.htm)|*.*"), 1, QStringLiteral("*.htm"));
    if (!CommonDialog1.ShowOpen())
        return;
    const QString path = CommonDialog1.FileName;

    QFile file(path);
    // A pipe or device could block the read or never end.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("The file \"%1\" cannot be opened: it is not a file.").arg(path));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, file.errorString()));
        return;
    }
    LinksPage& links = *linksPage;
    LinkScanner scanner([&links](const QString& url) {
        links.appendRow(url);
        links.Combo4->setCurrentIndex(0);
    });
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0) {
            // The rows found so far stay.
            MsgBox(QStringLiteral("The file \"%1\" could not be read to its end: %2.").arg(path, file.errorString()));
            return;
        }
        if (n == 0)
            break;
        scanner.feed(QByteArrayView(buffer.constData(), n));
    }
    scanner.finish();
}

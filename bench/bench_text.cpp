// Each figure is the median of a few runs, in milliseconds.
#include "bench_text.h"

#include "definition/link_scan.h"
#include "definition/zdr_file.h"
#include "values/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Odd, so that the middle element after sorting is the true median: index 2 of 5.
constexpr int kRuns = 5;

double median(const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void browserList()
{
    constexpr int kEntries = 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zandrelo.ini"));
    QByteArray content = "[General]\nShow Tooltips=Yes\n[File Location]\nDefault Browser=/usr/bin/b\n[Browsers]\n";
    for (int i = 1; i <= kEntries; ++i)
        content += QByteArray::number(i) + "=/usr/bin/browser-" + QByteArray::number(i) + '\n';
    QFile f(path);
    // Gives up without printing a line if the file cannot be opened or written in full, as timings
    // of a partial list would mislead.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return;
    // Closing flushes the content to disk before SettingsFile reads it by path.
    f.close();
    qsizetype loaded = 0;
    // Each run builds a new SettingsFile and loads it again. The count printed beside the time
    // shows whether all 100000 entries were found.
    const double ms = median([&] { loaded = SettingsFile(path).load().browsers.size(); });
    std::printf("rows=browser_list entries=%lld load_ms=%.1f\n", qint64(loaded), ms);
}

void import()
{
    constexpr int kLinks = 800000;
    QByteArray page;
    // Reserves more than the final 50 MiB so that appending does not keep moving the page.
    page.reserve(52 << 20);
    page += "<html><body>\r\n";
    for (int i = 0; i < kLinks; ++i)
        page += "<li><a href=\"http://example.org/p" + QByteArray::number(i) + ".htm\">Page</a></li>\r\n";
    // The links alone take about 47.9 million bytes; plain lines fill the page up to 52428800, so
    // the scan also covers text without links.
    while (page.size() < (50 << 20))
        page += "<p>Plain text of the page, with <b>tags</b> but no link.</p>\r\n";
    qsizetype found = 0;
    const double ms = median([&] { found = scan_links(page).size(); });
    std::printf("rows=import links=%lld bytes=%lld scan_ms=%.1f\n", qint64(found), qint64(page.size()), ms);
}

void zdrSave()
{
    constexpr int kRows = 800000;
    ButtonDefinition d;
    d.imageUp = QStringLiteral("up.jpg");
    d.imageDown = QStringLiteral("down.jpg");
    d.linkType = 1;
    d.title = QStringLiteral("Pick one");
    // The rows are built once, outside the timing, which covers only the zdr_content call.
    for (int n = 0; n < kRows; ++n)
        d.rows << QStringLiteral("http://example.org/section/page%1.htm").arg(n);
    qsizetype bytes = 0;
    const double ms = median([&] { bytes = zdr_content(d).size(); });
    std::printf("rows=zdr_save rows=%d bytes=%lld save_ms=%.1f\n", kRows, qint64(bytes), ms);
}

}  // namespace

void run_text_bench()
{
    browserList();
    import();
    zdrSave();
}

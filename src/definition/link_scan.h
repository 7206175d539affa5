// The scan of an HTML page for its links: one address a line, the first link of the line, taken only
// when the line also has text outside its tags.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

// Fed the page in pieces of any size; a CR, an LF or a CR LF ends a line. Linear in the page's size,
// and it keeps no more of a line than the address it is reading.
class LinkScanner {
public:
    using Found = std::function<void(const QString& url)>;
    explicit LinkScanner(Found found) : found_(std::move(found)) {}

    void feed(QByteArrayView bytes);
    void finish();  // ends the last line

private:
    void endLine();
    void take(char c);
    void track(char c);  // inside or outside a tag, and text outside

    enum class Url { Searching, Quote, Reading, Done };
    Found found_;
    Url url_ = Url::Searching;
    int matched_ = 0;  // characters of "<a href=" matched so far
    QByteArray address_;
    bool inTag_ = false;
    bool hasText_ = false;
    bool afterCr_ = false;
    bool lineOpen_ = false;
};

// The addresses a whole page yields, in line order.
QStringList scan_links(QByteArrayView page);

#include "definition/link_scan.h"

#include "base/text.h"

namespace {

constexpr char kLinkStart[] = "<a href=";
constexpr int kLinkStartLength = 8;

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

}  // namespace

void LinkScanner::feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c == '\n' && afterCr_) {
            afterCr_ = false;  // the LF of a CR LF
            continue;
        }
        afterCr_ = c == '\r';
        if (c == '\r' || c == '\n') {
            endLine();
            continue;
        }
        lineOpen_ = true;
        take(c);
    }
}

void LinkScanner::take(char c)
{
    switch (url_) {
    case Url::Searching:
        // '<' occurs only at the start of the pattern, so a mismatch restarts there.
        if (lower(c) == kLinkStart[matched_])
            ++matched_;
        else
            matched_ = c == '<' ? 1 : 0;
        if (matched_ == kLinkStartLength)
            url_ = Url::Quote;
        break;
    case Url::Quote:  // taken to be the opening quote, whatever it is
        url_ = Url::Reading;
        break;
    case Url::Reading:
        if (c == '"')
            url_ = Url::Done;
        else
            address_ += c;
        break;
    case Url::Done:
        break;
    }

    if (c == '<')
        inTag_ = true;
    else if (c == '>')
        inTag_ = false;
    else if (!inTag_)
        hasText_ = true;
}

void LinkScanner::endLine()
{
    if (url_ == Url::Done && hasText_ && !address_.isEmpty())
        found_(decode_text(address_));
    url_ = Url::Searching;
    matched_ = 0;
    address_.clear();
    inTag_ = false;
    hasText_ = false;
    lineOpen_ = false;
}

void LinkScanner::finish()
{
    if (lineOpen_)
        endLine();
    afterCr_ = false;
}

QStringList scan_links(QByteArrayView page)
{
    QStringList urls;
    LinkScanner scanner([&urls](const QString& url) { urls << url; });
    scanner.feed(page);
    scanner.finish();
    return urls;
}

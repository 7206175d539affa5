#include "definition/link_scan.h"

#include "base/text.h"

namespace {

constexpr char kLinkStart[] = "<a href=";
constexpr int kLinkStartLength = 8;

// The characters that change the scan's state outside an address.
constexpr bool isMark(char c)
{
    return c == '<' || c == '>' || c == '\r' || c == '\n';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

}  // namespace

void LinkScanner::feed(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char c = *p;
        if (c == '\n' && afterCr_) {
            afterCr_ = false;  // the LF of a CR LF
            ++p;
            continue;
        }
        afterCr_ = c == '\r';
        if (c == '\r' || c == '\n') {
            endLine();
            ++p;
            continue;
        }
        lineOpen_ = true;
        // Between a tag's ends and links, a run of plain characters only tells whether the line has
        // text: it is passed over in one go, which keeps a page of many megabytes quick.
        if ((url_ == Url::Searching && matched_ == 0) || url_ == Url::Done) {
            const char* q = p;
            while (q < end && !isMark(*q))
                ++q;
            if (q > p) {
                if (!inTag_)
                    hasText_ = true;
                p = q;
                continue;
            }
        }
        // An address is taken up to its closing quote in one piece.
        if (url_ == Url::Reading && c != '"') {
            const char* q = p;
            while (q < end && *q != '"' && *q != '\r' && *q != '\n')
                ++q;
            address_.append(p, q - p);
            for (; p < q; ++p)
                track(*p);
            continue;
        }
        take(c);
        ++p;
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

    track(c);
}

void LinkScanner::track(char c)
{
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

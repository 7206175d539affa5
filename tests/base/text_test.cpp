/*
 * Checks that decode_text reads bytes as UTF-8 when the whole input is valid UTF-8 and otherwise
 * gives each byte its Windows-1252 character. One test uses chosen borderline inputs, the other
 * compares all 256 byte values with Qt's decoder.
 */
#include "base/text.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

TEST(DecodeText, Utf8WhereValidElseWindows1252)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The cut, overlong and surrogate rows break UTF-8's rules, so every byte must become one
    // character: ED A0 80 gives U+00ED, U+00A0 and U+20AC.
    const Case cases[] = {
        {"ascii", "plain.htm", QStringLiteral("plain.htm")},
        {"utf-8",
         "gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80",
         QStringLiteral("gr\u00f6\u00dfe \u20ac \U0001F600")},
        {"byte-order mark kept", "\xEF\xBB\xBFx", QStringLiteral("\ufeffx")},
        {"latin-1", "caf\xE9.htm", QStringLiteral("caf\u00e9.htm")},
        {"cut sequence at the end", "ok\xC3", QStringLiteral("ok\u00c3")},
        {"overlong", "\xC0\xAF", QStringLiteral("\u00c0\u00af")},
        {"encoded surrogate", "\xED\xA0\x80", QStringLiteral("\u00ed\u00a0\u20ac")},
        {"nul", QByteArray("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_text(c.bytes), c.text) << c.name;
}

TEST(DecodeText, EveryByteOf1252KeepsItsCharacter)
{
    // The system's code page tables (ICU), where Qt has them, are the reference.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        GTEST_SKIP() << "no Windows-1252 table in this Qt";
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString want = reference(all);
    // Byte 80 follows 7F with no lead byte before it, so the array is not UTF-8 and even its ASCII
    // half takes the Windows-1252 path.
    const QString text = decode_text(all);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(text[b].unicode(), want[b].unicode()) << "byte " << b;
}

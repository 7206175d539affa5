// What a value becomes once written to an INI file and read again: line breaks turn to blanks, and
// blanks at its ends go.
#pragma once

#include <QString>

inline QString stored_value(QString v)
{
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype b = 0, e = v.size();
    while (b < e && (v[b] == QLatin1Char(' ') || v[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (v[e - 1] == QLatin1Char(' ') || v[e - 1] == QLatin1Char('\t')))
        --e;
    return v.sliced(b, e - b);
}

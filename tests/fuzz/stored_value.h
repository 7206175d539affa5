// What a value becomes once written to an INI file and read again: line breaks turn to blanks;
// everything else comes back exactly.
#pragma once

#include <QString>

inline QString stored_value(QString v)
{
    return v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

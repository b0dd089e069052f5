#pragma once

#include <ostream>

#include "core/TNDatumCas.h"

// Found by argument lookup, so failed comparisons show the date instead of raw bytes.
inline void PrintTo(const TNDatumCas& d, std::ostream* os) {
    *os << d.day << '.' << d.month << '.' << d.year << ' ' << d.hour << ':' << d.minute << ':' << d.second << '.'
        << d.millisecond;
}

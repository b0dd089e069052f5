/*
 * Formats dates, amounts and ratings through one printf-style helper with a fixed buffer.
 */
#include "mainwindow/ListTexts.h"

#include <cstdio>

namespace {

template <class... Args>
TNString format(const char* pattern, Args... args) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, args...);
    // The length is what the whole text needs, so a pattern must never produce more than 63
    // characters.
    return TNString(std::string_view(buffer, length < 0 ? 0 : static_cast<size_t>(length)));
}

}  // namespace

TNString listDate(const TNDatumCas& d) { return format("%02u.%02u.%04u", d.day, d.month, d.year); }

TNString listStamp(const TNDatumCas& d) {
    return format("%02u.%02u.%04u %02u:%02u", d.day, d.month, d.year, d.hour, d.minute);
}

TNString shortDate(const TNDatumCas& d) { return format("%u.%u.%04u", d.day, d.month, d.year); }

TNString moneyText(int32_t hellers) {
    // Amounts are never negative in the files; a negative one still reads as one.
    const int64_t value = hellers;
    // Negating in 64 bits keeps even the lowest int32_t in range. The sign is written separately
    // because -50 has 0 whole crowns and must read "-0,50 Kč".
    const int64_t magnitude = value < 0 ? -value : value;
    return format("%s%lld,%02lld K\xE8", value < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
}

TNString yearText(const TNDatumCas& d) { return d.year == 0 ? TNString() : format("%04u", d.year); }

TNString ratingText(int32_t percent) { return format("%d %%", percent); }

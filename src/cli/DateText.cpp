/*
 * Formats dates and stamps with zero-padded parts, so 5 March 2009 gives "2009-03-05" and the
 * texts sort in order of time.
 */
#include "cli/DateText.h"

#include <cstdio>

namespace {

template <class... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace

std::string isoDate(const TNDatumCas& d) { return format("%04u-%02u-%02u", d.year, d.month, d.day); }

std::string isoStamp(const TNDatumCas& d) {
    return format("%04u-%02u-%02u %02u:%02u:%02u", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

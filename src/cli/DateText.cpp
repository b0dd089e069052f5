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

std::string listDate(const TNDatumCas& d) { return format("%02u.%02u.%04u", d.day, d.month, d.year); }

std::string listStamp(const TNDatumCas& d) {
    return format("%02u.%02u.%04u %02u:%02u", d.day, d.month, d.year, d.hour, d.minute);
}

std::string shortDate(const TNDatumCas& d) { return format("%u.%u.%04u", d.day, d.month, d.year); }

std::string moneyText(int32_t hellers) {
    const int64_t value = hellers;
    const int64_t magnitude = value < 0 ? -value : value;
    return format("%s%lld,%02lld K\xc4\x8d", value < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
}

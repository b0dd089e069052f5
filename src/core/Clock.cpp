/*
 * Splits one reading of the system clock into local calendar fields, UTC seconds and milliseconds,
 * so every field of the result describes the same instant.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

LocalTime SystemClock::now() const {
    using namespace std::chrono;
    const auto tp = system_clock::now();
    const auto ms = duration_cast<milliseconds>(tp.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &secs);
#else
    localtime_r(&secs, &tm);
#endif
    LocalTime t;
    // The C library counts years from 1900 and months from 0.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = static_cast<int>(ms % 1000);
    t.unixSeconds = static_cast<int64_t>(secs);
    return t;
}

#pragma once

#include <cstdint>

struct LocalTime;

// Date and time of the data files. A year of 0 is legal in storage: some fields use it for "no date".
struct TNDatumCas {
    uint16_t day = 1, month = 1, year = 1980;
    uint16_t hour = 12, minute = 0, second = 0, millisecond = 0;

    void reset() { *this = TNDatumCas{}; }
    // Out-of-range parts fall back to the defaults: year 1980, month 1, day 1.
    void validateDate();
    // Hour above 23 becomes 12, minute or second of 60 or more becomes 0.
    void validateTime();

    void setDate(const LocalTime& t);
    void setTime(const LocalTime& t);
    void setDateTime(const LocalTime& t) {
        setDate(t);
        setTime(t);
    }

    // Level-wise comparison year..second: ±1 year, ±2 month, ±3 day, ±4 hour, ±5 minute, ±6 second.
    // Milliseconds are ignored; callers use the sign.
    static int compare(const TNDatumCas& a, const TNDatumCas& b);

    friend bool operator==(const TNDatumCas&, const TNDatumCas&) = default;
};

int daysInMonth(int month, int year);

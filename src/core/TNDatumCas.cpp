/*
 * Brings clock readings into valid ranges and orders two moments. The setters narrow the clock's
 * fields to 16 bits and then validate them.
 */
#include "core/TNDatumCas.h"

#include "core/Clock.h"

// A month outside 1 to 12 gives 31 and never reaches the table. 1900 is not a leap year, 2000 is.
int daysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return (month == 2 && leap) ? 29 : kDays[month - 1];
}

// The day comes last because its limit depends on the repaired month and year: 29 February 2023
// becomes 1 February 2023.
void TNDatumCas::validateDate() {
    if (year == 0 || year > 9999) year = 1980;
    if (month == 0 || month > 12) month = 1;
    if (day == 0 || day > daysInMonth(month, year)) day = 1;
}

void TNDatumCas::validateTime() {
    if (hour > 23) hour = 12;
    if (minute >= 60) minute = 0;
    if (second >= 60) second = 0;
}

void TNDatumCas::setDate(const LocalTime& t) {
    day = static_cast<uint16_t>(t.day);
    month = static_cast<uint16_t>(t.month);
    year = static_cast<uint16_t>(t.year);
    validateDate();
}

void TNDatumCas::setTime(const LocalTime& t) {
    hour = static_cast<uint16_t>(t.hour);
    minute = static_cast<uint16_t>(t.minute);
    second = static_cast<uint16_t>(t.second);
    millisecond = static_cast<uint16_t>(t.millisecond);
    validateTime();
}

// The first differing level decides: March against May of one year gives -2. Unlike operator==,
// this gives 0 for moments differing only in milliseconds.
int TNDatumCas::compare(const TNDatumCas& a, const TNDatumCas& b) {
    const uint16_t TNDatumCas::*levels[] = {&TNDatumCas::year, &TNDatumCas::month,  &TNDatumCas::day,
                                            &TNDatumCas::hour, &TNDatumCas::minute, &TNDatumCas::second};
    for (int k = 0; k < 6; ++k) {
        const uint16_t x = a.*levels[k], y = b.*levels[k];
        if (x != y) return x > y ? k + 1 : -(k + 1);
    }
    return 0;
}

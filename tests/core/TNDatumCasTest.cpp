/*
 * Checks that an invalid date and time is mended part by part, and that two of them are ranked by
 * the highest part that differs. Table rows pass through at(), which builds values unvalidated, so
 * a row may hold day 31 of February. The validation test mends a copy of the given value and
 * compares it whole with the expected one. The comparison test ranks each row against one shared
 * base value in both directions. Two plain tests cover the default value and a value taken from a
 * clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Clock.h"
#include "core/TNDatumCas.h"
#include "support/CaseName.h"
#include "support/TNDatumCasPrinter.h"

namespace {

// Builds a value from its parts just as given, without validating it. The time defaults to noon,
// the hour that validation falls back to, so date rows need to name only the date.
TNDatumCas at(uint16_t day, uint16_t month, uint16_t year, uint16_t hour = 12, uint16_t minute = 0, uint16_t second = 0,
              uint16_t millisecond = 0) {
    return TNDatumCas{day, month, year, hour, minute, second, millisecond};
}

struct ValidateCase {
    const char* name;
    TNDatumCas given, expected;
};

class TNDatumCasValidate : public testing::TestWithParam<ValidateCase> {};

// Each bad part falls back alone: day and month to 1, year to 1980, hour to 12, minute and second
// to 0. The month is settled before the day is judged, so 31.13.2009 becomes 31.1.2009 and keeps
// its day. Milliseconds pass through, as the 999 in TimeOverflow shows.
TEST_P(TNDatumCasValidate, FallsBackPartByPart) {
    TNDatumCas d = GetParam().given;
    d.validateDate();
    d.validateTime();
    EXPECT_EQ(d, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TNDatumCasValidate,
    testing::Values(ValidateCase{"Feb31", at(31, 2, 2008), at(1, 2, 2008)},
                    ValidateCase{"LeapDay", at(29, 2, 2008), at(29, 2, 2008)},
                    ValidateCase{"LeapDayOf2000", at(29, 2, 2000), at(29, 2, 2000)},
                    ValidateCase{"NoLeapDayIn2100", at(29, 2, 2100), at(1, 2, 2100)},
                    ValidateCase{"NoLeapDayIn2009", at(29, 2, 2009), at(1, 2, 2009)},
                    ValidateCase{"April31", at(31, 4, 2009), at(1, 4, 2009)},
                    ValidateCase{"Dec31", at(31, 12, 2009), at(31, 12, 2009)},
                    ValidateCase{"Day0", at(0, 5, 2009), at(1, 5, 2009)},
                    ValidateCase{"Year0", at(15, 6, 0), at(15, 6, 1980)},
                    // The year is mended first, so the leap day of year 0 is judged in 1980.
                    ValidateCase{"LeapDayOfYear0", at(29, 2, 0), at(29, 2, 1980)},
                    ValidateCase{"Year9999", at(1, 1, 9999), at(1, 1, 9999)},
                    ValidateCase{"Year10000", at(1, 1, 10000), at(1, 1, 1980)},
                    ValidateCase{"Month13", at(31, 13, 2009), at(31, 1, 2009)},
                    ValidateCase{"Month0", at(10, 0, 2009), at(10, 1, 2009)},
                    ValidateCase{"TimeOverflow", at(1, 1, 2009, 24, 61, 61, 999), at(1, 1, 2009, 12, 0, 0, 999)},
                    ValidateCase{"MinuteAndSecond60", at(1, 1, 2009, 23, 60, 60), at(1, 1, 2009, 23, 0, 0)},
                    ValidateCase{"LastMoment", at(1, 1, 2009, 23, 59, 59), at(1, 1, 2009, 23, 59, 59)}),
    CaseName());

TEST(TNDatumCas, NewValueIsNoonOfFirstJanuary1980) { EXPECT_EQ(TNDatumCas{}, at(1, 1, 1980, 12, 0, 0, 0)); }

// 30.2.2008 25:30:05.250 has two bad parts, the day and the hour. They become 1 and 12 while the
// rest stays, and setDateTime gets there without a separate validate call.
TEST(TNDatumCas, TakenFromTheClockIsValidated) {
    LocalTime t;
    t.year = 2008, t.month = 2, t.day = 30, t.hour = 25, t.minute = 30, t.second = 5, t.millisecond = 250;
    const FixedClock clock(t);
    TNDatumCas d;
    d.setDateTime(clock.now());
    EXPECT_EQ(d, at(1, 2, 2008, 12, 30, 5, 250));
}

struct CompareCase {
    const char* name;
    TNDatumCas other;
    // The size names the first level that differs, from 1 for the year to 6 for the second, and 0
    // means equal. The sign is positive when the base is the later one. OneMinuteEarlier gives 4
    // and not 5, because going from 10:00 to 9:59 already changes the hour.
    int expected;  // compare(base, other)
};

// The 500 milliseconds matter: they are the only difference from the MillisecondsIgnored row,
// which must still compare as equal.
const TNDatumCas kBase = at(5, 3, 2009, 10, 0, 0, 500);

class TNDatumCasCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(TNDatumCasCompare, FirstDifferingLevelDecides) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(TNDatumCas::compare(kBase, c.other), c.expected);
    // Swapping the arguments must flip the sign and keep the level, so each row also tests the
    // opposite direction.
    EXPECT_EQ(TNDatumCas::compare(c.other, kBase), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TNDatumCasCompare,
                         testing::Values(CompareCase{"Equal", kBase, 0},
                                         CompareCase{"MillisecondsIgnored", at(5, 3, 2009, 10, 0, 0, 0), 0},
                                         CompareCase{"OneMinuteEarlier", at(5, 3, 2009, 9, 59, 0), 4},
                                         CompareCase{"YearLater", at(5, 3, 2010, 10, 0, 0), -1},
                                         CompareCase{"YearEarlier", at(5, 3, 2008, 10, 0, 0), 1},
                                         CompareCase{"MonthLater", at(5, 4, 2009, 10, 0, 0), -2},
                                         CompareCase{"MonthEarlier", at(5, 2, 2009, 10, 0, 0), 2},
                                         CompareCase{"DayLater", at(6, 3, 2009, 10, 0, 0), -3},
                                         CompareCase{"DayEarlier", at(4, 3, 2009, 10, 0, 0), 3},
                                         CompareCase{"HourLater", at(5, 3, 2009, 11, 0, 0), -4},
                                         CompareCase{"MinuteLater", at(5, 3, 2009, 10, 1, 0), -5},
                                         CompareCase{"SecondLater", at(5, 3, 2009, 10, 0, 1), -6},
                                         // A higher level outweighs every lower one.
                                         CompareCase{"EarlierYearLaterRest", at(31, 12, 2008, 23, 59, 59), 1},
                                         CompareCase{"LaterYearEarlierRest", at(1, 1, 2010, 0, 0, 0), -1}),
                         CaseName());

}  // namespace

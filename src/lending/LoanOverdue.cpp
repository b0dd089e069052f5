/*
 * Counts how many whole days an unreturned loan is past its due date, and words the result for
 * display. Both dates become serial day numbers, so lateness is a plain subtraction across months
 * and leap years.
 */
#include "lending/LoanOverdue.h"

#include <string>

#include "core/Cp1250.h"
#include "core/CzechPlural.h"

namespace {

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
int64_t dayNumber(const TNDatumCas& d) {
    const int64_t month = d.month, day = d.day;
    const int64_t year = d.year - (month <= 2 ? 1 : 0);
    const int64_t era = year / 400;
    const int64_t yearOfEra = year - era * 400;
    // The year starts in March, so a leap day falls at its end: 1 March gives 0, 15 January gives
    // 306 + 14 = 320.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

}  // namespace

int32_t overdueDays(const TNMediaPujcka& loan, const TNDatumCas& today) {
    if (loan.returned) return 0;
    TNDatumCas due = loan.due;
    // Validation works on a copy; the loan keeps its stored due date.
    due.validateDate();
    const int64_t late = dayNumber(today) - dayNumber(due);
    return late > 0 ? static_cast<int32_t>(late) : 0;
}

int32_t overdueDays(const TNMediaPujcka& loan, const Clock& clock) {
    TNDatumCas today;
    today.setDate(clock.now());
    return overdueDays(loan, today);
}

int32_t overdueLoanCount(const TNMediaPujcky& loans, const Clock& clock) {
    // Today is read once, so a count running over midnight judges each loan by the same day.
    TNDatumCas today;
    today.setDate(clock.now());
    int32_t count = 0;
    for (const TNMediaPujcka& loan : loans.loans()) count += overdueDays(loan, today) > 0 ? 1 : 0;
    return count;
}

TNString overdueSuffix(int32_t days) { return TNString(" +" + std::to_string(days) + " d."); }

TNString overdueLoansText(int32_t count) { return cz("Po termínu vrácení: " + countedNoun(count, nouns::kPujcka)); }

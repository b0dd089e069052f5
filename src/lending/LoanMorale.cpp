#include "lending/LoanMorale.h"

#include <tuple>

#include "core/Cp1250.h"

namespace {
// Days only: a time part that a file happens to carry must not turn a same-day return late.
bool earlierDay(const TNDatumCas& a, const TNDatumCas& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}
}  // namespace

std::optional<LoanMorale> lendingMorale(const TNMediaPujcka& loan) {
    if (!loan.returned) return std::nullopt;
    return earlierDay(loan.due, loan.returnedOn) ? LoanMorale::Bad : LoanMorale::Good;
}

TNString moraleText(LoanMorale morale) { return morale == LoanMorale::Bad ? cz("ŠPATNÁ, vráceno pozdě") : cz("DOBRÁ"); }

/*
 * Holds the loans in a vector and numbers them from a counter, which add() moves forward, reset()
 * sets back to 1 and clearLoans() leaves alone. Adding, saving, resizing, removing and clearing
 * mark the view stale, because its rows refer to loans by index. Edits go through workingLoan and
 * reach the list in saveWorkingLoan().
 */
#include "lending/TNMediaPujcky.h"

#include <limits>
#include <new>
#include <stdexcept>

#include "catalogue/LoansOverviewColumns.h"
#include "core/RemoveMarked.h"

TNMediaPujcky::TNMediaPujcky() { reset(); }

bool TNMediaPujcky::reset() {
    viewsStale = false;
    version = kBlockVersion;
    loans_.clear();
    workingLoan = TNMediaPujcka{};
    nextId_ = 1;
    spareColumns = TNSloupce{};
    currentView = 0;
    view = TNFiltr{};
    return defaultOverviewColumns();
}

bool TNMediaPujcky::clearLoans() {
    loans_.clear();
    spareColumns.clear();
    markViewsStale();
    return defaultOverviewColumns();
}

bool TNMediaPujcky::resize(int32_t count) {
    if (count < 0) return false;
    try {
        loans_.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    markViewsStale();
    return true;
}

int32_t TNMediaPujcky::add() {
    // The largest id is never given out, as counting past it would overflow.
    if (nextId_ == std::numeric_limits<int32_t>::max()) return -1;
    try {
        loans_.emplace_back();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The counter moves only once the loan exists, so a failed allocation uses up no id.
    loans_.back().id = nextId_++;
    markViewsStale();
    return count() - 1;
}

int32_t TNMediaPujcky::saveWorkingLoan(int32_t index) {
    const bool isNew = index < 0 || index >= count();
    if (isNew) index = add();
    if (index < 0) return -1;
    if (!(*this)[index].copyFrom(workingLoan, false)) {
        // Takes the empty loan off again. Its id stays used: if 7 was given here, the next loan
        // gets 8.
        if (isNew) loans_.pop_back();
        return -1;
    }
    markViewsStale();
    return index;
}

int32_t TNMediaPujcky::findById(int32_t id) const {
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].id == id) return i;
    return -1;
}

int32_t TNMediaPujcky::activeLoanOf(int32_t recordId, const RecordLoanId& recordLoanId) const {
    const std::optional<int32_t> loanId = recordLoanId(recordId);
    // A negative IDPujcky means the record has no loan; it must not match a damaged loan's id.
    if (!loanId || *loanId < 0) return -1;
    return findById(*loanId);
}

void TNMediaPujcky::removeMarked() {
    ::removeMarked(loans_, [](const TNMediaPujcka& loan) { return loan.removalMark; });
    markViewsStale();
}

bool TNMediaPujcky::defaultOverviewColumns() { return buildLoansOverviewColumns(overviewColumns); }

void TNMediaPujcky::markViewsStale() {
    viewsStale = true;
    view.needsRebuild = true;
}

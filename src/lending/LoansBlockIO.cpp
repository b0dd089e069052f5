/*
 * Reads and writes the loan list as one block: version, loan count, next id, overview columns from
 * version 2 on, then the loans one after another. Reading gathers everything in locals and touches
 * the list's members only after the last loan has been read. Writing looks for a loan it cannot
 * store before the first byte goes out.
 */
#include <algorithm>
#include <limits>
#include <new>

#include "catalogue/LoansOverviewColumns.h"
#include "lending/LoanLimits.h"
#include "lending/LoanRecordIO.h"
#include "lending/TNMediaPujcky.h"

namespace {
constexpr uint32_t kMaxLoans = std::numeric_limits<int32_t>::max();

// A damaged block may claim a next id that existing loans already use; ids must never repeat.
int32_t nextIdAbove(int32_t stored, const std::vector<TNMediaPujcka>& loans) {
    // Counted in 64 bits, because adding 1 to the largest 32-bit id would overflow; the result is
    // capped again below. A stored 5 with loans 3 and 9 gives 10, a stored 0 with no loans gives
    // 1.
    int64_t next = std::max(stored, 1);
    for (const TNMediaPujcka& loan : loans) next = std::max<int64_t>(next, int64_t{loan.id} + 1);
    return static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}
}  // namespace

bool TNMediaPujcky::readBlock(FieldReader& r) {
    const uint16_t blockVersion = r.u2();
    if (!r.ok() || !isKnownLoanRecordVersion(blockVersion)) {
        r.fail();
        return false;
    }
    const uint32_t loanCount = r.u4();
    const int32_t storedNextId = r.i4();
    TNSloupce columns;
    if (blockVersion >= 2 && !columns.read(r)) return false;
    // Older blocks carry no columns, or a set of an older overview: they get today's defaults.
    if (blockVersion < kBlockVersion) {
        // Version 2 columns were still read above, to bring the reader to the first loan.
        columns = TNSloupce{};
        if (!buildLoansOverviewColumns(columns)) {
            r.fail();
            return false;
        }
    }
    // The count is checked before any memory is requested for it.
    if (!r.countFits(loanCount, loanRecordMinBytes(blockVersion), kMaxLoans)) return false;

    std::vector<TNMediaPujcka> read;
    try {
        read.resize(loanCount);
    } catch (const std::bad_alloc&) {
        r.fail();
        return false;
    }
    for (TNMediaPujcka& loan : read)
        if (!readLoan(r, loan, blockVersion)) return false;

    loans_ = std::move(read);
    nextId_ = nextIdAbove(storedNextId, loans_);
    overviewColumns = std::move(columns);
    version = blockVersion;
    markViewsStale();
    return true;
}

int32_t TNMediaPujcky::firstUnstorableLoan() const {
    const auto it = std::find_if(loans_.begin(), loans_.end(),
                                 [](const TNMediaPujcka& loan) { return firstUnstorableField(loan).has_value(); });
    return it == loans_.end() ? -1 : static_cast<int32_t>(it - loans_.begin());
}

bool TNMediaPujcky::writeBlock(FieldWriter& w) {
    if (firstUnstorableLoan() >= 0) return false;
    w.u2(kBlockVersion);
    w.u4(static_cast<uint32_t>(count()));
    w.i4(nextId_);
    overviewColumns.write(w);
    for (const TNMediaPujcka& loan : loans_)
        if (!writeLoan(w, loan)) return false;
    if (!w.ok()) return false;
    version = kBlockVersion;
    return true;
}

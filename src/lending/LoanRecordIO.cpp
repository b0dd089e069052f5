/*
 * Reads loan records of the known versions and writes the newest one. Writing follows the field
 * table while reading spells out its sequence by hand, so a change to the table's order or widths
 * must be repeated in readLoan.
 */
#include "lending/LoanRecordIO.h"

#include "lending/LoanFields.h"
#include "lending/LoanLimits.h"

namespace {
constexpr uint32_t kStampBytes = 7;
// id, kind, four stamps, fee, paid, the borrower's length prefixes.
constexpr uint32_t kCommonMinBytes = 4 + 2 + 4 * kStampBytes + 2 + 2 + 2 + 11;
}  // namespace

bool isKnownLoanRecordVersion(uint16_t version) { return version >= 1 && version <= kLoanRecordVersion; }

// The common part is 51 bytes, giving 56 for version 1, 55 for version 2 and 56 for version 3.
uint32_t loanRecordMinBytes(uint16_t version) {
    if (version == 1) return kCommonMinBytes + 2 + 2 + 1;  // name and original name are Text16
    return kCommonMinBytes + 4 + (version >= 3 ? 1 : 0);   // four Text8, the returned flag
}

bool readLoan(FieldReader& r, TNMediaPujcka& loan, uint16_t version) {
    if (!isKnownLoanRecordVersion(version)) {
        r.fail();
        return false;
    }
    // Filled apart from the caller's loan, which therefore stays untouched when the input ends
    // early or is damaged; fields the version lacks keep their defaults.
    TNMediaPujcka read;
    read.id = r.i4();
    read.kind = r.u2();
    const TextWidth nameWidth = version == 1 ? TextWidth::Text16 : TextWidth::Text8;
    if (version >= 2) r.text8(read.code);
    r.text(read.name, nameWidth);
    r.text(read.originalName, nameWidth);
    r.text8(read.artist);
    r.stamp7(read.releaseDate);
    r.stamp7(read.lentOn);
    r.stamp7(read.due);
    if (version >= 3) read.returned = r.boolean();
    r.stamp7(read.returnedOn);
    read.fee = r.u2();
    read.paid = r.u2();
    for (const auto& t : kBorrowerTexts) r.text(read.borrower.*t.member, t.width);
    if (!r.ok()) return false;
    loan = std::move(read);
    return true;
}

bool writeLoan(FieldWriter& w, const TNMediaPujcka& loan) {
    // Checked before the first write, so a refused loan leaves no partial record behind.
    if (firstUnstorableField(loan)) return false;
    fields::write(loan_fields::kLoan, w, loan);
    for (const auto& t : kBorrowerTexts) w.text(loan.borrower.*t.member, t.width);
    return w.ok();
}

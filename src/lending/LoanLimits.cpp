/*
 * Finds the first loan value too large for its stored field, checking in record order: kind, the
 * loan's own texts, the two amounts, then the borrower's texts with the widths from their table.
 */
#include "lending/LoanLimits.h"

#include <utility>

bool textFits(const TNString& text, TextWidth width) {
    const int bits = static_cast<int>(width);
    // The width counts the bits of the length prefix: at 8, length 255 passes and 256 fails.
    // Testing for 32 first keeps the shift within int64_t.
    return bits >= 32 || static_cast<int64_t>(text.length()) < (int64_t{1} << bits);
}

std::optional<LoanField> firstUnstorableField(const TNMediaPujcka& loan) {
    if (loan.kind < 0 || loan.kind > 0xFFFF) return LoanField::Kind;
    const std::pair<LoanField, const TNString*> headTexts[] = {{LoanField::Code, &loan.code},
                                                               {LoanField::Name, &loan.name},
                                                               {LoanField::OriginalName, &loan.originalName},
                                                               {LoanField::Artist, &loan.artist}};
    for (const auto& [field, text] : headTexts)
        if (!textFits(*text, TextWidth::Text8)) return field;
    if (!moneyFits(loan.fee)) return LoanField::Fee;
    if (!moneyFits(loan.paid)) return LoanField::Paid;
    for (const auto& t : kBorrowerTexts)
        if (!textFits(loan.borrower.*t.member, t.width)) return t.field;
    return std::nullopt;
}

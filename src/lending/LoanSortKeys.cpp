/*
 * Turns an overview column into a comparison of two loans by that column's value. A small lambda
 * picks the value, and one of three templates wraps it as a number, date or text comparison that
 * is negative, zero or positive.
 */
#include "lending/LoanSortKeys.h"

namespace {
template <class Key>
LoanCompare byNumber(Key key) {
    return [key](const TNMediaPujcka& a, const TNMediaPujcka& b) {
        const int32_t x = key(a), y = key(b);
        // Gives -1, 0 or 1 without subtracting the keys, which could overflow for values far
        // apart.
        return (x > y) - (x < y);
    };
}

template <class Key>
LoanCompare byDate(Key key) {
    return [key](const TNMediaPujcka& a, const TNMediaPujcka& b) { return TNDatumCas::compare(key(a), key(b)); };
}

template <class Key>
LoanCompare byText(Key key, const CharacterOrder& order) {
    // The key is copied but the character order is held by reference, so it must outlive the
    // returned comparison.
    return [key, &order](const TNMediaPujcka& a, const TNMediaPujcka& b) {
        return order.compare(key(a).view(), key(b).view());
    };
}
}  // namespace

std::optional<LoanCompare> loanKeyCompare(ColumnKind column, const CharacterOrder& order) {
    using L = const TNMediaPujcka&;
    switch (column) {
        case ColumnKind::Typ:
            return byNumber([](L l) { return l.kind; });
        case ColumnKind::Nazev:
        case ColumnKind::Nazev2:
            // The explicit reference return type avoids copying the text at each comparison and
            // keeps the view on the loan's own string.
            return byText([](L l) -> const TNString& { return l.name; }, order);
        case ColumnKind::PujcenoDne:
            return byDate([](L l) -> const TNDatumCas& { return l.lentOn; });
        case ColumnKind::MaVratitDne:
            return byDate([](L l) -> const TNDatumCas& { return l.due; });
        case ColumnKind::VracenoDne:
            return byDate([](L l) -> const TNDatumCas& { return l.returnedOn; });
        case ColumnKind::CenaPujcky:
            return byNumber([](L l) { return l.fee; });
        case ColumnKind::CeleJmeno:
            return byText([](L l) -> const TNString& { return l.borrower.fullName; }, order);
        case ColumnKind::CisloPrukazu:
            return byText([](L l) -> const TNString& { return l.borrower.idCard; }, order);
        default:
            // Columns without a loan key yield nothing, which the caller must check before
            // comparing.
            return std::nullopt;
    }
}

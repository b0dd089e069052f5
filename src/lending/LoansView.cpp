/*
 * Turns the loan list into the overview's rows, first filtering, then sorting, and leads from a
 * row back to its loan. Rows refer to loans by index, so they hold only while the list stays the
 * same; view.needsRebuild says when they no longer do, and loanOfRow() answers null until
 * rebuildView() has succeeded.
 */
#include "lending/LoanSortKeys.h"
#include "lending/TNMediaPujcky.h"

namespace {
bool passesLoanFilter(const TNMediaPujcka& loan, int32_t filter) {
    if (filter == 1) return !loan.returned;
    if (filter == 2) return loan.returned;
    return true;
}
}  // namespace

bool TNMediaPujcky::rebuildView(Platform& platform, const CharacterOrder& order) {
    if (!view.needsRebuild) return true;
    const int32_t filter = view.loanFilter;
    const bool built = view.rebuildRows(
        count(), [&](int32_t i) { return passesLoanFilter((*this)[i], filter); },
        [&](int32_t i) { return (*this)[i].id; });
    if (!built) {
        platform.showError(rowsNotBuiltMessage());
        // The flag is still set here, so the next call tries again.
        return false;
    }
    sortView(order);
    view.needsRebuild = false;
    return true;
}

void TNMediaPujcky::sortView(const CharacterOrder& order) {
    const int32_t sortIndex = overviewColumns.sortColumn();
    if (sortIndex < 0) return;
    TNSloupec& column = overviewColumns[sortIndex];
    if (!column.sortedBy) {
        // No column was chosen: the overview is sorted by name, ascending, and shows it.
        column.sortedBy = true;
        column.ascending = true;
    }
    const std::optional<ColumnKind> kind = column.kind();
    if (!kind) return;
    const std::optional<LoanCompare> compare = loanKeyCompare(*kind, order);
    if (!compare) return;
    view.sortRows(
        [&](const TNJedenFiltr& a, const TNJedenFiltr& b) { return (*compare)((*this)[a.index], (*this)[b.index]); },
        column.ascending);
}

const TNMediaPujcka* TNMediaPujcky::loanOfRow(int32_t row) const {
    if (view.needsRebuild || !view.validRow(row)) return nullptr;
    const TNJedenFiltr& r = view.rows[static_cast<size_t>(row)];
    // The index alone is not enough: if another loan now stands at that index, its id differs from
    // the row's.
    if (r.index < 0 || r.index >= count() || (*this)[r.index].id != r.id) return nullptr;
    return &(*this)[r.index];
}

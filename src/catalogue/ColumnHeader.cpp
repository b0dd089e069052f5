/*
 * Converts between the full column set and the header's sections, which stand for visible columns
 * only, so the two numberings drift apart as soon as a column is hidden. The set holds the state:
 * headerSections derives the header from it, and clickSection and takeWidths write the user's
 * changes back.
 */
#include "catalogue/ColumnHeader.h"

#include <string>

namespace {
TNString sectionText(const TNSloupec& column) {
    if (!column.sortable || !column.sortedBy) return column.caption;
    std::string text(column.caption.view());
    text += column.ascending ? '+' : '-';
    return TNString(text);
}
}  // namespace

TNString columnTitle(const TNSloupec& column) { return column.caption.empty() ? column.hint : column.caption; }

std::vector<HeaderSection> headerSections(const TNSloupce& set) {
    std::vector<HeaderSection> sections;
    for (const TNSloupec& column : set.columns())
        if (column.visible) sections.push_back({sectionText(column), column.width, column.sortable, !column.resizable});
    return sections;
}

int32_t columnOfSection(const TNSloupce& set, int32_t section) {
    if (section < 0) return -1;
    // The countdown sits behind the visible test: with column 0 hidden, section 1 drops to 0 at
    // column 1 and column 2 is returned.
    for (int32_t i = 0; i < set.count(); ++i)
        if (set[i].visible && section-- == 0) return i;
    return -1;
}

bool clickSection(TNSloupce& set, int32_t section) {
    const int32_t clicked = columnOfSection(set, section);
    if (clicked < 0 || !set[clicked].sortable) return false;
    if (set[clicked].sortedBy) {
        set[clicked].ascending = !set[clicked].ascending;
        return true;
    }
    for (TNSloupec& column : set.columns()) column.sortedBy = false;
    set[clicked].sortedBy = true;
    return true;
}

void takeWidths(TNSloupce& set, std::span<const int32_t> sectionWidths) {
    auto width = sectionWidths.begin();
    for (TNSloupec& column : set.columns()) {
        // Surplus widths are ignored; with too few, the remaining columns keep theirs.
        if (width == sectionWidths.end()) return;
        if (column.visible) column.width = *width++;
    }
}

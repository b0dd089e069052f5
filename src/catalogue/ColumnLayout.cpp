/*
 * Computes column widths and the row height from the visible columns. fitToWidth picks the elastic
 * column afresh from the current widths, so the width it stores must leave that column the widest
 * resizable one. Sums run in 64 bits and are capped to int32_t at the end.
 */
#include "catalogue/ColumnLayout.h"

#include <algorithm>
#include <limits>

#include "core/Cp1250.h"

namespace {
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

int32_t elasticColumn(const TNSloupce& set) {
    int32_t elastic = -1;
    int32_t widest = 0;
    for (int32_t i = 0; i < set.count(); ++i) {
        // The strict comparison keeps the first of equal columns and passes over zero widths.
        if (set[i].visible && set[i].resizable && set[i].width > widest) {
            elastic = i;
            widest = set[i].width;
        }
    }
    return elastic;
}
}  // namespace

bool fitToWidth(TNSloupce& set, int32_t headerWidth) {
    const int32_t elastic = elasticColumn(set);
    if (elastic < 0) return false;
    int64_t others = 0;
    int64_t floor = kMinimumElasticWidth;
    for (int32_t i = 0; i < set.count(); ++i) {
        if (i == elastic || !set[i].visible) continue;
        others += set[i].width;
        if (set[i].resizable) floor = std::max<int64_t>(floor, int64_t{set[i].width} + 1);
    }
    const int64_t width = int64_t{headerWidth} - kScrollBarAllowance - others;
    // With a header of 500 and 300 taken by the others, 500 - 17 - 300 gives 183; if one of those
    // others is resizable and 200 wide, the floor of 201 wins. Capping the floor keeps clamp's
    // lower bound from passing its upper one, which would be undefined.
    set[elastic].width = static_cast<int32_t>(std::clamp(width, std::min(floor, kInt32Max), kInt32Max));
    return true;
}

bool widenToMinimum(TNSloupce& set, const std::function<int32_t(const TNSloupec&)>& minimumWidth) {
    bool changed = false;
    for (TNSloupec& column : set.columns()) {
        if (!column.visible || !column.resizable) continue;
        const int32_t minimum = minimumWidth(column);
        if (column.width >= minimum) continue;
        column.width = minimum;
        changed = true;
    }
    return changed;
}

TNString rowHeightSample() { return cz("AÁQqp[]{}()0123456789"); }

int32_t listItemHeight(const TNSloupce& set, int32_t textHeight) {
    const int64_t line = int64_t{textHeight} + 1;
    int64_t row = line;
    for (const TNSloupec& column : set.columns()) {
        if (!column.visible) continue;
        // For a text height of 16 the line is 17; a two-line column needs 17 * 2 + 7 = 41, and the
        // item becomes 42 high.
        row = std::max({row, int64_t{column.minRowHeight}, line * column.lines + 7});
    }
    return static_cast<int32_t>(std::min(row + 1, kInt32Max));
}

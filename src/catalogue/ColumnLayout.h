#pragma once

#include <cstdint>
#include <functional>

#include "catalogue/TNSloupce.h"
#include "core/TNString.h"

// Room left beside the columns for the list's vertical scroll bar.
inline constexpr int32_t kScrollBarAllowance = 17;
// The elastic column never gets narrower than this.
inline constexpr int32_t kMinimumElasticWidth = 20;

// The list has one elastic column: the widest visible resizable one (the first of equal ones)
// takes whatever the header width leaves beside the other visible columns. In a window too
// narrow for that it keeps kMinimumElasticWidth and stays wider than every other resizable
// column, so the same column widens again when the window does. False (nothing changed)
// when no visible resizable column has a width above 0.
bool fitToWidth(TNSloupce& set, int32_t headerWidth);

// Widens every visible resizable column narrower than minimumWidth(column) gives, so that a
// width stored for another font still shows the column's caption and its dates or amounts
// whole. True when a column changed.
bool widenToMinimum(TNSloupce& set, const std::function<int32_t(const TNSloupec&)>& minimumWidth);

// The text whose height in the list's font is the line height of the rows.
TNString rowHeightSample();

// Item height of a list whose font draws rowHeightSample() textHeight pixels high: at least
// one line, every visible column's minimum row height and its lines (plus padding).
int32_t listItemHeight(const TNSloupce& set, int32_t textHeight);

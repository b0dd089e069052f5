#pragma once

#include <cstdint>
#include <span>

#include "catalogue/ColumnKind.h"
#include "catalogue/TNSloupce.h"

// One row of a built-in column table; the texts are UTF-8 literals.
struct PresetColumn {
    ColumnKind kind;
    const char* caption;
    const char* hint;
    int32_t width;
    bool visible;
    bool resizable;
    bool alignLeft;
    int32_t minRowHeight;
    int32_t lines;
    bool sortable;
};

// Clears the set and fills it from the table; the list is sorted by sortedBy, ascending.
// False when memory or the set's ids run out.
bool rebuildColumns(TNSloupce& set, std::span<const PresetColumn> table, ColumnKind sortedBy);

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/TNSloupce.h"
#include "core/TNString.h"

// What a list header shows for one visible column; the widget applies it as it stands.
struct HeaderSection {
    TNString text;  // the caption, with "+" or "-" on the sort column
    int32_t width = 0;
    bool clickable = false;
    bool fixedWidth = false;  // minimum and maximum width are the width
    friend bool operator==(const HeaderSection&, const HeaderSection&) = default;
};

// The column's name in words: its caption, or its hint for a column whose header shows no
// text (the kind's icons). For exports and screen readers.
TNString columnTitle(const TNSloupec& column);

// One section per visible column, in order.
std::vector<HeaderSection> headerSections(const TNSloupce& set);

// Index of the column the n-th section shows (the n-th visible column), or -1.
int32_t columnOfSection(const TNSloupce& set, int32_t section);

// A click on a section: the sort column flips its direction; another sortable column becomes
// the only sort column and keeps its stored direction. False (nothing changed) for a section
// that does not exist or a column that does not sort.
bool clickSection(TNSloupce& set, int32_t section);

// Copies the header's section widths into the visible columns, in order.
void takeWidths(TNSloupce& set, std::span<const int32_t> sectionWidths);

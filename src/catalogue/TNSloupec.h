#pragma once

#include <cstdint>
#include <optional>

#include "catalogue/ColumnKind.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// One column of a list: which content it shows (by its key), how it looks in the header and
// the rows, and whether the list is sorted by it.
struct TNSloupec {
    int32_t id = 0;  // given by the owning set
    TNString name;   // key of the content, e.g. "slNazev"
    TNString caption;
    TNString hint;  // shown by the column chooser
    int32_t width = 50;
    bool visible = false;
    bool resizable = true;  // a fixed column keeps its width in the header
    bool alignLeft = true;
    int32_t minRowHeight = 0;  // rows are at least this high while the column is visible
    int32_t lines = 0;         // text lines of a cell; 0 for a picture-only column
    bool sortable = true;
    bool sortedBy = false;
    bool ascending = true;

    std::optional<ColumnKind> kind() const { return columnKindFromName(name.view()); }

    // Version 1 ends after alignLeft; a column read from it keeps the defaults of the rest.
    bool read(FieldReader& r, uint16_t version);
    void write(FieldWriter& w) const;  // always the version-2 form
    // The fewest bytes a column of that version takes (all three texts empty).
    static uint32_t minimumFileBytes(uint16_t version);

    friend bool operator==(const TNSloupec&, const TNSloupec&) = default;
};

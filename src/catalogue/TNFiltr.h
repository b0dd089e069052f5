#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/TNString.h"

// One row of a list view: which item it shows, by id and by index into the owner's array.
struct TNJedenFiltr {
    int32_t id = 0;
    int32_t index = 0;
    int32_t spare = 0;

    friend bool operator==(const TNJedenFiltr&, const TNJedenFiltr&) = default;
};

// A list view's filter settings, remembered selection and its filtered, sorted index rows.
// Serves the catalogue tabs and the loans overview; the owner decides which items belong.
struct TNFiltr {
    std::vector<TNJedenFiltr> rows;
    bool needsRebuild = true;
    int32_t selectedRow = 0;  // -1 none
    int32_t topRow = 0;
    bool noRowHit = false;
    bool includeAudio = true, includeVideo = true, includeBooks = true;
    // Catalogue tabs: 0 all, 1 not lent, 2 lent. Loans overview: 0 all, 1 not returned, 2 returned.
    int32_t loanFilter = 0;
    int32_t spare = 0;

    int32_t count() const { return static_cast<int32_t>(rows.size()); }
    bool validRow(int32_t row) const { return row >= 0 && row < count(); }

    // Rows for the items 0..itemCount-1 that pass `take`, in item order. False, with the
    // rows unchanged, for a negative count or when memory runs out.
    bool rebuildRows(int32_t itemCount, const std::function<bool(int32_t index)>& take,
                     const std::function<int32_t(int32_t index)>& idOf);

    // Three-way comparison of two rows' keys (negative, zero, positive).
    using RowCompare = std::function<int(const TNJedenFiltr&, const TNJedenFiltr&)>;
    // Rows with equal keys keep their order, so the result is that of the lists' traditional
    // bubble sort (swap neighbours only on a strict violation) in O(n log n).
    void sortRows(const RowCompare& compare, bool ascending);
};

// Shown (as an error) when a list view's rows cannot be built for lack of memory.
TNString rowsNotBuiltMessage();

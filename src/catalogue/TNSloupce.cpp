/*
 * Keeps a list's columns in display order and numbers them from a counter. add() takes ids from
 * that counter, while copyFrom() and read() bring in ids from elsewhere and so finish by calling
 * raiseNextIdAboveColumns(). Loading works on a separate set, which replaces this one only once
 * the whole block has been read.
 */
#include "catalogue/TNSloupce.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

bool TNSloupce::resize(int32_t count) {
    if (count < 0) return false;
    try {
        columns_.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

int32_t TNSloupce::add(const TNSloupec& column) {
    if (nextId_ == std::numeric_limits<int32_t>::max()) return -1;
    try {
        columns_.push_back(column);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    TNSloupec& added = columns_.back();
    // The counter moves on only after the append has succeeded, so a failed one uses up no id.
    added.id = nextId_++;
    added.sortedBy = false;
    added.ascending = true;
    return count() - 1;
}

bool TNSloupce::copyFrom(const TNSloupce& other) {
    if (this == &other) return true;
    try {
        columns_ = std::vector<TNSloupec>(other.columns_);
    } catch (const std::bad_alloc&) {
        return false;
    }
    raiseNextIdAboveColumns();
    return true;
}

// With the counter at 4, ids 3, 7 and 5 raise it to 8. An id at the int32_t limit leaves the
// counter at that limit instead of overflowing, and add() then refuses.
void TNSloupce::raiseNextIdAboveColumns() {
    nextId_ = std::max(nextId_, 1);
    for (const TNSloupec& column : columns_)
        if (column.id >= nextId_)
            nextId_ = column.id == std::numeric_limits<int32_t>::max() ? column.id : column.id + 1;
}

bool TNSloupce::read(FieldReader& r) {
    const uint16_t version = r.u2();
    if (!r.ok() || (version != 1 && version != 2)) {
        r.fail();
        return false;
    }
    const uint32_t count = r.u4();
    TNSloupce stored;
    stored.nextId_ = r.i4();
    // Checked before resize(), so a count the block cannot hold allocates nothing.
    if (!r.countFits(count, TNSloupec::minimumFileBytes(version), kColumnKindCount)) return false;
    if (!stored.resize(static_cast<int32_t>(count))) {
        r.fail();
        return false;
    }
    for (TNSloupec& column : stored.columns_)
        if (!column.read(r, version)) return false;
    stored.raiseNextIdAboveColumns();
    *this = std::move(stored);
    return true;
}

void TNSloupce::write(FieldWriter& w) const {
    w.u2(kFileVersion);
    w.u4(static_cast<uint32_t>(count()));
    w.i4(nextId_);
    for (const TNSloupec& column : columns_) column.write(w);
}

int32_t TNSloupce::indexOf(std::string_view name) const {
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].name.view() == name) return i;
    return -1;
}

int32_t TNSloupce::sortColumn() const {
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].sortedBy) return i;
    return indexOf(columnKindName(ColumnKind::Nazev));
}

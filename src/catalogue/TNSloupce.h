#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/TNSloupec.h"
#include "core/FieldIO.h"

// A column set: the columns of a list in display order and the counter that numbers them.
class TNSloupce {
public:
    static constexpr uint16_t kFileVersion = 2;

    int32_t count() const { return static_cast<int32_t>(columns_.size()); }
    int32_t nextId() const { return nextId_; }
    TNSloupec& operator[](int32_t index) { return columns_[static_cast<size_t>(index)]; }
    const TNSloupec& operator[](int32_t index) const { return columns_[static_cast<size_t>(index)]; }
    std::span<TNSloupec> columns() { return columns_; }
    std::span<const TNSloupec> columns() const { return columns_; }

    // Grows with default columns or shrinks; false (unchanged) for a negative count or no memory.
    bool resize(int32_t count);
    // Releases every column; the next id stays, so ids are never given twice.
    void clear() { columns_.clear(); }
    // Appends a copy of the column with the next id, not sorted by, ascending.
    // Returns its index, or -1 when memory or the ids run out.
    int32_t add(const TNSloupec& column);
    // Takes the other set's columns, ids included; the next id stays ours but is raised
    // above the copied ids, so no id is given twice. False (unchanged) when memory runs out.
    bool copyFrom(const TNSloupce& other);

    // A block of version 1 or 2; the next id comes from the block, raised above its column ids
    // when a damaged block says less. Any failure (unknown version, damaged or cut-off block)
    // returns false, marks the reader failed and leaves the set as it was.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

    // Index of the first column with that key, or -1.
    int32_t indexOf(std::string_view name) const;
    // The column the list is sorted by: the first flagged one, else "slNazev"; -1 when neither exists.
    int32_t sortColumn() const;

    friend bool operator==(const TNSloupce&, const TNSloupce&) = default;

private:
    void raiseNextIdAboveColumns();

    std::vector<TNSloupec> columns_;
    int32_t nextId_ = 1;
};

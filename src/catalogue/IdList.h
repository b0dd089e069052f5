#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/Arena.h"
#include "core/FieldIO.h"
#include "core/FieldTable.h"

// Identifiers of value-list entries chosen for a record (categories, keywords, regions,
// sound versions, subtitles). In the file: count UInt4, then each identifier as UInt4.
// Held in the reader's arena while a catalogue is read.
using TNIdList = std::vector<int32_t, arena::Allocator<int32_t>>;

// New entries are 0 until the caller fills them; false for a negative count or when memory runs out.
bool resizeIdList(TNIdList& ids, int32_t count);

inline constexpr uint32_t kIdBytes = 4;

// A count the rest of the input cannot hold fails before anything is allocated.
bool readIdList(FieldReader& r, TNIdList& ids);
// The same checks, keeping nothing.
template <class Reader>
bool skipIdList(Reader& r) {
    const uint32_t n = r.u4();
    if (!r.countFits(n, kIdBytes, std::numeric_limits<int32_t>::max())) return false;
    return r.skip(size_t{n} * kIdBytes);
}
void writeIdList(FieldWriter& w, const TNIdList& ids);

template <>
struct fields::IdsForm<TNIdList> {
    static bool read(FieldReader& r, TNIdList& ids) { return readIdList(r, ids); }
    static void write(FieldWriter& w, const TNIdList& ids) { writeIdList(w, ids); }
    template <class Reader>
    static bool skip(Reader& r) {
        return skipIdList(r);
    }
};

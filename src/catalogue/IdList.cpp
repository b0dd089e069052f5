/*
 * Loads, resizes and writes identifier lists, treating memory exhaustion as an ordinary false
 * result.
 */
#include "catalogue/IdList.h"

#include <limits>
#include <new>

bool resizeIdList(TNIdList& ids, int32_t count) {
    if (count < 0) return false;
    try {
        ids.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool readIdList(FieldReader& r, TNIdList& ids) {
    // Emptied first, so a refused count leaves no old entries.
    ids.clear();
    const uint32_t n = r.u4();
    if (!r.countFits(n, kIdBytes, std::numeric_limits<int32_t>::max())) return false;
    if (!resizeIdList(ids, static_cast<int32_t>(n))) {
        // The reader cannot see a failed allocation, so it is told.
        r.fail();
        return false;
    }
    for (int32_t& id : ids) id = r.i4();
    return r.ok();
}

void writeIdList(FieldWriter& w, const TNIdList& ids) {
    w.u4(static_cast<uint32_t>(ids.size()));
    for (const int32_t id : ids) w.i4(id);
}

#include "catalogue/TNSloupec.h"

#include <algorithm>

namespace {
constexpr uint32_t kVersion1Bytes = 4 + 3 * 1 + 2 + 3 * 1;
constexpr uint32_t kVersion2ExtraBytes = 2 + 1 + 3 * 1;

// The file's fields are narrower than the members: store the nearest value that fits
// instead of letting a negative width wrap round to a huge one.
uint32_t fitField(int32_t value, uint32_t fieldMax) {
    return value < 0 ? 0u : std::min(static_cast<uint32_t>(value), fieldMax);
}
}  // namespace

uint32_t TNSloupec::minimumFileBytes(uint16_t version) {
    return version >= 2 ? kVersion1Bytes + kVersion2ExtraBytes : kVersion1Bytes;
}

bool TNSloupec::read(FieldReader& r, uint16_t version) {
    id = r.i4();
    r.text8(name);
    r.text8(caption);
    r.text8(hint);
    width = r.u2();
    visible = r.boolean();
    resizable = r.boolean();
    alignLeft = r.boolean();
    if (version >= 2) {
        minRowHeight = r.u2();
        lines = r.u1();
        sortable = r.boolean();
        sortedBy = r.boolean();
        ascending = r.boolean();
    }
    return r.ok();
}

void TNSloupec::write(FieldWriter& w) const {
    w.i4(id);
    w.text8(name);
    w.text8(caption);
    w.text8(hint);
    w.u2(fitField(width, 0xFFFF));
    w.boolean(visible);
    w.boolean(resizable);
    w.boolean(alignLeft);
    w.u2(fitField(minRowHeight, 0xFFFF));
    w.u1(fitField(lines, 0xFF));
    w.boolean(sortable);
    w.boolean(sortedBy);
    w.boolean(ascending);
}

/*
 * Moves cover pictures between memory and the catalogue format as the table kCover describes.
 */
#include "catalogue/TNMediaObaly.h"

#include "catalogue/RecordFields.h"
#include "core/ByteCursor.h"
#include "core/Flatten.h"

// Stops the build when the header's constant and the table disagree after a field changes.
static_assert(TNMediaObal::kMinBytes == fields::minBytes(record_fields::kCover));

bool TNMediaObal::read(FieldReader& r) {
    fields::read(record_fields::kCover, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaObal::skip(Reader& r) {
    return fields::skip(record_fields::kCover, r);
}
template bool TNMediaObal::skip(FieldReader&);
template bool TNMediaObal::skip(ByteCursor&);

void TNMediaObal::write(FieldWriter& w) const { fields::write(record_fields::kCover, w, *this); }

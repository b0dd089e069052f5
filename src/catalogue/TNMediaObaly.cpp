#include "catalogue/TNMediaObaly.h"

#include "catalogue/RecordFields.h"

static_assert(TNMediaObal::kMinBytes == fields::minBytes(record_fields::kCover));

bool TNMediaObal::read(FieldReader& r) {
    fields::read(record_fields::kCover, r, *this);
    return r.ok();
}

bool TNMediaObal::skip(FieldReader& r) { return fields::skip(record_fields::kCover, r); }

void TNMediaObal::write(FieldWriter& w) const { fields::write(record_fields::kCover, w, *this); }

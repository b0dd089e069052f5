/*
 * Converts the book part and its chapters to and from the catalogue format through the tables
 * kBook and kChapter, which decide the stored fields for reading, skipping and writing alike.
 * Success is judged by the reader's ok() state.
 */
#include "catalogue/TNMediaKniha.h"

#include "catalogue/RecordFields.h"
#include "core/ByteCursor.h"
#include "core/Flatten.h"

static_assert(TNMediaKnihaKapitola::kMinBytes == fields::minBytes(record_fields::kChapter));

bool TNMediaKnihaKapitola::read(FieldReader& r) {
    fields::read(record_fields::kChapter, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaKnihaKapitola::skip(Reader& r) {
    return fields::skip(record_fields::kChapter, r);
}
// The template body is visible only here, so both reader types are instantiated explicitly.
template bool TNMediaKnihaKapitola::skip(FieldReader&);
template bool TNMediaKnihaKapitola::skip(ByteCursor&);

void TNMediaKnihaKapitola::write(FieldWriter& w) const { fields::write(record_fields::kChapter, w, *this); }

bool TNMediaKniha::read(FieldReader& r) {
    fields::read(record_fields::kBook, r, *this);
    return r.ok();
}

void TNMediaKniha::write(FieldWriter& w) const { fields::write(record_fields::kBook, w, *this); }

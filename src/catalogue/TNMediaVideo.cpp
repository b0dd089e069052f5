/*
 * Reads, skips and writes the film part with its media, tracks and cast, each driven by its own
 * table in record_fields. Reading fills an object and skipping passes over the same stored fields
 * without building one, so a change to a table affects both. The cast list can also be sorted by
 * one of two text fields.
 */
#include "catalogue/TNMediaVideo.h"

#include "catalogue/RecordFields.h"
#include "core/ByteCursor.h"
#include "core/Flatten.h"

// These constants are typed by hand in the header, so a table change that alters a minimum size
// must be repeated there.
static_assert(TNMediaVideoStopa::kMinBytes == fields::minBytes(record_fields::kVideoTrack));
static_assert(TNMediaVideoMedium::kMinBytes == fields::minBytes(record_fields::kVideoMedium));
static_assert(TNMediaVideoPostava::kMinBytes == fields::minBytes(record_fields::kCastMember));

bool TNMediaVideoStopa::read(FieldReader& r) {
    fields::read(record_fields::kVideoTrack, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaVideoStopa::skip(Reader& r) {
    return fields::skip(record_fields::kVideoTrack, r);
}
template bool TNMediaVideoStopa::skip(FieldReader&);
template bool TNMediaVideoStopa::skip(ByteCursor&);

void TNMediaVideoStopa::write(FieldWriter& w) const { fields::write(record_fields::kVideoTrack, w, *this); }

bool TNMediaVideoMedium::read(FieldReader& r) {
    fields::read(record_fields::kVideoMedium, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaVideoMedium::skip(Reader& r) {
    return fields::skip(record_fields::kVideoMedium, r);
}
template bool TNMediaVideoMedium::skip(FieldReader&);
template bool TNMediaVideoMedium::skip(ByteCursor&);

// Nothing is returned here; a failure stays in the writer, whose ok() the caller has to ask.
void TNMediaVideoMedium::write(FieldWriter& w) const { fields::write(record_fields::kVideoMedium, w, *this); }

bool TNMediaVideoPostava::read(FieldReader& r) {
    fields::read(record_fields::kCastMember, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaVideoPostava::skip(Reader& r) {
    return fields::skip(record_fields::kCastMember, r);
}
template bool TNMediaVideoPostava::skip(FieldReader&);
template bool TNMediaVideoPostava::skip(ByteCursor&);

void TNMediaVideoPostava::write(FieldWriter& w) const { fields::write(record_fields::kCastMember, w, *this); }

void TNMediaVideoPostavy::sortBy(int selector, const CharacterOrder& order) {
    // A pointer to member lets one comparison serve both fields; it stays null for an unknown
    // selector.
    TNString TNMediaVideoPostava::*field = nullptr;
    if (selector == kSortByHerec) field = &TNMediaVideoPostava::Herec;
    if (selector == kSortByPostava) field = &TNMediaVideoPostava::Postava;
    if (!field) return;
    // a goes before b exactly when b compares greater: the test by which swapping neighbours
    // until nothing moves orders the list, so the result is the same.
    stableSort([&order, field](const TNMediaVideoPostava& a, const TNMediaVideoPostava& b) {
        // For a = "Adam" and b = "Bohdan", comparing b with a gives a positive number, so a goes
        // first. Equal names give 0 both ways, and the stable sort then keeps their order.
        return order.compare((b.*field).view(), (a.*field).view()) > 0;
    });
}

bool TNMediaVideo::read(FieldReader& r) {
    fields::read(record_fields::kVideo, r, *this);
    return r.ok();
}

void TNMediaVideo::write(FieldWriter& w) const { fields::write(record_fields::kVideo, w, *this); }

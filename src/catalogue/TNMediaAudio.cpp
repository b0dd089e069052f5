/*
 * Reads, skips and writes the music part by handing one field table per type to the shared
 * routines, so the three operations agree on the order and form of the fields.
 */
#include "catalogue/TNMediaAudio.h"

#include "catalogue/RecordFields.h"
#include "core/ByteCursor.h"
#include "core/Flatten.h"

// The header gives these sizes as plain numbers; a change to a table that alters its minimum stops
// the build here until the number follows.
static_assert(TNMediaAudioStopa::kMinBytes == fields::minBytes(record_fields::kAudioTrack));
static_assert(TNMediaAudioMedium::kMinBytes == fields::minBytes(record_fields::kAudioMedium));

bool TNMediaAudioStopa::read(FieldReader& r) {
    // Fields go straight into this object, and success is judged afterwards by the state of the
    // reader.
    fields::read(record_fields::kAudioTrack, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaAudioStopa::skip(Reader& r) {
    return fields::skip(record_fields::kAudioTrack, r);
}
// The template's body is in this file, so both reader types used for skipping are instantiated
// here.
template bool TNMediaAudioStopa::skip(FieldReader&);
template bool TNMediaAudioStopa::skip(ByteCursor&);

void TNMediaAudioStopa::write(FieldWriter& w) const { fields::write(record_fields::kAudioTrack, w, *this); }

bool TNMediaAudioMedium::read(FieldReader& r) {
    fields::read(record_fields::kAudioMedium, r, *this);
    return r.ok();
}

template <class Reader>
LUMIDEX_FLATTEN bool TNMediaAudioMedium::skip(Reader& r) {
    return fields::skip(record_fields::kAudioMedium, r);
}
template bool TNMediaAudioMedium::skip(FieldReader&);
template bool TNMediaAudioMedium::skip(ByteCursor&);

void TNMediaAudioMedium::write(FieldWriter& w) const { fields::write(record_fields::kAudioMedium, w, *this); }

bool TNMediaAudio::read(FieldReader& r) {
    fields::read(record_fields::kAudio, r, *this);
    return r.ok();
}

void TNMediaAudio::write(FieldWriter& w) const { fields::write(record_fields::kAudio, w, *this); }

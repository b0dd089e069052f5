#include "catalogue/TNMediaAudio.h"

#include "catalogue/RecordFields.h"

static_assert(TNMediaAudioStopa::kMinBytes == fields::minBytes(record_fields::kAudioTrack));
static_assert(TNMediaAudioMedium::kMinBytes == fields::minBytes(record_fields::kAudioMedium));

bool TNMediaAudioStopa::read(FieldReader& r) {
    fields::read(record_fields::kAudioTrack, r, *this);
    return r.ok();
}

bool TNMediaAudioStopa::skip(FieldReader& r) { return fields::skip(record_fields::kAudioTrack, r); }

void TNMediaAudioStopa::write(FieldWriter& w) const { fields::write(record_fields::kAudioTrack, w, *this); }

bool TNMediaAudioMedium::read(FieldReader& r) {
    fields::read(record_fields::kAudioMedium, r, *this);
    return r.ok();
}

bool TNMediaAudioMedium::skip(FieldReader& r) { return fields::skip(record_fields::kAudioMedium, r); }

void TNMediaAudioMedium::write(FieldWriter& w) const { fields::write(record_fields::kAudioMedium, w, *this); }

bool TNMediaAudio::read(FieldReader& r) {
    fields::read(record_fields::kAudio, r, *this);
    return r.ok();
}

void TNMediaAudio::write(FieldWriter& w) const { fields::write(record_fields::kAudio, w, *this); }

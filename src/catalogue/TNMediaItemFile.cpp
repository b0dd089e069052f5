// The record in the catalogue file. Version 2 adds MamShlednuto, PorizovaciCena, Popis,
// StavOdeslani, the reserved word, the covers, Umisteni and the kind part.
#include <array>

#include "catalogue/MediaEnums.h"
#include "catalogue/RecordFields.h"
#include "catalogue/TNMediaItem.h"
#include "core/ByteCursor.h"
#include "core/Flatten.h"

bool TNMediaItem::read(FieldReader& r, int version) {
    if (version != 1 && version != 2) {
        r.fail();
        return false;
    }
    *this = TNMediaItem();
    fields::read(record_fields::kItem, r, *this, version);
    return r.ok() && readKindPart(r, version);
}

void TNMediaItem::write(FieldWriter& w) const {
    if (!moneyStorable()) {
        w.fail();
        return;
    }
    fields::write(record_fields::kItem, w, *this);
    writeKindPart(w);
}

namespace {

template <class Reader>
bool skipRecord(Reader& r) {
    using record_fields::kItemStart;
    std::array<uint8_t, kItemStart.bytes> start{};
    if (!r.raw(start.data(), start.size())) return false;
    constexpr size_t kTyp = fields::indexOf(record_fields::kItem, &TNMediaItem::Typ);
    static_assert(kTyp < kItemStart.fields);
    ByteCursor atTyp{std::span<const uint8_t>(start).subspan(kItemStart.offsets[kTyp])};
    int32_t typ = 0;
    fields::readOne(record_fields::kItem, atTyp, &TNMediaItem::Typ, typ, TNMediaItem::kFileVersion, kTyp);
    fields::skip(record_fields::kItem, r, TNMediaItem::kFileVersion, kItemStart.fields);
    if (!r.ok() || typ < media_enums::kAudio || typ > media_enums::kKniha) return r.ok();
    if (!r.boolean()) return r.ok();
    switch (typ) {
        case media_enums::kAudio:
            return fields::skip(record_fields::kAudio, r);
        case media_enums::kVideo:
            return fields::skip(record_fields::kVideo, r);
        default:
            return fields::skip(record_fields::kBook, r);
    }
}
}  // namespace

template <>
bool TNMediaItem::skip(FieldReader& r) {
    return skipRecord(r);
}
template <>
LUMIDEX_FLATTEN bool TNMediaItem::skip(ByteCursor& r) {
    return skipRecord(r);
}

// A record of no kind stores nothing here, so the presence byte exists only for kinds 1-3;
// reading it for every record would take the next record's first byte.
bool TNMediaItem::readKindPart(FieldReader& r, int version) {
    if (version == 1) {
        r.u1();  // version 1 kept no kind data, only this byte
        return r.ok();
    }
    if (std::holds_alternative<std::monostate>(part_)) return r.ok();
    // Without the part the record keeps an empty one of its kind.
    if (!r.boolean()) return r.ok();
    if (TNMediaAudio* part = audio()) return part->read(r);
    if (TNMediaVideo* part = video()) return part->read(r);
    return kniha()->read(r);
}

void TNMediaItem::writeKindPart(FieldWriter& w) const {
    // Decided by the Typ the reader will see, which keeps only the low two bytes.
    const int32_t storedTyp = static_cast<uint16_t>(Typ);
    if (storedTyp < media_enums::kAudio || storedTyp > media_enums::kKniha) return;
    // A part that does not match Typ (set without setType) is left out as the reader allows.
    const bool held = static_cast<int32_t>(part_.index()) == storedTyp;
    w.boolean(held);
    if (!held) return;
    if (const TNMediaAudio* part = audio()) part->write(w);
    if (const TNMediaVideo* part = video()) part->write(w);
    if (const TNMediaKniha* part = kniha()) part->write(w);
}

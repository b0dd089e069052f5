#pragma once

#include <functional>

#include "catalogue/TNMediaItem.h"

// A field of a record, reached through the record: null when it lies in the part of another
// kind, so one set of controls serves every kind.
template <class T>
using RecordField = std::function<T*(TNMediaItem&)>;

template <class T>
RecordField<T> commonField(T TNMediaItem::*member) {
    return [member](TNMediaItem& record) { return &(record.*member); };
}

template <class Part>
Part* kindPart(TNMediaItem& record) {
    if constexpr (std::is_same_v<Part, TNMediaAudio>)
        return record.audio();
    else if constexpr (std::is_same_v<Part, TNMediaVideo>)
        return record.video();
    else
        return record.kniha();
}

template <class Part, class T>
RecordField<T> partField(T Part::*member) {
    return [member](TNMediaItem& record) -> T* {
        Part* part = kindPart<Part>(record);
        return part ? &(part->*member) : nullptr;
    };
}

#include "cli/RecordDump.h"

#include <type_traits>

#include "catalogue/RecordFields.h"

namespace {

template <class Table, class Part>
void dumpFields(JsonWriter& j, const Table& table, const Part& part);

template <class Field, class T>
void dumpValue(JsonWriter& j, std::string_view name, const T& value) {
    using enum fields::Stored;
    if constexpr (Field::kStored == Date4) {
        j.dateField(name, value);
    } else if constexpr (Field::kStored == Stamp7) {
        j.stampField(name, value);
    } else if constexpr (Field::kStored == Ids) {
        j.idsField(name, value);
    } else if constexpr (Field::kStored == Bytes32) {
        j.field(name, value.length());
    } else if constexpr (Field::kStored == Items) {
        j.arrayField(name);
        for (int32_t i = 0; i < value.count(); ++i) {
            j.beginObject();
            dumpFields(j, record_fields::tableOf(&value[i]), value[i]);
            j.endObject();
        }
        j.endArray();
    } else if constexpr (std::is_same_v<T, TNString> || std::is_same_v<T, bool>) {
        j.field(name, value);
    } else if constexpr (std::is_integral_v<T>) {
        j.field(name, static_cast<int32_t>(value));
    }
}

template <class Table, class Part>
void dumpFields(JsonWriter& j, const Table& table, const Part& part) {
    fields::forEach(table, [&](const auto& f) {
        if (!f.about.dump.empty()) dumpValue<std::remove_cvref_t<decltype(f)>>(j, f.about.dump, part.*f.member);
    });
}

template <class Table, class Part>
void dumpPart(JsonWriter& j, std::string_view name, const Table& table, const Part* part) {
    if (!part) return;
    j.objectField(name);
    dumpFields(j, table, *part);
    j.endObject();
}

}  // namespace

void dumpRecord(JsonWriter& j, const TNMediaItem& m) {
    j.beginObject();
    dumpFields(j, record_fields::kItem, m);
    dumpPart(j, "Audio", record_fields::kAudio, m.audio());
    dumpPart(j, "Video", record_fields::kVideo, m.video());
    dumpPart(j, "Kniha", record_fields::kBook, m.kniha());
    j.endObject();
}

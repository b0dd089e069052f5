#pragma once

#include <type_traits>

#include "catalogue/RecordFields.h"
#include "cli/JsonWriter.h"
#include "core/FieldTable.h"

// The fields of a part that have a dump name, in table order; a sub-list as an array of its
// items, each walked by its own table; a secret as whether there is one.
namespace table_dump {

template <class Table, class Part>
void dumpFields(JsonWriter& j, const Table& table, const Part& part);

template <class Field, class T>
void dumpValue(JsonWriter& j, const Field& f, const T& value) {
    using enum fields::Stored;
    const std::string_view name = f.about.dump;
    if constexpr (std::is_same_v<T, TNString>) {
        if (f.about.secret) return j.field(name, !value.empty());
    }
    if constexpr (Field::kStored == Date4) {
        j.dateField(name, value);
    } else if constexpr (Field::kStored == Stamp7) {
        if (f.about.dateOnly)
            j.dateField(name, value);
        else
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
        if (!f.about.dump.empty()) dumpValue(j, f, part.*f.member);
    });
}

}  // namespace table_dump

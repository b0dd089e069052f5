/*
 * Writes a record as one JSON object: the fields of the item itself come first, then a nested
 * object for each of the audio, video and book parts it has.
 */
#include "cli/RecordDump.h"

#include "cli/TableDump.h"

namespace {

template <class Table, class Part>
void dumpPart(JsonWriter& j, std::string_view name, const Table& table, const Part* part) {
    // A missing part is left out together with its key, rather than written as null or an empty
    // object.
    if (!part) return;
    j.objectField(name);
    table_dump::dumpFields(j, table, *part);
    j.endObject();
}

}  // namespace

void dumpRecord(JsonWriter& j, const TNMediaItem& m) {
    j.beginObject();
    table_dump::dumpFields(j, record_fields::kItem, m);
    dumpPart(j, "Audio", record_fields::kAudio, m.audio());
    dumpPart(j, "Video", record_fields::kVideo, m.video());
    dumpPart(j, "Kniha", record_fields::kBook, m.kniha());
    j.endObject();
}

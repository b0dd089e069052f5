/*
 * Turns an uploaded query into a record for the store. The Reader walks the field descriptions the
 * catalogue keeps, checks each value the query holds and appends the accepted ones to one string
 * of answer items. The first step is the kind, which decides which fields are read after the
 * common ones. A bad value ends in a problem text instead of a record, and toStored() later adds
 * the search keys.
 */
#include "server/UploadedRecord.h"

#include <type_traits>

#include "catalogue/RecordFields.h"
#include "core/Cp1250.h"
#include "online/ServerValues.h"
#include "online/TNWebData.h"
#include "server/SearchKey.h"

namespace {

constexpr int32_t kLine = 255;
// As many names as the program takes from an answer.
constexpr int kMaxNames = 50;
// The year of the date a new record's fields start with.
constexpr int64_t kUnsetYear = 1980;

// Gathers the items and the problem across many add() calls. Once a problem is set, the fields
// that follow are skipped, so the caller must look at problem_ before it uses items.
class Reader {
public:
    explicit Reader(const QueryText& query) : query_(query) {}

    template <class Field>
    void add(const Field& f) {
        using T = typename Field::ValueType;
        const fields::About& about = f.about;
        // Only fields with a server name that go both ways are taken from an upload.
        if (about.server.empty() || about.way != fields::Server::Both || !problem_.empty()) return;
        // The order of the branches matters: bool is an integral type too, so it has to be met
        // before the general number branch.
        if constexpr (Field::kStored == fields::Stored::Ids) {
            names(about.server);
        } else if constexpr (std::is_same_v<T, TNString>) {
            text(about.server, static_cast<int32_t>(f.limit()));
        } else if constexpr (Field::kStored == fields::Stored::Date4) {
            date(std::string(about.server));
        } else if constexpr (std::is_same_v<T, bool>) {
            flag(about.server);
        } else if constexpr (std::is_integral_v<T>) {
            // For a field with a list of choices the value is an index into it: four choices allow
            // 0 to 3.
            number(about.server, about.choices.empty() ? f.limit() : static_cast<int64_t>(about.choices.size()) - 1);
        }
    }

    // A missing value gives nullopt and no problem; one that is not a number or is out of range
    // gives nullopt and sets the problem. Callers that must tell the two apart look at problem_.
    std::optional<int64_t> numberOf(std::string_view name, int64_t min, int64_t max) {
        if (!query_.find(name)) return std::nullopt;
        const auto n = query_.number(name);
        if (!n || *n < min || *n > max) {
            problem_ = std::string(name) + ": not a number in " + std::to_string(min) + ".." + std::to_string(max);
            return std::nullopt;
        }
        return n;
    }

    const std::string* textOf(std::string_view name) const { return query_.find(name); }
    std::string items;
    std::string problem_;

private:
    void text(std::string_view name, int32_t limit) {
        const std::string* value = query_.find(name);
        if (!value) return;
        // A field whose limit is above kLine passes true as the last argument; names and short
        // texts pass false.
        const TNString kept = server_values::fieldText(*value, limit, limit > kLine);
        if (!kept.empty()) items += TNWebData::item(name, kept.view());
    }

    void number(std::string_view name, int64_t max) {
        const auto n = numberOf(name, 0, max);
        // Zero is left out, so in the items it looks the same as a field that was not sent.
        if (n && *n > 0) items += TNWebData::item(name, *n);
    }

    // A record without the date sends year 0; the date every record starts with is no date either.
    void date(const std::string& name) {
        // All three parts are checked before the date is judged unset, so a bad day is reported
        // even when the year is 0.
        const auto day = numberOf(name + "Den", 0, 31);
        const auto month = numberOf(name + "Mesic", 0, 12);
        const auto year = numberOf(name + "Rok", 0, 9999);
        const bool unset = year.value_or(0) == 0 || (day == 1 && month == 1 && year == kUnsetYear);
        if (unset) return;
        // A partial date keeps the parts it has: day 0, month 5, year 1999 gives items for the
        // month and the year alone.
        const std::pair<const char*, std::optional<int64_t>> parts[] = {{"Den", day}, {"Mesic", month}, {"Rok", year}};
        for (const auto& [suffix, value] : parts)
            if (value.value_or(0) > 0) items += TNWebData::item(name + suffix, *value);
    }

    void flag(std::string_view name) {
        const std::string* value = query_.find(name);
        if (!value) return;
        if (*value != "0" && *value != "1") {
            problem_ = std::string(name) + ": 0 or 1 expected";
            return;
        }
        // A "0" is valid but adds no item, like a flag that was not sent.
        if (*value == "1") items += TNWebData::item(name, 1);
    }

    void names(std::string_view name) {
        const std::string* value = query_.find(name);
        if (!value) return;
        std::string list;
        int taken = 0;
        std::string_view rest = *value;
        // Each name is ended by a semicolon, and text after the last one is not read. Entries that
        // come out empty are skipped and do not count towards kMaxNames, so "A;;B;" counts two
        // names and gives "A;B;".
        for (size_t end; (end = rest.find(';')) != std::string_view::npos && taken < kMaxNames;
             rest.remove_prefix(end + 1)) {
            const TNString entry = server_values::fieldText(rest.substr(0, end), kLine, false);
            if (entry.empty()) continue;
            list += entry.view();
            list += ';';
            ++taken;
        }
        if (!list.empty()) items += TNWebData::item(name, list);
    }

    const QueryText& query_;
};

std::string kept(const std::string* value) {
    return value ? std::string(server_values::fieldText(*value, kLine, false).view()) : std::string();
}

}  // namespace

// Reads the kind and the id, then the fields, then the texts the record is found by. The result
// holds either a record or a problem.
UploadReading readUpload(const QueryText& query) {
    Reader reader(query);
    UploadReading reading;
    const auto kind = reader.numberOf("Typ", media_enums::kAudio, media_enums::kKniha);
    const auto id = reader.numberOf("IDZaznamu", -1, INT32_MAX);
    if (!reader.problem_.empty() || !kind) {
        // A missing kind sets no problem in numberOf(), so it gets its own text here.
        reading.problem = reader.problem_.empty() ? "Typ: missing" : reader.problem_;
        return reading;
    }
    // The fields common to all kinds come first, then those of the one kind, and the items keep
    // that order.
    fields::forEach(record_fields::kItem, [&](const auto& f) { reader.add(f); });
    if (*kind == media_enums::kAudio) fields::forEach(record_fields::kAudio, [&](const auto& f) { reader.add(f); });
    if (*kind == media_enums::kVideo) fields::forEach(record_fields::kVideo, [&](const auto& f) { reader.add(f); });
    if (*kind == media_enums::kKniha) fields::forEach(record_fields::kBook, [&](const auto& f) { reader.add(f); });
    if (!reader.problem_.empty()) {
        reading.problem = reader.problem_;
        return reading;
    }
    UploadedRecord r;
    // Without an id the record carries -1, which storeRecords() takes as a new one, as it does 0.
    r.clientRecordId = static_cast<int32_t>(id.value_or(-1));
    r.kind = static_cast<int32_t>(*kind);
    r.name = kept(reader.textOf("Nazev"));
    r.original = kept(reader.textOf("PuvodniNazev"));
    r.artist = kept(reader.textOf("Interpret"));
    // One of the two names is enough. The check is made on the cleaned texts, so a name that
    // cleaning leaves empty counts as missing.
    if (r.name.empty() && r.original.empty()) {
        reading.problem = "Nazev: missing";
        return reading;
    }
    r.items = std::move(reader.items);
    reading.record = std::move(r);
    return reading;
}

// The values follow the member order of StoredRecord. The turned key is made from the folded
// artist key, not from the raw text, so both are in the same form when compared.
StoredRecord toStored(const UploadedRecord& r, int32_t installation, bool approved) {
    const std::string artistKey = searchKey(r.artist);
    return {r.clientRecordId,
            installation,
            r.kind,
            approved,
            r.name,
            searchKey(r.name),
            searchKey(r.original),
            artistKey,
            surnameFirst(artistKey),
            r.items};
}

// Looks among the common fields, not those of a single kind; a name not found there gives an empty
// caption.
std::string serverFieldCaption(std::string_view serverName) {
    std::string caption;
    fields::forEach(record_fields::kItem, [&](const auto& f) {
        if (f.about.server == serverName) caption = cz(f.about.caption).view();
    });
    return caption;
}

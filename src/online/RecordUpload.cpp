#include "online/RecordUpload.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue/RecordFields.h"
#include "core/AppIdentity.h"
#include "core/TextHelpers.h"

namespace {

struct Param {
    std::string key;  // "&Name="
    std::string value;
    bool text = false;  // may be cut to fit
};

bool plainInUrl(unsigned char c) {
    return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

size_t encodedLength(std::string_view value) {
    size_t n = 0;
    for (const char c : value) n += plainInUrl(static_cast<unsigned char>(c)) ? 1 : 3;
    return n;
}

size_t lengthOf(const Param& p) { return p.key.size() + encodedLength(p.value); }

// The names of the identifiers' entries, each followed by ";"; unknown identifiers left out.
std::string names(const TNIdList& ids, const ValueList& list) {
    std::string text;
    for (const int32_t id : ids) {
        const int32_t index = list.indexOfId(id);
        if (index < 0) continue;
        text += list.at(index).name.view();
        text += ';';
    }
    return text;
}

class Params {
public:
    void add(std::string_view name, std::string value, bool text) {
        params_.push_back({"&" + std::string(name) + "=", std::move(value), text});
    }

    // Cuts the longest texts from their ends until the whole fits.
    void fitInto(size_t limit) {
        size_t total = 0;
        for (const Param& p : params_) total += lengthOf(p);
        while (total > limit) {
            Param* longest = nullptr;
            for (Param& p : params_)
                if (p.text && !p.value.empty() && (!longest || lengthOf(p) > lengthOf(*longest))) longest = &p;
            if (!longest) return;
            while (total > limit && !longest->value.empty()) {
                total -= plainInUrl(static_cast<unsigned char>(longest->value.back())) ? 1 : 3;
                longest->value.pop_back();
            }
        }
    }

    std::string joined() const {
        std::string out;
        for (const Param& p : params_) {
            out += p.key;
            out += urlEncode(p.value).view();
        }
        return out;
    }

private:
    std::vector<Param> params_;
};

struct Lists {
    const ValueList& categories;
    const ValueList& keywords;
};

// Numbers go as decimal digits, flags as 0 or 1, dates as day, month and year, identifier
// lists as the names of their entries.
template <class Field, class Part>
void add(Params& p, const Field& f, const Part& part, const Lists& lists) {
    using enum fields::Stored;
    using T = typename Field::ValueType;
    const std::string_view name = f.about.server;
    const T& value = part.*f.member;
    if constexpr (std::is_same_v<T, TNString>) {
        p.add(name, std::string(value.view()), true);
    } else if constexpr (Field::kStored == Date4) {
        const std::pair<const char*, uint16_t> parts[] = {
            {"Den", value.day}, {"Mesic", value.month}, {"Rok", value.year}};
        for (const auto& [suffix, number] : parts) p.add(std::string(name) + suffix, std::to_string(number), false);
    } else if constexpr (Field::kStored == Ids && std::is_same_v<Part, TNMediaItem>) {
        p.add(name, names(value, f.member == &TNMediaItem::Keywords ? lists.keywords : lists.categories), true);
    } else if constexpr (std::is_same_v<T, bool>) {
        p.add(name, value ? "1" : "0", false);
    } else if constexpr (std::is_integral_v<T>) {
        p.add(name, std::to_string(value), false);
    }
}

// The fields with a server name that travel to the server, by rank and then in table order.
template <class Table, class Part>
void addFields(Params& p, const Table& table, const Part& part, const Lists& lists) {
    int lowest = 0, highest = 0;
    fields::forEach(table, [&](const auto& f) {
        lowest = std::min(lowest, f.about.sendRank);
        highest = std::max(highest, f.about.sendRank);
    });
    for (int rank = lowest; rank <= highest; ++rank)
        fields::forEach(table, [&](const auto& f) {
            if (f.about.sendRank != rank || f.about.server.empty() || f.about.way == fields::Server::FillOnly) return;
            add(p, f, part, lists);
        });
}

}  // namespace

namespace serverRequest {

std::string upload(const TNMediaItem& r, const ValueList& categories, const ValueList& keywords,
                   int32_t installationId) {
    // The fixed start is never cut.
    const std::string start = "uloz-mediaitem.php?appid=" + std::to_string(app::kProgramNumber) +
                              "&appprefix=" + std::string(app::kProductCode) +
                              "&idinst=" + std::to_string(installationId) +
                              "&verze=" + std::to_string(app::kVersionNumber);
    Params params;
    const Lists lists{categories, keywords};
    addFields(params, record_fields::kItem, r, lists);
    if (const TNMediaAudio* a = r.audio()) addFields(params, record_fields::kAudio, *a, lists);
    if (const TNMediaVideo* v = r.video()) addFields(params, record_fields::kVideo, *v, lists);
    if (const TNMediaKniha* k = r.kniha()) addFields(params, record_fields::kBook, *k, lists);
    params.fitInto(kMaxUploadRequest > start.size() ? kMaxUploadRequest - start.size() : 0);
    return start + params.joined();
}

}  // namespace serverRequest

int32_t nextRecordToUpload(const TNMediaList& list) {
    for (int32_t i = 0; i < list.count(); ++i) {
        const RecordView r = list.view(i);
        if (!r.Smazano() && r.PovolitOdeslaniNaInternet() && r.StavOdeslani() <= 1 && r.IDZaznamu() != -2) return i;
    }
    return -1;
}

PendingUpload prepareUpload(const TNMediaList& list, int32_t index, int32_t installationId) {
    TNMediaItem r;
    if (!list.copyRecord(index, r)) throw std::bad_alloc();
    return {r.ID, r.Vytvoreno, r.Zmeneno,
            serverRequest::upload(r, list.kategorie.list, list.keywords.list, installationId)};
}

bool storeUploadAnswer(TNMediaList& list, const PendingUpload& sent, int32_t serverId, int64_t now) {
    const int32_t index = list.indexOfId(sent.recordId);
    if (index < 0) return false;
    TNMediaItem& r = list.record(index);
    if (!(r.Vytvoreno == sent.created)) return false;
    if (serverId > 0) r.IDZaznamu = serverId;
    if (r.Zmeneno == sent.changed) r.StavOdeslani = static_cast<int32_t>(std::clamp<int64_t>(now, 2, INT32_MAX));
    list.markChanged(true, true);
    return true;
}

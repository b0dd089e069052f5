#include "server/RecordSearch.h"

#include <algorithm>
#include <array>

namespace {

struct KeyWeight {
    std::string_view field;
    const std::string RecordQuery::*asked;
    const std::string StoredRecord::*stored;
    int whole, beginning;
};

constexpr std::array<KeyWeight, 3> kKeys = {{
    {"Nazev", &RecordQuery::nameKey, &StoredRecord::nameKey, 24, 12},
    {"PuvodniNazev", &RecordQuery::originalKey, &StoredRecord::originalKey, 16, 8},
    {"Interpret", &RecordQuery::artistKey, &StoredRecord::artistKey, 12, 6},
}};

}  // namespace

std::vector<RecordMatch> rankMatches(const std::vector<StoredRecord>& candidates, const RecordQuery& query,
                                     const CharacterOrder& order) {
    std::vector<RecordMatch> matches;
    for (const StoredRecord& r : candidates) {
        RecordMatch m{&r, 0, {}};
        int best = 0;
        for (const KeyWeight& k : kKeys) {
            const std::string& asked = query.*k.asked;
            const std::string& stored = r.*k.stored;
            if (asked.empty() || !stored.starts_with(asked)) continue;
            const int points = stored.size() == asked.size() ? k.whole : k.beginning;
            m.score += points;
            if (points > best) {
                best = points;
                m.by = k.field;
            }
        }
        if (m.score == 0) continue;
        if (r.approved) ++m.score;
        matches.push_back(m);
    }
    std::sort(matches.begin(), matches.end(), [&order](const RecordMatch& a, const RecordMatch& b) {
        if (a.score != b.score) return a.score > b.score;
        const int byName = order.compare(a.record->name, b.record->name);
        if (byName != 0) return byName < 0;
        return a.record->id < b.record->id;
    });
    return matches;
}

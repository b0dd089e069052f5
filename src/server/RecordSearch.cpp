/*
 * Scores candidate records against the asked search keys and sorts them. Each row of a constant
 * table ties one key of the query to the stored fields it is compared with and to its points. The
 * matches point into the caller's candidates, which must outlive them unchanged.
 */
#include "server/RecordSearch.h"

#include <algorithm>
#include <array>

namespace {

struct KeyWeight {
    std::string_view field;
    const std::string RecordQuery::*asked;
    const std::string StoredRecord::*stored;
    const std::string StoredRecord::*alsoStored;  // another form of the same field, or null
    int whole, beginning;

    // The points the record gets for the field: the better of its forms.
    int points(const RecordQuery& query, const StoredRecord& r) const {
        const std::string& key = query.*asked;
        // An empty key is the beginning of every text, so without this a field not asked for would
        // give points.
        if (key.empty()) return 0;
        int best = 0;
        for (const auto form : {stored, alsoStored}) {
            if (form == nullptr || !(r.*form).starts_with(key)) continue;
            best = std::max(best, (r.*form).size() == key.size() ? whole : beginning);
        }
        return best;
    }
};

// Points of different fields add up: original title and performer both whole make 16 + 12 = 28 and
// outrank a whole title alone, 24.
constexpr std::array<KeyWeight, 3> kKeys = {{
    {"Nazev", &RecordQuery::nameKey, &StoredRecord::nameKey, nullptr, 24, 12},
    {"PuvodniNazev", &RecordQuery::originalKey, &StoredRecord::originalKey, nullptr, 16, 8},
    {"Interpret", &RecordQuery::artistKey, &StoredRecord::artistKey, &StoredRecord::artistTurnedKey, 12, 6},
}};

}  // namespace

std::vector<RecordMatch> rankMatches(const std::vector<StoredRecord>& candidates, const RecordQuery& query,
                                     const CharacterOrder& order) {
    std::vector<RecordMatch> matches;
    for (const StoredRecord& r : candidates) {
        RecordMatch m{&r, 0, {}};
        int best = 0;
        for (const KeyWeight& k : kKeys) {
            const int points = k.points(query, r);
            m.score += points;
            // On equal points the earlier row keeps the name: a title's beginning and a whole
            // performer both give 12, and "Nazev" stays.
            if (points > best) {
                best = points;
                m.by = k.field;
            }
        }
        if (m.score == 0) continue;
        // The points in the table are all even, so this one point decides only between otherwise
        // equal scores.
        if (r.approved) ++m.score;
        matches.push_back(m);
    }
    std::sort(matches.begin(), matches.end(), [&order](const RecordMatch& a, const RecordMatch& b) {
        if (a.score != b.score) return a.score > b.score;
        const int byName = order.compare(a.record->name, b.record->name);
        if (byName != 0) return byName < 0;
        // The id makes the order definite, so asking for matches by position gives consistent
        // results.
        return a.record->id < b.record->id;
    });
    return matches;
}

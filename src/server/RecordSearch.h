#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterOrder.h"
#include "server/ServerStore.h"

// A found record and how well it matches.
struct RecordMatch {
    const StoredRecord* record = nullptr;
    int score = 0;
    std::string_view by;  // the server name of the field that matched best
};

// The candidates that match at least one asked key, best first: a whole key before a
// beginning, the title before the original title before the performer, an approved record
// before others; equal ones in Czech alphabetical order of their titles.
std::vector<RecordMatch> rankMatches(const std::vector<StoredRecord>& candidates, const RecordQuery& query,
                                     const CharacterOrder& order);

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "server/ServerStore.h"

enum class RecordSource { Csv, Tellico };

struct RecordImportResult {
    std::string problem;             // empty when imported
    std::vector<std::string> notes;  // rows left out, and why (UTF-8)
    int64_t imported = 0;
};

// Loads the records of a CSV file or a Tellico collection, read by the program's own
// importers, into the shared database as approved records of the operator. A CSV file whose
// rows do not name their kind takes `kind` (1-3). All records or none are stored.
RecordImportResult importRecords(ServerStore& store, RecordSource source, const std::filesystem::path& file,
                                 int32_t kind, const Clock& clock, const CharacterOrder& order);

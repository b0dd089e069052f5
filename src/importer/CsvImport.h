#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "importer/CsvTable.h"
#include "importer/ImportBatch.h"
#include "importer/ImportFields.h"

// Which field each column fills, and the kind of rows whose kind no column gives.
struct CsvMapping {
    std::vector<ImportField> columns;  // one per header cell
    int32_t kind = 0;                  // 1-3; 0: every row must name its kind

    bool mapsKind() const;
};

// The fields the headers name; a column without a header whose cells all name kinds gives the kind.
CsvMapping guessCsvMapping(const CsvTable& table);

// Told now and then how many rows are done; answering false stops the import.
using ImportProgress = std::function<bool(int64_t done, int64_t total)>;

// Makes a record of every row the catalogue can hold and lists the others with the reason.
// False when stopped; the batch is then to be thrown away.
bool importCsv(const CsvTable& table, const CsvMapping& mapping, ImportBatch& batch, const ImportProgress& progress);

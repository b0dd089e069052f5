#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "importer/ByteSource.h"
#include "importer/CsvTable.h"
#include "importer/ImportBatch.h"
#include "importer/ImportFields.h"

// Which field each column fills, and the kind of rows whose kind no column gives.
struct CsvMapping {
    std::vector<ImportField> columns;  // one per header cell
    int32_t kind = 0;                  // 1-3; 0: every row must name its kind

    bool mapsKind() const;
};

// The fields the headers name; a column without a header whose cells (in the table's first
// rows) all name kinds gives the kind. Linear in the header's size.
CsvMapping guessCsvMapping(const CsvTable& table);

struct CsvImportResult {
    CsvStatus status = CsvStatus::Ok;
    std::string problem;  // Czech (UTF-8) unless Ok or Cancelled
};

// Reads the rows of the source, which readCsv has read into the table before, one at a time:
// makes a record of every row the catalogue can hold and lists the others with the reason. A
// file beyond the limits is refused. Unless Ok, the batch is to be thrown away.
CsvImportResult importCsv(ByteSource& source, const CsvTable& table, const CsvMapping& mapping, ImportBatch& batch,
                          const ImportProgress& progress);

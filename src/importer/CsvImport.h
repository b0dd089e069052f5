#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "importer/ByteSource.h"
#include "importer/CsvPresets.h"
#include "importer/CsvTable.h"
#include "importer/ImportBatch.h"
#include "importer/ImportFields.h"

// Which field each column fills, and the kind of rows whose kind no column gives.
struct CsvMapping {
    std::vector<ImportField> columns;  // one per header cell
    int32_t kind = 0;                  // 1-3; 0: every row must name its kind
    int32_t ratingScale = 100;         // what the highest rating is: 5 stars, 10 points or 100 per cent
    // Whether a label another record has refuses the row; else the row comes without it.
    bool labelsAreIdentifiers = true;
    const CsvPreset* preset = nullptr;  // the known layout the file has

    bool mapsKind() const;
};

// The fields of a known layout's columns, else the fields the headers name; a column without
// a header whose cells (in the table's first rows) all name kinds gives the kind. The rating
// scale is the layout's, else the one the first rows' ratings fit. Linear in the header's size.
CsvMapping guessCsvMapping(const CsvTable& table);

// The scale the ratings of the table's first rows fit: 5 stars when none is above 5, 10 points
// when none is above 10, else 100 per cent.
int32_t ratingScaleOf(const CsvTable& table, const CsvMapping& mapping);

struct CsvImportResult {
    CsvStatus status = CsvStatus::Ok;
    std::string problem;  // Czech (UTF-8) unless Ok or Cancelled
};

// Reads the rows of the source, which readCsv has read into the table before, one at a time:
// makes a record of every row the catalogue can hold and lists the others with the reason. A
// file beyond the limits is refused. Unless Ok, the batch is to be thrown away.
CsvImportResult importCsv(ByteSource& source, const CsvTable& table, const CsvMapping& mapping, ImportBatch& batch,
                          const ImportProgress& progress);

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaObaly.h"
#include "importer/CsvImport.h"
#include "importer/ImportBatch.h"
#include "importer/TellicoArchive.h"

// Puts a picture (the bytes of a Tellico image) into a record's cover; false when it cannot.
using CoverSink = std::function<bool(TNMediaObal& cover, std::string_view picture)>;

struct TellicoImportResult {
    enum class Status { Done, Cancelled, NotTellico, UnsupportedCollection };
    Status status = Status::Done;
    std::string problem;    // Czech (UTF-8) unless Done
    int coversLeftOut = 0;  // pictures missing, too large or not taken by the sink
};

// What a collection holds, for showing before it is imported.
struct TellicoSummary {
    int kind = 0;  // the record kind its entries become; 0 when the collection cannot be imported
    int64_t entries = 0;
    std::vector<std::string> firstTitles;  // UTF-8
};
// Nothing when the file is not a Tellico collection.
std::optional<TellicoSummary> summarizeTellico(const TellicoArchive& archive, size_t titles = 10);

// Records from the entries of a collection of books (also bibliography and comics), videos or
// music: a record per entry the catalogue can hold, the others refused with the reason. The
// entry numbers of refusals count from 1. Covers only when a sink is given.
TellicoImportResult importTellico(const TellicoArchive& archive, ImportBatch& batch, const ImportProgress& progress,
                                  const CoverSink& covers = {});

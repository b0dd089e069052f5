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
#include "importer/ImportedValues.h"
#include "importer/TellicoArchive.h"

// Puts a picture (the bytes of a Tellico image) into a record's cover; the reason (Czech, UTF-8)
// when it cannot.
using CoverSink = std::function<ImportReason(TNMediaObal& cover, std::string_view picture)>;

struct TellicoImportResult {
    enum class Status { Done, Cancelled, NotTellico, UnsupportedCollection, Refused };
    Status status = Status::Done;
    std::string problem;  // Czech (UTF-8) unless Done
    // Entries whose picture was missing, too large or not taken by the sink, and why.
    std::vector<RefusedRow> leftOutCovers;
    // The names of the collection's fields with values no record field takes, each once.
    std::vector<std::string> leftOutFields;
};

// What a collection holds, for showing before it is imported.
struct TellicoSummary {
    int kind = 0;      // the record kind its entries become; 0 when the import is to be given one
    std::string name;  // the collection's kind in Czech (UTF-8): "Sbírka knih"
    int64_t entries = 0;
    std::vector<std::string> firstTitles;  // UTF-8
};
// Nothing when the file is not a Tellico collection, or the reading was stopped.
std::optional<TellicoSummary> summarizeTellico(const TellicoArchive& archive, size_t titles = 10,
                                               const ImportProgress& progress = {});

// Records from the entries of a collection, read one at a time: a record per entry the catalogue
// can hold, the others refused with the reason. Books (also bibliography and comics), videos and
// music become records of their kind; the entries of other collections (board games, wine…)
// become records of kindOfOthers, taking the fields every record has, and without it the
// collection is refused (UnsupportedCollection, kChooseKind). The entry numbers of refusals count
// from 1. Covers only when a sink is given. A collection of more entries than a catalogue holds
// is refused (Refused, the reason in problem); unless Done, the batch is to be thrown away.
TellicoImportResult importTellico(const TellicoArchive& archive, ImportBatch& batch, const ImportProgress& progress,
                                  const CoverSink& covers = {}, int kindOfOthers = 0);

inline constexpr const char* kChooseKind = "Zvolte typ záznamů, které mají položky sbírky dostat.";

// Feeds arbitrary bytes to the CSV importer, as it streams a file, with the columns its headers name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "importer/CsvImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CharacterOrder order;
    const FixedClock clock({2026, 12, 15, 10, 20, 30, 0, 0});
    CatalogueDocument doc(clock, order);
    doc.makeNew();
    MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
    CsvTable table;
    std::string problem;
    if (readCsv(source, table, problem, kCsvPreview) != CsvStatus::Ok) return 0;
    CsvMapping mapping = guessCsvMapping(table);
    mapping.kind = 2;
    ImportBatch batch(doc);
    if (importCsv(source, table, mapping, batch, {}).status != CsvStatus::Ok) return 0;
    batch.commit(doc);
    return 0;
}

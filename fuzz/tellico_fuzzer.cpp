// Feeds arbitrary bytes to the Tellico collection importer: the zip, its XML and its pictures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "importer/TellicoImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CharacterOrder order;
    const FixedClock clock({2026, 12, 15, 10, 20, 30, 0, 0});
    CatalogueDocument doc(clock, order);
    doc.makeNew();
    // Small limits, so the fuzzer's memory cap is not what stops a bomb.
    TellicoArchive archive({.xmlBytes = 4 << 20, .imageBytes = 1 << 20});
    if (archive.open(std::string_view(reinterpret_cast<const char*>(data), size)) != TellicoArchive::OpenResult::Ok)
        return 0;
    ImportBatch batch(doc);
    const auto result =
        importTellico(archive, batch, {}, [](TNMediaObal&, std::string_view) -> ImportReason { return "not taken"; });
    if (result.status == TellicoImportResult::Status::Done) batch.commit(doc);
    return 0;
}

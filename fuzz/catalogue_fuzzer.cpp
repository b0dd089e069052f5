// Feeds arbitrary bytes to the catalogue file reader, and to one record's reader and check.
#include <cstddef>
#include <cstdint>

#include "core/ByteCursor.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "document/CatalogueFile.h"
#include "support/FakePasswordVerifier.h"

namespace {

// Opening checks records by passing over them; whatever that accepts, reading must accept
// too, ending at the same byte, or a record would fail when a page first asks for it.
void checkOneRecord(const uint8_t* data, size_t size) {
    MemoryInput readIn({data, size});
    FieldReader read(readIn);
    TNMediaItem record;
    const bool readOk = record.read(read, TNMediaItem::kFileVersion);
    const auto agrees = [&](auto& skip) {
        const bool skipOk = TNMediaItem::skip(skip);
        return readOk == skipOk && (!readOk || read.remaining() == skip.remaining());
    };
    MemoryInput skipIn({data, size});
    FieldReader stream(skipIn);
    ByteCursor cursor({data, size});
    if (!agrees(stream) || !agrees(cursor)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkOneRecord(data, size);
    const CharacterOrder order;
    const FixedClock clock({2026, 12, 15, 10, 20, 30, 0, 0});
    const FakePasswordVerifier verifier;
    CatalogueDocument doc(clock, order);
    MemoryInput in({data, size});
    FieldReader r(in);
    // A password, so that a protected catalogue's verifier is checked too.
    if (catalogue_file::read(doc, r, TNString("heslo"), verifier) != catalogue_file::ReadResult::Ok) return 0;
    for (int32_t i = 0; i < doc.list.count(); ++i) {
        TNMediaItem whole;
        if (!doc.list.copyRecord(i, whole)) __builtin_trap();
    }
    return 0;
}

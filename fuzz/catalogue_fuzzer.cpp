// Feeds arbitrary bytes to the catalogue file reader.
#include <cstddef>
#include <cstdint>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "document/CatalogueFile.h"
#include "support/FakePasswordVerifier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CharacterOrder order;
    const FixedClock clock({2026, 12, 15, 10, 20, 30, 0, 0});
    const FakePasswordVerifier verifier;
    CatalogueDocument doc(clock, order);
    MemoryInput in({data, size});
    FieldReader r(in);
    // A password, so that a protected catalogue's verifier is checked too.
    catalogue_file::read(doc, r, TNString("heslo"), verifier);
    return 0;
}

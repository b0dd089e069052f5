// Feeds arbitrary bytes to the contacts file reader.
#include <cstddef>
#include <cstdint>

#include "contacts/TNKontakty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CharacterOrder order;
    TNKontakty contacts(order);
    MemoryInput in({data, size});
    FieldReader r(in);
    contacts.read(r);
    return 0;
}

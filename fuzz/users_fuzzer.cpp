// Feeds arbitrary bytes to the users file reader.
#include <cstddef>
#include <cstdint>

#include "users/TNUzivatele.h"
#include "users/UsersTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FakePasswordVerifier verifier;
    FakeSecretProtector protector;
    TNUzivatele users(verifier, protector);
    MemoryInput in({data, size});
    users.readFrom(in);
    return 0;
}

// Feeds arbitrary request targets to lumidex-server's request handling, on a database in memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "server/RequestHandler.h"
#include "server/SqliteStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SqliteStore store(":memory:");
    static const FixedClock clock(LocalTime{2026, 12, 16, 10, 0, 0, 0, 1797415200});
    static const CharacterOrder order;
    static RequestHandler handler(store, clock, ServerSettings{}, order);
    static const int32_t installation = store.logIn(-1, 109, 1797415200);
    (void)installation;
    const ServerAnswer answer = handler.handle({reinterpret_cast<const char*>(data), size}, "127.0.0.1");
    // Every answer is a status the program knows and items, or nothing.
    if (answer.status < 200 || answer.status > 503) __builtin_trap();
    if (!answer.body.empty() && answer.body.front() != '[') __builtin_trap();
    return 0;
}

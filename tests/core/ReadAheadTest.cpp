#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "core/ReadAhead.h"

namespace {

std::vector<uint8_t> numbered(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 % 251);
    return bytes;
}

// A source that says it holds more than it gives, as a file that shrinks while it is read.
class ShrinkingInput final : public InputStream {
public:
    ShrinkingInput(uint64_t claimed, uint64_t given) : claimed_(claimed), given_(given) {}

private:
    size_t readOn(uint8_t* dst, size_t n) override {
        const auto part = static_cast<size_t>(std::min<uint64_t>(n, given_ - read_));
        std::memset(dst, 0, part);
        read_ += part;
        claimed_ -= std::min<uint64_t>(n, claimed_);  // what was asked for is gone either way
        return part;
    }
    uint64_t notHeld() const override { return claimed_; }

    uint64_t claimed_;
    uint64_t given_;
    uint64_t read_ = 0;
};

// Reading into buffers of its own or into memory the caller gives.
struct Mode {
    const char* name;
    bool intoGiven;
};
constexpr Mode kModes[] = {{"own buffers", false}, {"given memory", true}};
constexpr size_t kRoom = 16;

std::unique_ptr<ReadAhead> readAhead(const Mode& mode, FieldReader& r, std::vector<uint8_t>& into, size_t chunk) {
    if (!mode.intoGiven) return std::make_unique<ReadAhead>(r, chunk, kRoom);
    into.resize(static_cast<size_t>(r.remaining()));
    return std::make_unique<ReadAhead>(r, std::span<uint8_t>(into), chunk);
}

// Each window is the piece the caller carried over followed by the next bytes of the input,
// whatever the chunk size and however much is carried (none, within the room, beyond it); the
// final window is the only last one and ends with the input.
TEST(ReadAheadTest, WindowsAreTheCarriedPieceAndTheNextChunk) {
    struct Case {
        size_t size;
        size_t chunk;
    };
    const Case cases[] = {{1, 4}, {4096, 4096}, {4097, 4096}, {100000, 4096}, {100000, 333}, {5, 1 << 20}, {0, 64}};
    const size_t carries[] = {0, 3, kRoom, kRoom + 1, 1000};
    for (const Mode& mode : kModes) {
        for (const Case& c : cases) {
            const std::string what = std::string(mode.name) + ", " + std::to_string(c.size) + " bytes in chunks of " +
                                     std::to_string(c.chunk);
            const std::vector<uint8_t> bytes = numbered(c.size + 3);
            MemoryInput in(bytes);
            FieldReader r(in);
            r.u2();
            r.u1();
            const std::span<const uint8_t> rest = std::span(bytes).subspan(3);
            std::vector<uint8_t> into;
            const std::unique_ptr<ReadAhead> ahead = readAhead(mode, r, into, c.chunk);
            size_t end = 0;  // of the input read so far
            std::span<const uint8_t> carried;
            for (size_t turn = 0;; ++turn) {
                const std::optional<ReadAhead::Window> window = ahead->next(carried);
                ASSERT_TRUE(window) << what;
                const size_t start = end - carried.size();
                ASSERT_GE(window->bytes.size(), carried.size()) << what;
                end = start + window->bytes.size();
                ASSERT_LE(end, rest.size()) << what;
                ASSERT_TRUE(std::ranges::equal(window->bytes, rest.subspan(start, window->bytes.size())))
                    << what << ", window " << turn;
                EXPECT_EQ(window->last, end == rest.size()) << what << ", window " << turn;
                if (window->last) break;
                const size_t keep = std::min(carries[turn % std::size(carries)], window->bytes.size());
                carried = window->bytes.last(keep);
            }
            EXPECT_TRUE(r.ok()) << what;
        }
    }
}

// A caller that stops early leaves the thread waiting for a buffer; ending must not hang.
TEST(ReadAheadTest, StoppingBeforeTheEndEndsTheReading) {
    const std::vector<uint8_t> bytes = numbered(1 << 20);
    for (const Mode& mode : kModes) {
        for (int taken = 0; taken < 3; ++taken) {
            MemoryInput in(bytes);
            FieldReader r(in);
            std::vector<uint8_t> into;
            const std::unique_ptr<ReadAhead> ahead = readAhead(mode, r, into, 1024);
            for (int i = 0; i < taken; ++i) ASSERT_TRUE(ahead->next({})) << mode.name;
        }
    }
}

TEST(ReadAheadTest, AnInputThatEndsEarlyFailsTheReader) {
    for (const Mode& mode : kModes) {
        ShrinkingInput in(10000, 2500);
        FieldReader r(in);
        std::optional<ReadAhead::Window> window;
        int windows = 0;
        {
            std::vector<uint8_t> into;
            const std::unique_ptr<ReadAhead> ahead = readAhead(mode, r, into, 1000);
            while ((window = ahead->next({})) && !window->last) ++windows;
        }
        EXPECT_FALSE(window) << mode.name;
        EXPECT_EQ(windows, 2) << mode.name;
        EXPECT_FALSE(r.ok()) << mode.name;
    }
}

}  // namespace

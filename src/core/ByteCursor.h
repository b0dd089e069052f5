#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/FieldIO.h"

// Passes over fields of bytes already in memory with every check FieldReader makes, for the
// walks that check each record of a whole catalogue. The position is the cursor's own, not a
// stream's behind a reference, so a walk keeps it at hand instead of in memory. A failure is
// sticky as the reader's: nothing is left to take after it.
class ByteCursor : public FieldTaking<ByteCursor> {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool ok() const { return ok_; }
    void fail() {
        ok_ = false;
        next_ = end_;
    }
    uint64_t remaining() const { return static_cast<uint64_t>(end_ - next_); }
    const uint8_t* position() const { return next_; }

    uint32_t readUInt(int bytes) {
        if (remaining() < static_cast<size_t>(bytes)) {
            fail();
            return 0;
        }
        uint32_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, next_, static_cast<size_t>(bytes));
        } else {
            for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | next_[i];
        }
        next_ += bytes;
        return v;
    }
    bool raw(uint8_t* dst, size_t n) {
        if (!skip(n)) return false;
        if (n) std::memcpy(dst, next_ - n, n);
        return true;
    }
    bool skip(size_t n) {
        if (remaining() < n)
            fail();
        else
            next_ += n;
        return ok_;
    }
    bool skipText(TextWidth width) {
        const uint32_t length = readUInt(static_cast<int>(width) / 8);
        if (length > FieldReader::kMaxTextLength) fail();
        return skip(length);
    }

    // As FieldReader::countFits.
    bool countFits(uint32_t count, uint32_t minItemBytes, uint32_t capacity) {
        if (count > capacity || static_cast<uint64_t>(count) * minItemBytes > remaining()) fail();
        return ok_;
    }

private:
    const uint8_t* next_;
    const uint8_t* end_;
    bool ok_ = true;
};

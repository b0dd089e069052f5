#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/ByteCursor.h"
#include "core/ByteStream.h"
#include "core/FieldIO.h"

// Bytes of anything that writes itself to a FieldWriter (a record, a kind part, a list).
template <class T>
std::vector<uint8_t> bytesOf(const T& value) {
    MemoryOutput out;
    FieldWriter w(out);
    value.write(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

// Builds expected file bytes field by field.
class Bytes {
public:
    Bytes& u1(uint32_t v) {
        return put([&](FieldWriter& w) { w.u1(v); });
    }
    Bytes& u2(uint32_t v) {
        return put([&](FieldWriter& w) { w.u2(v); });
    }
    Bytes& u4(uint32_t v) {
        return put([&](FieldWriter& w) { w.u4(v); });
    }
    Bytes& t8(const TNString& s) {
        return put([&](FieldWriter& w) { w.text8(s); });
    }
    Bytes& t16(const TNString& s) {
        return put([&](FieldWriter& w) { w.text16(s); });
    }
    Bytes& t32(const TNString& s) {
        return put([&](FieldWriter& w) { w.text32(s); });
    }
    Bytes& b32(const TNString& s) {
        return put([&](FieldWriter& w) { w.bytes32(s); });
    }
    Bytes& date4(uint8_t day, uint8_t month, uint16_t year) { return u1(day).u1(month).u2(year); }
    Bytes& stamp7(uint8_t day, uint8_t month, uint16_t year, uint8_t h, uint8_t m, uint8_t s) {
        return date4(day, month, year).u1(h).u1(m).u1(s);
    }
    Bytes& append(std::span<const uint8_t> more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    template <class F>
    Bytes& put(F f) {
        MemoryOutput out;
        FieldWriter w(out);
        f(w);
        return append(out.bytes());
    }
    std::vector<uint8_t> bytes_;
};

// Reads one T (with read(FieldReader&, args...)) and tells whether it read and what was left.
struct ReadOutcome {
    bool ok = false;
    uint64_t remaining = 0;
};

template <class T, class... Args>
ReadOutcome readFrom(std::span<const uint8_t> bytes, T& into, Args... args) {
    MemoryInput in(bytes);
    FieldReader r(in);
    const bool ok = into.read(r, args...);
    EXPECT_EQ(ok, r.ok()) << "a read's result and its reader must agree";
    // Opening a catalogue checks records by passing over them, through a stream or over bytes in
    // memory: either must accept exactly what reading accepts and end at the same byte.
    if constexpr (requires { T::kFileVersion; }) {
        if (((args == T::kFileVersion) && ...)) {
            const auto skipAgrees = [&](auto& s, const char* over) {
                EXPECT_EQ(T::skip(s), ok) << "skipping " << over << " and reading disagree";
                if (ok) {
                    EXPECT_EQ(s.remaining(), r.remaining()) << "skipping " << over << " ends elsewhere than reading";
                }
            };
            MemoryInput again(bytes);
            FieldReader stream(again);
            skipAgrees(stream, "a stream");
            ByteCursor cursor(bytes);
            skipAgrees(cursor, "bytes in memory");
        }
    }
    return {ok, r.remaining()};
}

/*
 * Turns stream bytes into numbers, texts and file headers and back, least significant byte first.
 * Reading takes bytes the stream already holds where it can and otherwise goes through raw();
 * writing fills the stream's own room or goes through raw() too. Each side keeps an ok_ flag that,
 * once cleared, leaves the stream untouched, so a run of fields can be handled first and checked
 * afterwards. Fields carry no marks of their own, so they must be read in exactly the order they
 * were written.
 */
#include "core/FieldIO.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Text32 stops at 2^31 - 1 because text() passes the length on as an int32_t; the other widths
// give all ones, so Text8 gives 255.
constexpr uint64_t maxLength(TextWidth w) {
    return w == TextWidth::Text32 ? 0x7FFFFFFFull : (1ull << static_cast<int>(w)) - 1;
}
constexpr int prefixBytes(TextWidth w) { return static_cast<int>(w) / 8; }
}  // namespace

// Builds the value from the last byte down: 34 12 gives 0x12, then 0x1234. The buffer limits bytes
// to 4.
uint32_t FieldReader::readUIntSlowly(int bytes) {
    std::array<uint8_t, 4> b{};
    if (!raw(b.data(), static_cast<size_t>(bytes))) return 0;
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[static_cast<size_t>(i)];
    return v;
}

// A short read counts as failure, though dst may already hold part of the data.
bool FieldReader::raw(uint8_t* dst, size_t n) {
    if (!ok_) return false;
    if (in_.read(dst, n) != n) ok_ = false;
    return ok_;
}

bool FieldReader::skip(size_t n) {
    if (!ok_) return false;
    if (in_.held() >= n) {
        in_.take(n);
        return true;
    }
    std::array<uint8_t, 4096> scratch{};
    while (n > 0 && ok_) {
        const size_t part = std::min(n, scratch.size());
        raw(scratch.data(), part);
        n -= part;
    }
    return ok_;
}

// Checks the length before moving, so an impossible one fails without consuming the rest of the
// input.
bool FieldReader::skipTextSlowly(uint32_t length) {
    if (!ok_) return false;
    if (length > maxLength(TextWidth::Text32) || length > in_.remaining()) {
        ok_ = false;
        return false;
    }
    return skip(length);
}

namespace {
// Eight bytes at a time: texts are stored complemented, and this is most of reading them.
void copyComplemented(uint8_t* dst, const uint8_t* src, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, src + i, 8);
        word = ~word;
        std::memcpy(dst + i, &word, 8);
    }
    for (; i < n; ++i) dst[i] = static_cast<uint8_t>(~src[i]);
}
}  // namespace

bool FieldReader::text(TNString& out, TextWidth width, bool complemented) {
    const uint32_t length = readUInt(prefixBytes(width));
    if (!ok_) return false;
    char* place = nullptr;
    if (length > in_.remaining() || length > maxLength(TextWidth::Text32) ||
        !(place = out.overwrite(static_cast<int32_t>(length)))) {
        ok_ = false;
        return false;
    }
    auto* dst = reinterpret_cast<uint8_t*>(place);
    if (in_.held() >= length) {
        const uint8_t* src = in_.take(length);
        if (complemented)
            copyComplemented(dst, src, length);
        else
            std::memcpy(dst, src, length);
        return true;
    }
    if (!raw(dst, length)) {
        out.clear();  // nothing of what was not read
        return false;
    }
    // Complementing in place works because each word is loaded whole before it is stored back.
    if (complemented) copyComplemented(dst, dst, length);
    return true;
}

bool FieldReader::countFits(uint32_t count, uint32_t minItemBytes, uint32_t capacity) {
    if (!ok_) return false;
    // What the source holds answers most checks without asking it for the rest.
    const uint64_t needed = static_cast<uint64_t>(count) * minItemBytes;
    if (count > capacity || (needed > in_.held() && needed > in_.remaining())) ok_ = false;
    return ok_;
}

void FieldWriter::writeUInt(uint32_t value, int bytes) {
    std::array<uint8_t, 4> b{};
    for (int i = 0; i < bytes; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    raw(b.data(), static_cast<size_t>(bytes));
}

void FieldWriter::raw(const uint8_t* src, size_t n) {
    if (ok_ && n > 0 && !out_.put(src, n) && !out_.write(src, n)) ok_ = false;
}

void FieldWriter::text(const TNString& s, TextWidth width, bool complemented) {
    // The prefix and the bytes both use the cut length, so they agree: 300 bytes as Text8 are
    // stored as 255.
    const auto length = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(s.length()), maxLength(width)));
    writeUInt(length, prefixBytes(width));
    if (!complemented) {
        raw(s.bytes(), length);
        return;
    }
    if (length == 0 || !ok_) return;
    if (uint8_t* dst = out_.room(length)) {
        copyComplemented(dst, s.bytes(), length);
        return;
    }
    std::array<uint8_t, 4096> chunk;  // NOLINT: each part is filled before it is written
    // Without room for the whole text it goes out in parts: 10000 bytes as 4096, 4096 and 1808.
    for (uint32_t done = 0; done < length;) {
        const uint32_t n = std::min<uint32_t>(length - done, chunk.size());
        copyComplemented(chunk.data(), s.bytes() + done, n);
        raw(chunk.data(), n);
        done += n;
    }
}

void FieldWriter::date4(const TNDatumCas& d) {
    u1(d.day);
    u1(d.month);
    u2(d.year);
}

void FieldWriter::time3(const TNDatumCas& d) {
    u1(d.hour);
    u1(d.minute);
    u1(d.second);
}

uint16_t readHeader(FieldReader& r, std::string_view magic, uint16_t* secondValue) {
    const uint16_t length = r.u2();
    if (!r.ok() || length > r.remaining()) return 0;
    std::string found(length, '\0');
    if (!r.raw(reinterpret_cast<uint8_t*>(found.data()), length)) return 0;
    // Compared as a C string, as the files were always read.
    if (std::string_view(found.c_str()) != magic) return 0;
    const uint16_t version = r.u2();
    if (secondValue) {
        // The caller's value changes only when the field was read completely.
        const uint16_t second = r.u2();
        if (r.ok()) *secondValue = second;
    }
    // A stored version of 0 looks the same to the caller as a failed header.
    return r.ok() ? version : 0;
}

void writeHeader(FieldWriter& w, std::string_view magic, uint16_t version) {
    w.u2(static_cast<uint32_t>(magic.size()));
    w.raw(reinterpret_cast<const uint8_t*>(magic.data()), magic.size());
    w.u2(version);
}

void writeHeader(FieldWriter& w, std::string_view magic, uint16_t version, uint16_t secondValue) {
    writeHeader(w, magic, version);
    w.u2(secondValue);
}

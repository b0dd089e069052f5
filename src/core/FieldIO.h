#pragma once

#include <cstdint>
#include <string_view>

#include "core/ByteStream.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// Width of a text's length prefix in the data files.
enum class TextWidth : int { Text8 = 8, Text16 = 16, Text24 = 24, Text32 = 32 };

// The fields every reader builds from its readUInt: numbers of 1..4 bytes, least significant
// first; dates as day, month UInt1, year UInt2; times as hour, minute, second UInt1.
template <class Reader>
class FieldTaking {
public:
    uint8_t u1() { return static_cast<uint8_t>(self().readUInt(1)); }
    uint16_t u2() { return static_cast<uint16_t>(self().readUInt(2)); }
    uint32_t u4() { return self().readUInt(4); }
    // A 32-bit field that holds a signed value (-1 stored as FF FF FF FF).
    int32_t i4() { return static_cast<int32_t>(self().readUInt(4)); }
    bool boolean() { return self().readUInt(1) != 0; }

    void date4(TNDatumCas& d) {
        d.day = u1();
        d.month = u1();
        d.year = u2();
    }
    void time3(TNDatumCas& d) {
        d.hour = u1();
        d.minute = u1();
        d.second = u1();
    }
    void stamp7(TNDatumCas& d) {
        date4(d);
        time3(d);
    }

private:
    Reader& self() { return static_cast<Reader&>(*this); }
};

// Reads the little-endian fields of the data files. A failure is sticky: once a read
// runs past the end or a count cannot fit, every further read fails and returns zero,
// so a format reader may read on and check ok() where it must decide.
class FieldReader : public FieldTaking<FieldReader> {
public:
    explicit FieldReader(InputStream& in) : in_(in) {}

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    uint64_t remaining() const { return in_.remaining(); }

    // 1..4 bytes, least significant first. Taken from the bytes the source holds when it
    // can, since this runs for nearly every field of a catalogue.
    uint32_t readUInt(int bytes) {
        if (!ok_ || in_.held() < static_cast<size_t>(bytes)) return readUIntSlowly(bytes);
        const uint8_t* b = in_.take(static_cast<size_t>(bytes));
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
        return v;
    }

    // Length prefix, then the bytes, complemented when asked. The length is checked
    // against what remains before anything is allocated.
    bool text(TNString& out, TextWidth width, bool complemented = true);
    bool text8(TNString& out) { return text(out, TextWidth::Text8); }
    bool text16(TNString& out) { return text(out, TextWidth::Text16); }
    bool text32(TNString& out) { return text(out, TextWidth::Text32); }
    bool bytes32(TNString& out) { return text(out, TextWidth::Text32, false); }
    bool raw(uint8_t* dst, size_t n);
    // Passes over bytes without keeping them; fails like raw() when fewer remain.
    bool skip(size_t n);
    // Passes over a text with the checks text() makes, allocating nothing. Inline, since
    // opening a catalogue passes over every text in it.
    bool skipText(TextWidth width) {
        const uint32_t length = readUInt(static_cast<int>(width) / 8);
        if (ok_ && length <= in_.held() && length <= kMaxTextLength) {
            in_.take(length);
            return true;
        }
        return skipTextSlowly(length);
    }

    // A count of items about to be read: it must not exceed the capacity and the rest of
    // the input must be able to hold that many items of at least minItemBytes each.
    bool countFits(uint32_t count, uint32_t minItemBytes, uint32_t capacity);

    // The longest text any field may hold.
    static constexpr uint32_t kMaxTextLength = 0x7FFFFFFF;

private:
    uint32_t readUIntSlowly(int bytes);
    bool skipTextSlowly(uint32_t length);

    InputStream& in_;
    bool ok_ = true;
};

// Writes the fields; a failed write is sticky like the reader's.
class FieldWriter {
public:
    explicit FieldWriter(OutputStream& out) : out_(out) {}

    bool ok() const { return ok_; }
    // A value the format cannot hold: the whole write fails rather than store another value.
    void fail() { ok_ = false; }

    // Emits the low bytes of the value.
    void writeUInt(uint32_t value, int bytes);
    void u1(uint32_t v) { writeUInt(v, 1); }
    void u2(uint32_t v) { writeUInt(v, 2); }
    void u4(uint32_t v) { writeUInt(v, 4); }
    void i4(int32_t v) { writeUInt(static_cast<uint32_t>(v), 4); }
    void boolean(bool v) { writeUInt(v ? 1 : 0, 1); }

    // A text longer than its prefix can count is cut to the limit.
    void text(const TNString& s, TextWidth width, bool complemented = true);
    void text8(const TNString& s) { text(s, TextWidth::Text8); }
    void text16(const TNString& s) { text(s, TextWidth::Text16); }
    void text32(const TNString& s) { text(s, TextWidth::Text32); }
    void bytes32(const TNString& s) { text(s, TextWidth::Text32, false); }
    void raw(const uint8_t* src, size_t n);

    void date4(const TNDatumCas& d);
    void time3(const TNDatumCas& d);
    void stamp7(const TNDatumCas& d) {
        date4(d);
        time3(d);
    }

private:
    OutputStream& out_;
    bool ok_ = true;
};

// The common file header: magic length UInt2, magic, version UInt2 [, second value UInt2].
// Returns the version, or 0 when the magic differs (or the header is cut short).
uint16_t readHeader(FieldReader& r, std::string_view magic, uint16_t* secondValue = nullptr);
void writeHeader(FieldWriter& w, std::string_view magic, uint16_t version);
void writeHeader(FieldWriter& w, std::string_view magic, uint16_t version, uint16_t secondValue);

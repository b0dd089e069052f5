/*
 * Pins the bytes that FieldWriter puts out and checks that FieldReader gets the same values back
 * from them. The layout tests hand a lambda to written(), which runs it over a MemoryOutput, then
 * compare the bytes with a literal and read that literal through a MemoryInput. Later tests give
 * the reader short input, false lengths and excessive counts, and the writer an output that fills
 * up: once either has failed it must stay failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "core/FieldIO.h"
#include "support/CaseName.h"
#include "support/TNDatumCasPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Returns the bytes by value because the output ends with this call. A failed write is reported by
// EXPECT, so the bytes still reach the comparison.
Bytes written(const std::function<void(FieldWriter&)>& f) {
    MemoryOutput out;
    FieldWriter w(out);
    f(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(FieldIO, TextsAreComplementedBehindTheirPrefix) {
    // The length goes first and is not complemented; each character then has all its bits flipped,
    // so 'a' 0x61 becomes 0x9E, 'b' 0x62 becomes 0x9D and 'c' 0x63 becomes 0x9C.
    EXPECT_EQ(written([](FieldWriter& w) { w.text8("abc"); }), (Bytes{0x03, 0x9E, 0x9D, 0x9C}));
    EXPECT_EQ(written([](FieldWriter& w) { w.text8(""); }), (Bytes{0x00}));
    EXPECT_EQ(written([](FieldWriter& w) { w.text16("a"); }), (Bytes{0x01, 0x00, 0x9E}));
    // bytes32 has a four-byte prefix, lowest byte first, but its content stays plain.
    EXPECT_EQ(written([](FieldWriter& w) { w.bytes32("ab"); }), (Bytes{2, 0, 0, 0, 'a', 'b'}));
}

TEST(FieldIO, IntegersKeepTheirLowBytes) {
    EXPECT_EQ(written([](FieldWriter& w) { w.i4(-1); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    // 300 is 0x12C; one byte keeps 0x2C, which is 44.
    EXPECT_EQ(written([](FieldWriter& w) { w.u1(300); }), (Bytes{44}));
    EXPECT_EQ(written([](FieldWriter& w) { w.writeUInt(0x123456, 3); }), (Bytes{0x56, 0x34, 0x12}));

    const auto bytes = written([](FieldWriter& w) { w.i4(-1); });
    MemoryInput in(bytes);
    FieldReader r(in);
    EXPECT_EQ(r.i4(), -1);
}

// Each field of the notation: its exact bytes, and what reading those bytes gives back.
struct LayoutCase {
    const char* name;
    std::function<void(FieldWriter&)> write;
    Bytes bytes;
    std::function<void(FieldReader&)> expectRead;
};

// Day, month, year, hour, minute, second and milliseconds. The values all differ, so two members
// swapped in the layout would show, and 999 would show if milliseconds leaked into a result.
const TNDatumCas kStamp{5, 3, 2009, 10, 59, 7, 999};

class FieldLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(FieldLayout, WritesTheseBytesAndReadsThemBack) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(written(c.write), c.bytes);

    // Reads the literal bytes rather than the writer's output, so a mistake made alike in writing
    // and reading cannot cancel itself out.
    MemoryInput in(c.bytes);
    FieldReader r(in);
    c.expectRead(r);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// Starts from a non-empty value so that a read which leaves old text behind, above all for an
// empty field, does not pass as correct.
TNString readText(FieldReader& r, TextWidth width, bool complemented = true) {
    TNString s("previous value");
    EXPECT_TRUE(r.text(s, width, complemented));
    return s;
}

// Zeroes each member first, so those the field does not carry are expected as 0: date4 gives no
// time and time3 no date. The member pointer lets the three date and time reads share this helper.
TNDatumCas readInto(FieldReader& r, void (FieldReader::*field)(TNDatumCas&)) {
    TNDatumCas d{0, 0, 0, 0, 0, 0, 0};
    (r.*field)(d);
    return d;
}

// Numbers are laid out lowest byte first, so 0x1234 gives 34 12. UInt2Wraps shows that a value too
// wide is cut without failing the writer: 0x12345 loses its top digit and reads back as 0x2345.
INSTANTIATE_TEST_SUITE_P(
    Notation, FieldLayout,
    testing::Values(
        LayoutCase{
            "UInt1", [](FieldWriter& w) { w.u1(0xAB); }, {0xAB}, [](FieldReader& r) { EXPECT_EQ(r.u1(), 0xAB); }},
        LayoutCase{"UInt2",
                   [](FieldWriter& w) { w.u2(0x1234); },
                   {0x34, 0x12},
                   [](FieldReader& r) { EXPECT_EQ(r.u2(), 0x1234); }},
        LayoutCase{"UInt3",
                   [](FieldWriter& w) { w.writeUInt(0xFEDCBA, 3); },
                   {0xBA, 0xDC, 0xFE},
                   [](FieldReader& r) { EXPECT_EQ(r.readUInt(3), 0xFEDCBAu); }},
        LayoutCase{"UInt4",
                   [](FieldWriter& w) { w.u4(0x89ABCDEF); },
                   {0xEF, 0xCD, 0xAB, 0x89},
                   [](FieldReader& r) { EXPECT_EQ(r.u4(), 0x89ABCDEFu); }},
        LayoutCase{"UInt2Wraps",
                   [](FieldWriter& w) { w.u2(0x12345); },
                   {0x45, 0x23},
                   [](FieldReader& r) { EXPECT_EQ(r.u2(), 0x2345); }},
        LayoutCase{"MinusOne",
                   [](FieldWriter& w) { w.i4(-1); },
                   {0xFF, 0xFF, 0xFF, 0xFF},
                   [](FieldReader& r) { EXPECT_EQ(r.i4(), -1); }},
        LayoutCase{"Bool1",
                   [](FieldWriter& w) {
                       w.boolean(true);
                       w.boolean(false);
                   },
                   {0x01, 0x00},
                   [](FieldReader& r) {
                       EXPECT_TRUE(r.boolean());
                       EXPECT_FALSE(r.boolean());
                   }},
        LayoutCase{"Text8",
                   [](FieldWriter& w) { w.text8("abc"); },
                   {0x03, 0x9E, 0x9D, 0x9C},
                   [](FieldReader& r) { EXPECT_EQ(readText(r, TextWidth::Text8).view(), "abc"); }},
        LayoutCase{"Text8Empty",
                   [](FieldWriter& w) { w.text8(""); },
                   {0x00},
                   [](FieldReader& r) {
                       const TNString s = readText(r, TextWidth::Text8);
                       EXPECT_EQ(s.length(), 0);
                       // Even an empty text must be terminated, so its data can be used as a C
                       // string.
                       EXPECT_EQ(s.data()[0], '\0');
                   }},
        // Windows-1250 bytes above 0x7F complement to bytes below it and back.
        LayoutCase{"Text8Czech",
                   [](FieldWriter& w) { w.text8(cz("Čí")); },
                   {0x02, 0x37, 0x12},
                   [](FieldReader& r) { EXPECT_EQ(readText(r, TextWidth::Text8), cz("Čí")); }},
        LayoutCase{"Text16",
                   [](FieldWriter& w) { w.text16("ab"); },
                   {0x02, 0x00, 0x9E, 0x9D},
                   [](FieldReader& r) { EXPECT_EQ(readText(r, TextWidth::Text16).view(), "ab"); }},
        LayoutCase{"Text32",
                   [](FieldWriter& w) { w.text32("ab"); },
                   {0x02, 0x00, 0x00, 0x00, 0x9E, 0x9D},
                   [](FieldReader& r) { EXPECT_EQ(readText(r, TextWidth::Text32).view(), "ab"); }},
        LayoutCase{"Text24",
                   [](FieldWriter& w) { w.text(TNString("a"), TextWidth::Text24); },
                   {0x01, 0x00, 0x00, 0x9E},
                   [](FieldReader& r) { EXPECT_EQ(readText(r, TextWidth::Text24).view(), "a"); }},
        LayoutCase{"Bytes32",
                   [](FieldWriter& w) { w.bytes32(std::string_view("a\0\xFF", 3)); },
                   {0x03, 0x00, 0x00, 0x00, 'a', 0x00, 0xFF},
                   [](FieldReader& r) {
                       // Bytes32 is read through text() with complementing off. The explicit
                       // length 3 is needed because a view made from the literal alone would end
                       // at the zero byte.
                       EXPECT_EQ(readText(r, TextWidth::Text32, false).view(), std::string_view("a\0\xFF", 3));
                   }},
        LayoutCase{"Date4",
                   [](FieldWriter& w) { w.date4(kStamp); },
                   {0x05, 0x03, 0xD9, 0x07},
                   [](FieldReader& r) {
                       EXPECT_EQ(readInto(r, &FieldReader::date4), (TNDatumCas{5, 3, 2009, 0, 0, 0, 0}));
                   }},
        LayoutCase{"Time3",
                   [](FieldWriter& w) { w.time3(kStamp); },
                   {0x0A, 0x3B, 0x07},
                   [](FieldReader& r) {
                       EXPECT_EQ(readInto(r, &FieldReader::time3), (TNDatumCas{0, 0, 0, 10, 59, 7, 0}));
                   }},
        // Milliseconds are not stored.
        LayoutCase{"Stamp7",
                   [](FieldWriter& w) { w.stamp7(kStamp); },
                   {0x05, 0x03, 0xD9, 0x07, 0x0A, 0x3B, 0x07},
                   [](FieldReader& r) {
                       EXPECT_EQ(readInto(r, &FieldReader::stamp7), (TNDatumCas{5, 3, 2009, 10, 59, 7, 0}));
                   }}),
    CaseName());

TEST(FieldIO, AnyNonZeroByteReadsAsTrue) {
    // 0x02 and 0x80 have the lowest bit clear, so a test of that bit alone would read them as
    // false.
    const Bytes bytes{0x00, 0x01, 0x02, 0x80, 0xFF};
    MemoryInput in(bytes);
    FieldReader r(in);
    std::vector<bool> read;
    for (size_t i = 0; i < bytes.size(); ++i) read.push_back(r.boolean());
    EXPECT_EQ(read, (std::vector<bool>{false, true, true, true, true}));
}

struct OverlongCase {
    TextWidth width;
    int32_t length, written;
};

TEST(FieldIO, TextLongerThanItsPrefixIsCutToTheLimit) {
    // A one-byte prefix holds at most 255 and a two-byte one 65535. The prefix must be cut
    // together with the text: 300 wrapped to a byte would be 44, and the rest would be taken for
    // the next field.
    for (const OverlongCase c : {OverlongCase{TextWidth::Text8, 300, 255}, OverlongCase{TextWidth::Text8, 255, 255},
                                 OverlongCase{TextWidth::Text16, 70000, 65535}}) {
        SCOPED_TRACE(c.length);
        TNString text;
        ASSERT_TRUE(text.resize(c.length));
        for (int32_t i = 0; i < c.length; ++i) text.data()[i] = static_cast<char>('a' + i % 26);

        const Bytes bytes = written([&](FieldWriter& w) { w.text(text, c.width); });
        MemoryInput in(bytes);
        FieldReader r(in);
        TNString back;
        ASSERT_TRUE(r.text(back, c.width));
        EXPECT_EQ(back.view(), text.view().substr(0, static_cast<size_t>(c.written)));
        EXPECT_EQ(r.remaining(), 0u);
    }
}

// ---- Header ----

const Bytes kCatalogueHeader = Bytes{0x0D, 0x00} + bytesOf("QvtzMediaList") + Bytes{0x02, 0x00, 0x04, 0x00};

// The name stands behind a two-byte length, 0x0D for its 13 characters, and is not complemented;
// the two values follow as two bytes each, lowest first.
TEST(FileHeader, TwoValueFormLayout) {
    EXPECT_EQ(written([](FieldWriter& w) { writeHeader(w, "QvtzMediaList", 2, 4); }), kCatalogueHeader);

    MemoryInput in(kCatalogueHeader);
    FieldReader r(in);
    uint16_t program = 0;
    EXPECT_EQ(readHeader(r, "QvtzMediaList", &program), 2);
    EXPECT_EQ(program, 4);
}

TEST(FileHeader, OneValueFormStopsBeforeTheBody) {
    const Bytes file = written([](FieldWriter& w) {
        writeHeader(w, "QvtzMediaList_SetupFile", 1);
        w.u1(0x77);
    });
    EXPECT_EQ(file, (Bytes{0x17, 0x00} + bytesOf("QvtzMediaList_SetupFile") + Bytes{0x01, 0x00, 0x77}));

    MemoryInput in(file);
    FieldReader r(in);
    EXPECT_EQ(readHeader(r, "QvtzMediaList_SetupFile"), 1);
    EXPECT_EQ(r.u1(), 0x77);
}

struct ForeignHeaderCase {
    const char* name;
    Bytes file;
};

class ForeignHeader : public testing::TestWithParam<ForeignHeaderCase> {};

TEST_P(ForeignHeader, GivesVersionZeroAndLeavesTheSecondValue) {
    MemoryInput in(GetParam().file);
    FieldReader r(in);
    // None of the files holds 99 as its second value, so any write to the caller's variable on a
    // refused header would show.
    uint16_t program = 99;
    EXPECT_EQ(readHeader(r, "QvtzMediaList", &program), 0);
    EXPECT_EQ(program, 99);
}

std::vector<ForeignHeaderCase> foreignHeaders() {
    std::vector<ForeignHeaderCase> cases{
        {"OtherMagic", Bytes{0x0C, 0x00} + bytesOf("QvtzContacts") + Bytes{0x01, 0x00, 0x04, 0x00}},
        {"SameLengthOtherMagic", Bytes{0x0D, 0x00} + bytesOf("QvtzMediaLisT") + Bytes{0x02, 0x00, 0x04, 0x00}},
        {"PrefixOfMagic", Bytes{0x0C, 0x00} + bytesOf("QvtzMediaLis") + Bytes{0x02, 0x00, 0x04, 0x00}},
        {"MagicLengthBeyondTheFile", Bytes{0xFF, 0xFF} + bytesOf("QvtzMediaList")},
        {"Empty", {}},
    };
    // Every proper prefix of a good header is a header cut short.
    static const std::vector<std::string> kCutNames = [] {
        // The cases keep only const char* names, so the strings must outlive this function. The
        // list is static and complete before c_str() is taken; growing it afterwards could move
        // the strings and leave the pointers dangling.
        std::vector<std::string> names;
        for (size_t n = 1; n < kCatalogueHeader.size(); ++n) names.push_back("CutAt" + std::to_string(n));
        return names;
    }();
    // The header has 2 + 13 + 4 = 19 bytes, so n runs from 1 to 18. From 15 on the name is whole,
    // and even 17 or 18, with the first value present, must give version 0.
    for (size_t n = 1; n < kCatalogueHeader.size(); ++n)
        cases.push_back({kCutNames[n - 1].c_str(), Bytes(kCatalogueHeader.begin(), kCatalogueHeader.begin() + n)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ForeignHeader, testing::ValuesIn(foreignHeaders()), CaseName());

// ---- Reading distrusts the input ----

struct ShortReadCase {
    const char* name;
    Bytes input;
    std::function<uint64_t(FieldReader&)> read;  // what the failing read returned
};

class ShortRead : public testing::TestWithParam<ShortReadCase> {};

TEST_P(ShortRead, FailsReturnsZeroAndStaysFailed) {
    const ShortReadCase& c = GetParam();
    MemoryInput in(c.input);
    FieldReader r(in);
    EXPECT_EQ(c.read(r), 0u);
    EXPECT_FALSE(r.ok());
    // Whatever is left is not read any more.
    EXPECT_EQ(r.u1(), 0);
    EXPECT_FALSE(r.boolean());
    EXPECT_FALSE(r.ok());
}

// A text read that fails must not have touched the value (no buffer of the claimed size).
uint64_t failedText(FieldReader& r, TextWidth width, bool complemented = true) {
    TNString s("kept");
    const bool ok = r.text(s, width, complemented);
    EXPECT_EQ(s.view(), "kept");
    return ok ? 1 : 0;
}

// Text16LongerThanRest claims 0x0100, 256 bytes, with 2 left; read highest byte first it would be
// 1 and fit. 0xFFFFFFFF is -1 as a signed 32-bit length, but 0x7FFFFFFF is positive, so checking
// the sign alone would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortRead,
    testing::Values(
        ShortReadCase{"UInt1AtEnd", {}, [](FieldReader& r) { return r.u1(); }},
        ShortReadCase{"UInt2OfOneByte", {0xAA}, [](FieldReader& r) { return r.u2(); }},
        ShortReadCase{"UInt4OfThreeBytes", {0xAA, 0xAA, 0xAA}, [](FieldReader& r) { return r.u4(); }},
        ShortReadCase{"Text8PrefixMissing", {}, [](FieldReader& r) { return failedText(r, TextWidth::Text8); }},
        ShortReadCase{
            "Text8LongerThanRest", {0x05, 0xAA, 0xAA}, [](FieldReader& r) { return failedText(r, TextWidth::Text8); }},
        ShortReadCase{"Text16LongerThanRest",
                      {0x00, 0x01, 0xAA, 0xAA},
                      [](FieldReader& r) { return failedText(r, TextWidth::Text16); }},
        ShortReadCase{"Text32Claims4GB",
                      {0xFF, 0xFF, 0xFF, 0xFF, 0xAA},
                      [](FieldReader& r) { return failedText(r, TextWidth::Text32); }},
        ShortReadCase{"Text32Claims2GB",
                      {0xFF, 0xFF, 0xFF, 0x7F, 0xAA},
                      [](FieldReader& r) { return failedText(r, TextWidth::Text32); }},
        ShortReadCase{"Bytes32Claims2GB",
                      {0xFF, 0xFF, 0xFF, 0x7F, 0xAA},
                      [](FieldReader& r) { return failedText(r, TextWidth::Text32, false); }},
        ShortReadCase{"Date4OfThreeBytes",
                      {0x05, 0x03, 0xD9},
                      [](FieldReader& r) {
                          TNDatumCas d;
                          r.date4(d);
                          // The low byte of the year is there, the high one is not: the year must
                          // come out as 0, not as 0xD9.
                          return uint64_t{d.year};
                      }}),
    CaseName());

TEST(FieldReader, FailureInTheMiddleSpoilsTheRest) {
    const Bytes bytes{0x01, 0x00, 0x03, 0xAA, 0xAA};
    MemoryInput in(bytes);
    FieldReader r(in);
    EXPECT_EQ(r.u1(), 1);
    TNString s;
    EXPECT_FALSE(r.text16(s));  // claims 0x0302 bytes, 2 remain
    EXPECT_EQ(r.u2(), 0);       // two bytes are there but the reader has failed
    EXPECT_FALSE(r.ok());
}

struct CountCase {
    const char* name;
    uint32_t count, minItemBytes, capacity;
    size_t inputBytes;
    bool fits;
};

// A count passes if it is within capacity and count times minItemBytes does not exceed what
// remains: 5 items of 10 bytes fit into 50 but not into 49. The product of the huge case would
// wrap to 1 in 32 bits and seem to fit the 16 bytes. With no minimum size only capacity decides.
TEST(FieldReader, CountMustFitCapacityAndTheRestOfTheInput) {
    for (const CountCase& c : {
             CountCase{"Zero", 0, 10, 5, 0, true},
             CountCase{"ExactlyCapacityAndRest", 5, 10, 5, 50, true},
             CountCase{"OverCapacity", 6, 1, 5, 100, false},
             CountCase{"OverRest", 5, 10, 5, 49, false},
             CountCase{"HugeCountTimesHugeSize", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 16, false},
             CountCase{"NoMinimumSize", 1000, 0, 1000, 0, true},
         }) {
        SCOPED_TRACE(c.name);
        const Bytes input(c.inputBytes, 0xAA);
        MemoryInput in(input);
        FieldReader r(in);
        EXPECT_EQ(r.countFits(c.count, c.minItemBytes, c.capacity), c.fits);
        EXPECT_EQ(r.ok(), c.fits);
        EXPECT_EQ(r.remaining(), c.inputBytes);  // checking reads nothing
    }
}

TEST(FieldReader, CountOnAFailedReaderIsRefused) {
    const Bytes none;
    MemoryInput in(none);
    FieldReader r(in);
    // Fails the reader, as there is no byte. A count of 0 would otherwise fit, so the refusal
    // below can only come from that state.
    r.u1();
    EXPECT_FALSE(r.countFits(0, 1, 10));
}

// ---- Writing ----

class FailingOutput final : public OutputStream {
public:
    explicit FailingOutput(size_t capacity) : capacity_(capacity) {}
    // Takes a block whole or not at all. A refused block leaves the room as it was, so a smaller
    // one could still succeed later; calls counts refused blocks too.
    bool write(const uint8_t*, size_t n) override {
        ++calls;
        if (n > capacity_) return false;
        capacity_ -= n;
        return true;
    }
    int calls = 0;

private:
    size_t capacity_;
};

TEST(FieldWriter, FailedWriteIsSticky) {
    FailingOutput out(3);
    FieldWriter w(out);
    w.u2(1);
    EXPECT_TRUE(w.ok());
    w.u2(2);  // one byte of room left
    EXPECT_FALSE(w.ok());
    // Taken after the failure, so the test does not depend on how many calls a field makes. An
    // unchanged count proves that the writer no longer reaches the output.
    const int callsAtFailure = out.calls;
    w.u1(3);  // would fit, but the file is already broken
    w.text8("abc");
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(out.calls, callsAtFailure);
}

}  // namespace

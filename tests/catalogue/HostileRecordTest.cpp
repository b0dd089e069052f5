// Damaged and hostile record bytes: every read must fail cleanly, without a large allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaItem.h"
#include "support/RandomRecords.h"

namespace {

using namespace media_enums;

// Each proper prefix of a record, from no bytes up to all but the last, must make the read return
// false for each of the four kinds. The small maxima keep the records short, because the inner
// loop reads a record of n bytes n times. The generator is seeded with a fixed 99, so a failing
// kind and length can be reproduced.
TEST(HostileRecord, EveryTruncationFails) {
    RandomRecords random(99, {.minItems = 1,
                              .maxText = 4,
                              .maxLongText = 6,
                              .maxIds = 2,
                              .maxCovers = 2,
                              .maxThumbnailBytes = 8,
                              .maxMedia = 2,
                              .maxTracks = 2,
                              .maxCast = 2,
                              .maxChapters = 2});
    for (const int32_t typ : {kNoKind, kAudio, kVideo, kKniha}) {
        const auto bytes = bytesOf(random.record(typ));
        for (size_t length = 0; length < bytes.size(); ++length) {
            TNMediaItem back;
            ASSERT_FALSE(readFrom(std::span(bytes).first(length), back, 2).ok)
                << "kind " << typ << ", " << length << " of " << bytes.size() << " bytes";
        }
    }
}

// Marker bytes that occur once in a written record, so a test can find a field and damage it.
constexpr std::string_view kMarker = "\x11\x22\x33\x44\x55\x66";

// Gives the file form of text fields that are stored as 255 minus each byte, so 0x11 is searched
// for as 0xEE. The inner cast to uint8_t comes first because char may be signed, and a negative
// value would spoil the subtraction.
std::vector<uint8_t> complemented(std::string_view s) {
    std::vector<uint8_t> out;
    for (const char c : s) out.push_back(static_cast<uint8_t>(255 - static_cast<uint8_t>(c)));
    return out;
}

std::vector<uint8_t> plain(std::string_view s) { return {s.begin(), s.end()}; }

// One way to damage a record: placeMarker puts known bytes next to the field, marker is searched
// for in the written record, and patch overwrites the bytes that start offset away from the first
// byte of the marker. A negative offset reaches a field written before the marker, a positive one
// a field behind it.
struct Damage {
    const char* what;
    int32_t typ;
    // Runs after setType(typ), so the part for that kind, such as video() or kniha(), can be used
    // here.
    std::function<void(TNMediaItem&)> placeMarker;
    std::vector<uint8_t> marker;  // as it appears in the file
    int offset;                   // of the damaged field, from the marker
    std::vector<uint8_t> patch;
};

TEST(HostileRecord, DamagedFieldsFailTheRead) {
    // Two identifiers whose little-endian bytes are 11 22 33 44 and 44 55 66 77, which together
    // form idMarker. The four-byte count stands directly before them, hence the offset of -4 in
    // the cases that use it.
    const auto id = [](TNIdList& list) { list = {0x44332211, 0x77665544}; };
    const std::vector<uint8_t> idMarker = {0x11, 0x22, 0x33, 0x44, 0x44, 0x55, 0x66, 0x77};
    const std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF};
    // Counts in the patches are little-endian: 00 00 00 40 claims 0x40000000, about a billion
    // entries, and 00 00 00 10 claims 0x10000000. The offsets depend on the exact file layout, so
    // a change to the fields around a marker means working them out again.
    const std::vector<Damage> cases = {
        {"category count beyond the input",
         kKniha,
         [&](TNMediaItem& m) { id(m.Kategorie); },
         idMarker,
         -4,
         {0x00, 0x00, 0x00, 0x40}},
        {"keyword count of 4 billion", kKniha, [&](TNMediaItem& m) { id(m.Keywords); }, idMarker, -4, huge},
        {"subtitle count beyond the input",
         kVideo,
         [&](TNMediaItem& m) { id(m.video()->Titulky); },
         idMarker,
         -4,
         {0x00, 0x00, 0x00, 0x10}},
        {"chapter Popis claims 4 GB", kKniha,
         [](TNMediaItem& m) {
             m.kniha()->Kapitoly.add(TNString("c"));
             m.kniha()->Kapitoly[0].Popis = kMarker;
         },
         complemented(kMarker), -4, huge},
        {"cover thumbnail claims 0xFFFFFFFF bytes", kAudio,
         [](TNMediaItem& m) {
             m.Obaly.add();
             m.Obaly[0].Nahled = kMarker;
         },
         plain(kMarker), -4, huge},
        {"track list of version 2",
         kAudio,
         [](TNMediaItem& m) {
             m.audio()->Media.add(TNString("cd"));
             // The version of the track list follows this text directly, so the offset is the
             // length of the marker, six bytes.
             m.audio()->Media[0].reservedText = kMarker;
         },
         complemented(kMarker),
         static_cast<int>(kMarker.size()),
         {0x02, 0x00}},
        {"cover list of version 2",
         kNoKind,
         [](TNMediaItem& m) {
             m.Obaly.add();
             // The two-byte list version starts eight bytes before the text of the first cover,
             // with six bytes between the two.
             m.Obaly[0].Soubor = kMarker;
         },
         complemented(kMarker),
         -2 - 4 - 2,
         {0x02, 0x00}},
        {"medium count beyond the input", kVideo,
         [](TNMediaItem& m) {
             m.video()->Media.add(TNString("dvd"));
             m.video()->Media[0].Oznaceni = kMarker;
         },
         complemented(kMarker), -1 - 4 - 4, huge},
    };
    for (const Damage& c : cases) {
        TNMediaItem m;
        m.setType(c.typ);
        c.placeMarker(m);
        std::vector<uint8_t> bytes = bytesOf(m);
        TNMediaItem back;
        // Proves that the record is valid before the damage; otherwise the failure expected below
        // could have another cause.
        ASSERT_TRUE(readFrom(bytes, back, 2).ok) << c.what << ": the undamaged record must read";

        const auto at = std::search(bytes.begin(), bytes.end(), c.marker.begin(), c.marker.end());
        ASSERT_NE(at, bytes.end()) << c.what;
        // The patch replaces bytes in place, so the record keeps its length. It must be applied
        // before the resize below, which may move the buffer and leave the iterator invalid.
        std::copy(c.patch.begin(), c.patch.end(), at + c.offset);
        // Room behind the record, as if more records followed, so only the checks stop the read.
        bytes.resize(bytes.size() + 4096, 0);
        EXPECT_FALSE(readFrom(bytes, back, 2).ok) << c.what;
    }
}

// The model itself does not refuse long lists (the editors do), so such a record can be written;
// reading it back must refuse the list that exceeds its capacity.
TEST(HostileRecord, ListsAboveTheirCapacityAreRefused) {
    struct Case {
        const char* what;
        int32_t typ;
        // Brings the list under test to n entries and returns false if that fails, which ends the
        // test before anything is written. The tracks case first needs one medium to hold them.
        std::function<bool(TNMediaItem&, int32_t)> grow;
        int32_t capacity;
    };
    const Case cases[] = {
        {"covers", kNoKind, [](TNMediaItem& m, int32_t n) { return m.Obaly.resize(n); }, 8},
        {"cast", kVideo, [](TNMediaItem& m, int32_t n) { return m.video()->Postavy.resize(n); }, 500},
        {"chapters", kKniha, [](TNMediaItem& m, int32_t n) { return m.kniha()->Kapitoly.resize(n); }, 500},
        {"media", kAudio, [](TNMediaItem& m, int32_t n) { return m.audio()->Media.resize(n); }, 100},
        {"tracks", kVideo,
         [](TNMediaItem& m, int32_t n) { return m.video()->Media.resize(1) && m.video()->Media[0].Stopy.resize(n); },
         500},
    };
    for (const Case& c : cases) {
        // Tests both sides of the limit: 8 covers must read back, 9 must be refused.
        for (const int32_t n : {c.capacity, c.capacity + 1}) {
            TNMediaItem m;
            m.setType(c.typ);
            ASSERT_TRUE(c.grow(m, n));
            TNMediaItem back;
            EXPECT_EQ(readFrom(bytesOf(m), back, 2).ok, n == c.capacity) << c.what << " " << n;
        }
    }
}

}  // namespace

/*
 * Puts whole records through the file format and back and compares them field for field. A
 * TNMediaItem becomes bytes through bytesOf or write, and a FieldReader over a MemoryInput turns
 * them back into a record. The reader's position is the state that matters: each read has to stop
 * exactly where the next record begins, or the following record is read out of step. The last test
 * covers the write side alone, where an amount too wide for its field must stop the record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordBytes.h"
#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaItem.h"
#include "support/RandomRecords.h"

namespace {

using namespace media_enums;

TEST(RecordFile, RandomRecordsOfEveryKindSurviveAWriteAndARead) {
    RandomRecords random(2024, {.minItems = 0, .maxCovers = 8});
    for (int i = 0; i < 400; ++i) {
        // i % 4 runs through the types 0 to 3, which gives a hundred records of each.
        const TNMediaItem original = random.record(i % 4);
        const auto bytes = bytesOf(original);
        TNMediaItem back;
        back.Nazev = "stale";  // reading starts afresh
        const ReadOutcome outcome = readFrom(bytes, back, 2);
        ASSERT_TRUE(outcome.ok) << "record " << i;
        EXPECT_EQ(outcome.remaining, 0u) << "record " << i;
        ASSERT_EQ(back, original) << "record " << i;
    }
}

// Records of no kind store no presence byte; a reader that took one would read the next
// record from its second byte.
TEST(RecordFile, RecordsOfEveryKindFollowEachOtherInOneStream) {
    RandomRecords random(7, {.minItems = 1});
    std::vector<TNMediaItem> records;
    // Type 9 has no kind part either, so records without a part stand before, between and after
    // those with one.
    for (const int32_t typ : std::initializer_list<int32_t>{kNoKind, kAudio, kNoKind, kVideo, 9, kKniha, kNoKind})
        records.push_back(random.record(typ));
    Bytes stream;
    for (const auto& m : records) stream.append(bytesOf(m));

    MemoryInput in(stream.bytes());
    FieldReader r(in);
    for (const auto& expected : records) {
        TNMediaItem back;
        ASSERT_TRUE(back.read(r, 2));
        EXPECT_EQ(back, expected);
    }
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(RecordFile, AKindPartLeftOutReadsAsAnEmptyPart) {
    TNMediaItem noPart;
    noPart.Typ = kVideo;  // set without setType: no part to store
    noPart.Nazev = "film";
    TNMediaItem next;
    next.setType(kAudio);
    next.Nazev = "next";
    const auto bytes = Bytes().append(bytesOf(noPart)).append(bytesOf(next)).bytes();

    MemoryInput in(bytes);
    FieldReader r(in);
    TNMediaItem back;
    ASSERT_TRUE(back.read(r, 2));
    EXPECT_EQ(back.Typ, kVideo);
    // The reader makes a part for the stored kind even though none was written.
    ASSERT_NE(back.video(), nullptr);
    EXPECT_EQ(*back.video(), TNMediaVideo{});
    // This read succeeds only if the first one took exactly the bytes written for noPart.
    ASSERT_TRUE(back.read(r, 2));
    EXPECT_EQ(back, next);
}

// Typ keeps its low two bytes in the file; the kind part must follow what the reader sees.
TEST(RecordFile, ATypeWiderThanItsFieldKeepsTheStreamInStep) {
    TNMediaItem wide;
    // The whole value is not kAudio, but its low 16 bits are.
    wide.setType(0x10000 + kAudio);
    TNMediaItem next;
    next.Nazev = "next";
    const auto bytes = Bytes().append(bytesOf(wide)).append(bytesOf(next)).bytes();

    MemoryInput in(bytes);
    FieldReader r(in);
    TNMediaItem back;
    ASSERT_TRUE(back.read(r, 2));
    EXPECT_EQ(back.Typ, kAudio);
    ASSERT_TRUE(back.read(r, 2));
    EXPECT_EQ(back, next);
}

TEST(RecordFile, UnknownVersionsAreRefused) {
    const auto bytes = bytesOf(TNMediaItem());
    // The bytes are valid, so only the version can cause the refusal; 0 and 3 lie just outside
    // versions 1 and 2.
    for (const int version : {0, 3}) {
        TNMediaItem back;
        EXPECT_FALSE(readFrom(bytes, back, version).ok) << version;
    }
}

}  // namespace

namespace {

// An amount the two-byte field cannot hold must never be stored as another amount.
TEST(RecordMoney, AmountsAboveTheFieldFailTheWrite) {
    struct Case {
        int32_t price, fee;
        bool storable;
    };
    // Cut to 16 bits, 65536 would become 0, 100000 would become 34464 and -1 would become 65535.
    for (const Case c : {Case{65535, 0, true}, Case{0, 65535, true}, Case{65536, 0, false}, Case{0, 100000, false},
                         Case{-1, 0, false}}) {
        TNMediaItem item;
        item.PorizovaciCena = c.price;
        item.Pujcovne = c.fee;
        EXPECT_EQ(item.moneyStorable(), c.storable);
        MemoryOutput out;
        FieldWriter w(out);
        item.write(w);
        EXPECT_EQ(w.ok(), c.storable) << c.price << " " << c.fee;
        if (!c.storable) {
            // Nothing at all may be written, so the amounts must be checked before the first field
            // goes out.
            EXPECT_TRUE(out.bytes().empty());
        }
    }
}

}  // namespace

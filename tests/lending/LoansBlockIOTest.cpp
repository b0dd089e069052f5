/*
 * Tests how the list of loans is written to and read from its block in the data file. Lists are
 * written to memory and read back, and stored fixtures cover block versions 1, 2 and 3. Other
 * tests patch bytes of a fixture by position: the version at 0, the count at 2 and the next id at
 * 6, low byte first. Together they keep two rules: a failed read leaves the list as it was, and a
 * failed write leaves the version as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AllocationProbe.h"
#include "LoanBuilders.h"
#include "catalogue/LoansOverviewColumns.h"
#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "lending/LoanRecordIO.h"
#include "lending/TNMediaPujcky.h"
#include "support/Fixtures.h"
#include "support/TNDatumCasPrinter.h"

namespace {

// The list is not const because a successful write raises its version to 3.
std::vector<uint8_t> blockBytes(TNMediaPujcky& loans) {
    MemoryOutput out;
    FieldWriter w(out);
    EXPECT_TRUE(loans.writeBlock(w));
    return out.bytes();
}

bool readBlock(TNMediaPujcky& loans, const std::vector<uint8_t>& bytes) {
    MemoryInput in(bytes);
    FieldReader r(in);
    const bool ok = loans.readBlock(r);
    // The result and the reader's own state must agree, on failure as on success.
    EXPECT_EQ(ok, r.ok());
    return ok;
}

TNMediaPujcky threeLoans() {
    TNMediaPujcky loans;
    for (int32_t seed = 1; seed <= 3; ++seed) {
        const int32_t i = loans.add();
        loans.workingLoan = fullLoan(seed);
        // The working loan's id was just overwritten by fullLoan, but saving over an existing
        // position keeps the id that add gave, so the ids are 1, 2 and 3.
        loans.saveWorkingLoan(i);
    }
    return loans;
}

TNSloupce defaultOverview() {
    TNSloupce set;
    buildLoansOverviewColumns(set);
    return set;
}

TEST(LoansBlock, RoundTripsEveryLoanTheNextIdAndTheColumns) {
    TNMediaPujcky loans = threeLoans();
    loans[0].removalMark = true;  // not stored
    loans.overviewColumns[3].width = 333;
    loans.version = 1;
    const std::vector<uint8_t> bytes = blockBytes(loans);
    EXPECT_EQ(loans.version, 3);

    TNMediaPujcky read;
    ASSERT_TRUE(readBlock(read, bytes));
    ASSERT_EQ(read.count(), 3);
    // The mark is not in the file, so it is taken back here before whole loans are compared.
    loans[0].removalMark = false;
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(read[i], loans[i]) << i;
    EXPECT_EQ(read.nextId(), 4);
    EXPECT_EQ(read.overviewColumns, loans.overviewColumns);
    EXPECT_EQ(read.version, 3);
    EXPECT_TRUE(read.view.needsRebuild);
}

TEST(LoansBlock, StoresAFeeOf65050InTwoBytes) {
    TNMediaPujcky loans;
    loans[loans.add()].fee = 65050;
    const std::vector<uint8_t> bytes = blockBytes(loans);
    // The record starts after version, count, next id and the column set.
    MemoryOutput columns;
    FieldWriter cw(columns);
    loans.overviewColumns.write(cw);
    // Version, count and next id take 2, 4 and 4 bytes, then come the columns. In the record the
    // fee follows 39 bytes: the id, the kind, four empty texts of one length byte each, three
    // dates of seven bytes, the returned flag and the return date.
    const size_t feeAt = 2 + 4 + 4 + columns.bytes().size() + 4 + 2 + 4 * 1 + 3 * 7 + 1 + 7;
    ASSERT_LT(feeAt + 1, bytes.size());
    // 65050 is 0xFE1A, so 0x1A comes first and 0xFE second.
    EXPECT_EQ(bytes[feeAt], 65050 & 0xFF);
    EXPECT_EQ(bytes[feeAt + 1], 65050 >> 8);

    TNMediaPujcky read;
    ASSERT_TRUE(readBlock(read, bytes));
    EXPECT_EQ(read[0].fee, 65050);
}

TEST(LoansBlock, IdsAreNotGivenAgainAfterRemovalAndAWriteAndRead) {
    TNMediaPujcky loans = threeLoans();
    loans[2].removalMark = true;
    loans.removeMarked();
    TNMediaPujcky read;
    ASSERT_TRUE(readBlock(read, blockBytes(loans)));
    // Loan 3 is gone, but the stored next id is still 4. Working it out from the remaining loans
    // would give 3 again.
    EXPECT_EQ(read[read.add()].id, 4);
}

// Three loans with every field filled, as this version writes them.
TEST(LoansBlock, TheCurrentVersionsFileIsWrittenBackByteForByte) {
    const std::vector<uint8_t> file = fixtureBytes("loans/block-v3.bin");
    TNMediaPujcky loans;
    ASSERT_TRUE(readBlock(loans, file));
    EXPECT_EQ(loans.version, 3);
    EXPECT_EQ(loans.count(), 3);
    // Checked in two ways: what was read is written back unchanged, and the same loans built from
    // scratch give the same bytes.
    EXPECT_TRUE(blockBytes(loans) == file);
    TNMediaPujcky three = threeLoans();
    EXPECT_TRUE(blockBytes(three) == file);
}

TEST(LoansBlock, Version1ReadsNoCodeAndNotReturned) {
    TNMediaPujcky loans;
    ASSERT_TRUE(readBlock(loans, fixtureBytes("loans/block-v1.bin")));
    ASSERT_EQ(loans.count(), 2);
    // Reading keeps the version found in the file; only writing raises it.
    EXPECT_EQ(loans.version, 1);
    EXPECT_EQ(loans.nextId(), 8);
    for (const TNMediaPujcka& l : loans.loans()) {
        EXPECT_TRUE(l.code.empty());
        EXPECT_FALSE(l.returned);
        // Longer than the 255 bytes a name may have in the current block, so version 1 texts
        // cannot be read with a one-byte length.
        EXPECT_EQ(l.name.length(), 300);
        EXPECT_EQ(l.originalName, TNString("Orig"));
        EXPECT_EQ(l.due, day(3, 3, 2022));
        EXPECT_EQ(l.returnedOn, day(4, 3, 2022));
        EXPECT_EQ(l.fee, 12345);
        EXPECT_EQ(l.paid, 345);
        EXPECT_EQ(l.borrower.fullName, TNString("Full Name"));
        EXPECT_EQ(l.borrower.note, TNString("t10"));
    }
    EXPECT_EQ(loans[1].id, 7);
    EXPECT_EQ(loans.overviewColumns, defaultOverview());
}

TEST(LoansBlock, Version2ReadsItsColumnsAndThenTakesTheDefaults) {
    TNMediaPujcky loans;  // its own overview columns hold one column only
    ASSERT_TRUE(readBlock(loans, fixtureBytes("loans/block-v2.bin")));
    ASSERT_EQ(loans.count(), 2);
    EXPECT_EQ(loans.version, 2);
    EXPECT_EQ(loans[0].code, TNString("CODE"));
    EXPECT_EQ(loans[0].name, TNString("Name"));
    EXPECT_FALSE(loans[0].returned);
    EXPECT_EQ(loans[1].borrower.street, TNString("t0"));
    // The file's own columns must still be read to reach the loans behind them, but they are then
    // replaced by the defaults.
    EXPECT_EQ(loans.overviewColumns, defaultOverview());
}

TEST(LoansBlock, EveryCutOffPrefixFailsAndLeavesTheListAsItWas) {
    TNMediaPujcky written = threeLoans();
    const std::vector<uint8_t> bytes = blockBytes(written);
    // Cuts the block at each possible length from 0 to one byte short. The list starts with one
    // loan and next id 2, so a read that changed it before reaching the end would be noticed.
    for (size_t n = 0; n < bytes.size(); ++n) {
        TNMediaPujcky loans;
        loans.add();
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_FALSE(readBlock(loans, prefix)) << n;
        ASSERT_EQ(loans.count(), 1) << n;
        ASSERT_EQ(loans.nextId(), 2) << n;
    }
}

TEST(LoansBlock, UnknownVersionsFail) {
    for (uint16_t version : {uint16_t{0}, uint16_t{4}, uint16_t{0xFFFF}}) {
        std::vector<uint8_t> bytes = fixtureBytes("loans/block-v1.bin");
        bytes[0] = static_cast<uint8_t>(version);
        bytes[1] = static_cast<uint8_t>(version >> 8);
        TNMediaPujcky loans;
        EXPECT_FALSE(readBlock(loans, bytes)) << version;
    }
}

TEST(LoansBlock, AnAbsurdCountFailsWithoutALargeAllocation) {
    for (uint32_t count : {100'000'000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::vector<uint8_t> bytes = fixtureBytes("loans/block-v1.bin");
        // Overwrites the count, which follows the two version bytes. 0xFFFFFFFF would be -1 if
        // taken as signed.
        for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(count >> (8 * i));
        TNMediaPujcky loans;
        // Created after the fixture and the list, so their own allocations are not measured.
        AllocationProbe probe;
        EXPECT_FALSE(readBlock(loans, bytes)) << count;
        EXPECT_LT(probe.largest(), 64u * 1024) << count;
    }
}

TEST(LoansBlock, ADamagedNextIdIsRaisedAboveTheLoansIds) {
    for (int32_t storedNextId : {0, -1, 5, 7}) {
        std::vector<uint8_t> bytes = fixtureBytes("loans/block-v1.bin");  // loans 3 and 7
        // The cast to unsigned makes the shifts of -1 plain: four bytes of 0xFF. Each stored value
        // is at most 7, the highest loan id, so reading must raise it to 8.
        for (int i = 0; i < 4; ++i) bytes[6 + i] = static_cast<uint8_t>(static_cast<uint32_t>(storedNextId) >> (8 * i));
        TNMediaPujcky loans;
        ASSERT_TRUE(readBlock(loans, bytes));
        EXPECT_EQ(loans.nextId(), 8) << storedNextId;
    }
}

TEST(LoansBlock, TheLastPossibleIdEndsAdding) {
    std::vector<uint8_t> bytes = fixtureBytes("loans/block-v1.bin");
    // Gives the bytes FF FF FF 7F, the largest int32_t. No id could follow it, so add refuses and
    // leaves the list alone.
    for (int i = 0; i < 4; ++i) bytes[6 + i] = i == 3 ? 0x7F : 0xFF;
    TNMediaPujcky loans;
    ASSERT_TRUE(readBlock(loans, bytes));
    EXPECT_EQ(loans.nextId(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(loans.add(), -1);
    EXPECT_EQ(loans.count(), 2);
}

TEST(LoansBlock, ALoanTheFileCannotHoldFailsTheWriteBeforeAnythingIsWritten) {
    const std::vector<void (*)(TNMediaPujcka&)> unstorable = {
        [](TNMediaPujcka& l) { l.fee = 65536; },
        [](TNMediaPujcka& l) { l.paid = 99999 * 100 + 99; },
        [](TNMediaPujcka& l) { l.fee = -1; },
        [](TNMediaPujcka& l) { l.borrower.note = TNString(std::string(256, 'x')); },
    };
    for (auto spoil : unstorable) {
        TNMediaPujcky loans = threeLoans();
        // Only the middle loan is spoiled, so the whole list must be checked before the first byte
        // is written; otherwise the header and loan 0 would already be out.
        spoil(loans[1]);
        loans.version = 2;
        EXPECT_EQ(loans.firstUnstorableLoan(), 1);
        MemoryOutput out;
        FieldWriter w(out);
        EXPECT_FALSE(loans.writeBlock(w));
        EXPECT_TRUE(out.bytes().empty());
        EXPECT_EQ(loans.version, 2);
    }
}

// Takes the first n bytes, then refuses.
class FullDisk final : public OutputStream {
public:
    explicit FullDisk(size_t room) : room_(room) {}
    bool write(const uint8_t*, size_t n) override {
        // A piece that does not fit is refused whole, and the room left stays the same.
        if (n > room_) return false;
        room_ -= n;
        return true;
    }

private:
    size_t room_;
};

TEST(LoansBlock, AFailingWriterFailsTheWrite) {
    TNMediaPujcky loans = threeLoans();
    const size_t size = blockBytes(loans).size();
    // The room runs out at the version, inside the count, halfway, and at the last piece. With
    // size - 1 only the final write fails, so its result has to be checked as well.
    for (size_t room : {size_t{0}, size_t{5}, size / 2, size - 1}) {
        FullDisk disk(room);
        FieldWriter w(disk);
        loans.version = 1;
        EXPECT_FALSE(loans.writeBlock(w)) << room;
        EXPECT_EQ(loans.version, 1) << room;
    }
}

}  // namespace

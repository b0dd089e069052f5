/*
 * Tests the catalogue as a whole: its defaults, the numbering, marking and removal of records, the
 * change flags, and the header written in front of the records. A fixture supplies a fixed clock
 * and a loaded character order, so dates and results are the same on each run. The header tests
 * write one list to memory and read the bytes into a second list, with a fake verifier in place of
 * real password hashing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "support/FakePasswordVerifier.h"

namespace {

class MediaListTest : public testing::Test {
protected:
    MediaListTest() : clock({2026, 3, 9, 14, 30, 5, 0, 0}), list(clock, order) {}

    // The check is made here and not in the constructor, because a fatal gtest assertion returns
    // from its function and cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat")); }

    // Adds records titled by the given names, in order.
    void addNamed(const std::vector<std::string>& names) {
        // addRecord returns the index of the new record, which record() takes to reach it.
        for (const auto& n : names) list.record(list.addRecord(media_enums::kAudio)).Nazev = TNString(n);
    }
    // A space follows each title, the last one too, so expected strings end in a space and an
    // empty list gives an empty string.
    std::string titles() const {
        std::string s;
        for (int32_t i = 0; i < list.count(); ++i) s += std::string(list.view(i).Nazev().view()) + " ";
        return s;
    }

    // The order and the clock are declared before the list because its constructor takes both;
    // members are built in this order and destroyed in reverse.
    CharacterOrder order;
    FixedClock clock;
    TNMediaList list;
    FakePasswordVerifier verifier;
};

// A record and the modified flag are set first, so the test shows that newCatalogue clears earlier
// state and does not merely find it clear. The creation time comes from the fixed clock, while the
// saved time stays empty.
TEST_F(MediaListTest, NewCatalogueHasTheDefaults) {
    addNamed({"a"});
    list.modified = true;
    list.newCatalogue();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.nextRecordId(), 1);
    EXPECT_EQ(list.formatVersion, 2);
    EXPECT_FALSE(list.modified);
    EXPECT_EQ(cp1250::toUtf8(list.name), "Moje multimediální databáze");
    EXPECT_EQ(std::string(list.application.view()), "Orvanta Lumidex");
    EXPECT_EQ(list.created.year, 2026);
    EXPECT_EQ(list.created.minute, 30);
    EXPECT_EQ(list.saved, TNDatumCas{});
    EXPECT_EQ(list.kategorie.list.count(), 77);
    EXPECT_EQ(list.titulky.working.count(), 8);
    EXPECT_EQ(list.columnSets.preset(0).count(), 27);
    for (const auto& view : list.views) EXPECT_TRUE(view.needsRebuild);
}

// Records 2 and 3 are removed, which leaves 1 as the highest identifier in use. The next record
// must still get 4, so the counter cannot be derived from the remaining records.
TEST_F(MediaListTest, IdentifiersAreNeverReused) {
    addNamed({"a", "b", "c"});
    EXPECT_EQ(list.record(2).ID, 3);
    list.setToBeRemoved(1, true);
    list.setToBeRemoved(2, true);
    list.removeMarkedRecords();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.record(list.addRecord(media_enums::kKniha)).ID, 4);
}

// Entry i of marked belongs to the record titled R followed by i + 1; remaining is the result in
// the form titles() gives.
struct RemovalCase {
    std::string name;
    std::vector<bool> marked;
    std::string remaining;
};

class RemoveMarked : public MediaListTest, public testing::WithParamInterface<RemovalCase> {};

// Removal does not keep the order: a gap is filled with the last record that is kept. With R1 and
// R3 of four marked, R4 moves to the place of R1, R2 stays, and the result is R4 R2. Callers
// therefore cannot rely on an index from before the removal.
TEST_P(RemoveMarked, LastKeptRecordsFillTheGaps) {
    const auto& c = GetParam();
    std::vector<std::string> names;
    for (size_t i = 0; i < c.marked.size(); ++i) names.push_back("R" + std::to_string(i + 1));
    addNamed(names);
    for (size_t i = 0; i < c.marked.size(); ++i) list.setToBeRemoved(static_cast<int32_t>(i), c.marked[i]);
    list.removeMarkedRecords();
    EXPECT_EQ(titles(), c.remaining);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveMarked,
                         testing::Values(RemovalCase{"TrailingMarks", {false, true, true}, "R1 "},
                                         RemovalCase{"Alternating", {true, false, true, false}, "R4 R2 "},
                                         RemovalCase{"AllMarked", {true, true, true}, ""},
                                         RemovalCase{"NoneMarked", {false, false}, "R1 R2 "},
                                         RemovalCase{"FirstOnly", {true, false, false, false}, "R4 R2 R3 "},
                                         RemovalCase{"Empty", {}, ""}),
                         [](const testing::TestParamInfo<RemovalCase>& c) { return c.param.name; });

// The record that already has 7 keeps it, and the others are numbered around it from 1, giving 1,
// 7, 2. Since identifiers are part of the data, assigning them marks the list as modified.
TEST_F(MediaListTest, MissingIdentifiersAreAssignedInOrder) {
    ASSERT_TRUE(list.resize(3));
    list.record(1).ID = 7;
    list.assignMissingIdentifiers();
    EXPECT_EQ(list.record(0).ID, 1);
    EXPECT_EQ(list.record(1).ID, 7);
    EXPECT_EQ(list.record(2).ID, 2);
    EXPECT_TRUE(list.modified);
}

// The second argument is the index of a record to leave out of the comparison; -1 leaves out none,
// as for a record not yet in the list. An empty label counts as free.
TEST_F(MediaListTest, LabelIsFreeUnlessAnotherRecordCarriesIt) {
    addNamed({"a", "b"});
    list.record(0).Kod = "A-1";
    EXPECT_TRUE(list.labelIsFree("", 1));
    EXPECT_TRUE(list.labelIsFree("A-1", 0));  // the record being edited itself
    EXPECT_FALSE(list.labelIsFree("A-1", 1));
    EXPECT_FALSE(list.labelIsFree("A-1", -1));
    EXPECT_TRUE(list.labelIsFree("a-1", -1));  // labels are case-sensitive
}

// The first argument asks for the views to be rebuilt, the second marks the catalogue as modified.
// The view flags are cleared at the start and the list is marked saved between the calls, so each
// call is seen to set its own flags alone.
TEST_F(MediaListTest, MarkChangedSetsOnlyWhatItIsAsked) {
    for (auto& view : list.views) view.needsRebuild = false;
    list.markChanged(false, true);
    EXPECT_TRUE(list.modified);
    EXPECT_FALSE(list.views[2].needsRebuild);
    list.markSaved();
    list.markChanged(true, false);
    EXPECT_FALSE(list.modified);
    EXPECT_TRUE(list.viewsNeedRebuild);
    for (const auto& view : list.views) EXPECT_TRUE(view.needsRebuild);
}

TEST_F(MediaListTest, ExampleRecordsAreOneOfEachKind) {
    list.addExampleRecords();
    ASSERT_EQ(list.count(), 3);
    // The kinds are numbered from 1 and records from 0, so the record at kind - 1 must have that
    // kind.
    for (int32_t kind = 1; kind <= 3; ++kind) {
        const TNMediaItem& r = list.record(kind - 1);
        EXPECT_EQ(r.Typ, kind);
        EXPECT_FALSE(r.Nazev.empty());
        EXPECT_FALSE(r.Interpret.empty());
        EXPECT_EQ(r.Vytvoreno, TNDatumCas{});  // constructed, not reset
        if (!r.Homepage.empty()) {
            EXPECT_TRUE(r.Homepage.contains("example.org"));
        }
    }
    EXPECT_EQ(list.record(2).Original, 2);
    EXPECT_EQ(list.record(2).EAN.length(), 12);
}

class HeaderTest : public MediaListTest {
protected:
    // Uses EXPECT because the fatal ASSERT forms work only in functions that return void.
    std::vector<uint8_t> writtenHeader() {
        MemoryOutput out;
        FieldWriter w(out);
        list.writeHeader(w);
        EXPECT_TRUE(w.ok());
        return out.bytes();
    }
    // Drops the record count and the reader's position; a test that needs them runs its own
    // reader.
    TNMediaList::HeaderResult readBack(const std::vector<uint8_t>& bytes, TNMediaList& into, const TNString& password) {
        MemoryInput in(bytes);
        FieldReader r(in);
        uint32_t records = 0;
        return into.readHeader(r, 2, password, verifier, records);
    }
};

TEST_F(HeaderTest, RoundTripKeepsEveryField) {
    addNamed({"a", "b"});
    list.owner = cz("Jiří");
    list.note = cz("Sbírka po dědovi");
    list.saved.setDateTime(clock.now());
    // Moves one width away from its default; otherwise the column sets would compare equal even if
    // they were not read.
    list.columnSets.preset(2)[3].width = 99;
    const auto bytes = writtenHeader();

    TNMediaList other(clock, order);
    MemoryInput in(bytes);
    FieldReader r(in);
    uint32_t records = 0;
    ASSERT_EQ(other.readHeader(r, 2, "", verifier, records), TNMediaList::HeaderResult::Ok);
    EXPECT_EQ(records, 2u);
    // Nothing may be left over: the records follow the header, so reading must stop exactly where
    // writing did.
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(other.nextRecordId(), 3);
    EXPECT_EQ(other.owner, list.owner);
    EXPECT_EQ(other.note, list.note);
    EXPECT_EQ(other.saved, list.saved);
    EXPECT_EQ(other.columnSets, list.columnSets);
}

// The note lies behind the verifier in the header, so its staying empty shows that a wrong
// password ends the read before the rest is taken over. The same list then accepts the right
// password, so a refused attempt does not block another.
TEST_F(HeaderTest, WrongPasswordStopsAfterTheVerifier) {
    list.passwordProtected = true;
    list.passwordVerifier = verifier.make("tajne1");
    list.note = "note";
    const auto bytes = writtenHeader();

    TNMediaList other(clock, order);
    EXPECT_EQ(readBack(bytes, other, "jine"), TNMediaList::HeaderResult::WrongPassword);
    EXPECT_TRUE(other.note.empty());
    EXPECT_EQ(readBack(bytes, other, "tajne1"), TNMediaList::HeaderResult::Ok);
    EXPECT_EQ(std::string(other.note.view()), "note");
}

// A header may hold the password itself instead of a verifier. Reading accepts it when it matches
// and replaces it in memory, so the list ends up holding a verifier for the same password.
TEST_F(HeaderTest, PlainStoredPasswordBecomesAVerifier) {
    list.passwordProtected = true;
    list.passwordVerifier = "heslo";
    const auto bytes = writtenHeader();

    TNMediaList other(clock, order);
    ASSERT_EQ(readBack(bytes, other, "heslo"), TNMediaList::HeaderResult::Ok);
    EXPECT_TRUE(verifier.isVerifier(other.passwordVerifier));
    EXPECT_TRUE(verifier.matches("heslo", other.passwordVerifier));
}

// Each proper prefix, the empty one included, must be reported as Damaged and not as a wrong
// password or a shorter valid header. The same target list is used for all cuts, so what an
// earlier failed read left in it must not affect the next.
TEST_F(HeaderTest, CutShortHeaderIsDamaged) {
    const auto bytes = writtenHeader();
    TNMediaList other(clock, order);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_EQ(readBack(part, other, ""), TNMediaList::HeaderResult::Damaged) << "cut at " << cut;
    }
}

}  // namespace

/*
 * Covers the cycle of editing one record: open fills the list's single workingRecord with a copy
 * or with a blank record, the test changes it as an editor would, and store writes it back or
 * appends it. Both calls take the record's index, where -1 stands for a new record. Several tests
 * change the catalogue between the two calls, to show which fields store takes from the working
 * copy and which it leaves to the catalogue.
 */
#include <gtest/gtest.h>

#include "editor/WorkingRecord.h"
#include "mainwindow/CatalogueFixture.h"

namespace {

using working_record::Opened;

struct WorkingRecord : CatalogueFixture, ::testing::Test {
    TNMediaList& list() { return doc.list; }
    TNMediaItem& working() { return doc.list.workingRecord; }
};

TEST_F(WorkingRecord, OpeningAnExistingRecordCopiesItWithItsIdentifiers) {
    add(1, "A");
    const int32_t b = add(2, "B");
    list().record(b).IDPujcky = 7;
    list().record(b).Pujceno = true;
    // The kind passed here, 3, differs from the record's own kind 2. An existing record keeps its
    // kind, so the copy has a video part.
    EXPECT_EQ(working_record::open(list(), 3, b, clock), Opened::ExistingRecord);
    EXPECT_EQ(working(), list().record(b));
    EXPECT_NE(working().video(), nullptr);
}

TEST_F(WorkingRecord, OpeningOutsideTheCatalogueStartsANewRecordOfTheKind) {
    add(1, "A");
    // Text left from an earlier editing, which must not show up in the new record.
    working().Nazev = "zbytek";
    for (int32_t kind : {1, 2, 3}) {
        EXPECT_EQ(working_record::open(list(), kind, -1, clock), Opened::NewRecord);
        EXPECT_EQ(working().Typ, kind);
        EXPECT_TRUE(working().Nazev.empty());
        EXPECT_TRUE(working().PovolitOdeslaniNaInternet);
        EXPECT_EQ(working().DatumVydani.year, 0);
    }
    // Index 1 is one past the only record and counts as new, just like -1. Kinds outside 1-3 fail.
    EXPECT_EQ(working_record::open(list(), 3, 1, clock), Opened::NewRecord);
    EXPECT_EQ(working_record::open(list(), 0, -1, clock), Opened::Failed);
    EXPECT_EQ(working_record::open(list(), 4, -1, clock), Opened::Failed);
}

TEST_F(WorkingRecord, NewRecordsAreAppendedWithConsecutiveIdsAndStamps) {
    add(1, "A");
    const int32_t nextId = list().nextRecordId();
    for (const char* name : {"Nová", "Další"}) {
        working_record::open(list(), 2, -1, clock);
        working().Nazev = name;
        clock.set({2026, 4, 1, 9, 15, 0, 0, 0});
        // Cleared so that the check below proves that store itself set it.
        list().modified = false;
        const int32_t stored = working_record::store(list(), -1, clock);
        ASSERT_EQ(stored, list().count() - 1);
        const TNMediaItem& r = list().record(stored);
        EXPECT_EQ(r.Nazev.view(), name);
        EXPECT_EQ(r.Typ, 2);
        EXPECT_EQ((std::array{r.Vytvoreno.year, r.Vytvoreno.month, r.Vytvoreno.day}),
                  (std::array<uint16_t, 3>{2026, 4, 1}));
        EXPECT_EQ((std::array{r.Zmeneno.day, r.Zmeneno.hour, r.Zmeneno.minute}), (std::array<uint16_t, 3>{1, 9, 15}));
        EXPECT_TRUE(list().modified);
        EXPECT_TRUE(list().viewsNeedRebuild);
    }
    EXPECT_EQ(list().record(1).ID, nextId);
    EXPECT_EQ(list().record(2).ID, nextId + 1);
}

// The stored record is a mixture: the name comes from the working copy, while IDPujcky, ID and the
// creation date come from the catalogue's record as it is when store runs. Copying everything back
// would undo the loan and let 999 in.
TEST_F(WorkingRecord, WritingBackKeepsTheCataloguesIdentifiersAndCreationDate) {
    const int32_t a = add(1, "A");
    TNMediaItem& record = list().record(a);
    const TNDatumCas created = record.Vytvoreno;
    working_record::open(list(), 1, a, clock);
    // The loan page may lend the record while the editor is open.
    record.IDPujcky = 12;
    working().Nazev = "Přejmenováno";
    working().ID = 999;
    ASSERT_EQ(working_record::store(list(), a, clock), a);
    const RecordView stored = list().view(a);  // the record is replaced as a whole
    EXPECT_EQ(stored.Nazev().view(), "Přejmenováno");
    EXPECT_EQ(stored.IDPujcky(), 12);
    EXPECT_NE(stored.ID(), 999);
    EXPECT_EQ(stored.Vytvoreno(), created);
    EXPECT_EQ(list().count(), 1);
}

TEST_F(WorkingRecord, ConsentToSendingPutsTheRecordBackIntoTheQueue) {
    const int32_t a = add(1, "A");
    list().record(a).StavOdeslani = 1700000000;
    working_record::open(list(), 1, a, clock);
    working().PovolitOdeslaniNaInternet = false;
    working_record::store(list(), a, clock);
    EXPECT_EQ(list().record(a).StavOdeslani, 1700000000);

    // The working record is still filled after store, so it can be changed and stored again
    // without another open.
    working().PovolitOdeslaniNaInternet = true;
    working_record::store(list(), a, clock);
    EXPECT_EQ(list().record(a).StavOdeslani, 1);
}

}  // namespace

namespace {

TEST_F(WorkingRecord, TheRecordsSearchAndRemovalMarksAreItsOwn) {
    const int32_t a = add(1, "A");
    working_record::open(list(), 1, a, clock);
    // The search finishes and marks the record while the editor is open.
    list().setFound(a, true);
    // Both marks are set after open made its copy, so the state from before must not return with
    // it.
    list().setToBeRemoved(a, true);
    working_record::store(list(), a, clock);
    EXPECT_TRUE(list().found(a));
    EXPECT_TRUE(list().toBeRemoved(a));
}

TEST_F(WorkingRecord, TheServersIdThatCameWhileEditingIsKept) {
    const int32_t a = add(1, "A");
    working_record::open(list(), 1, a, clock);
    // The record's upload is answered while the editor is open.
    list().record(a).IDZaznamu = 512;
    working_record::store(list(), a, clock);
    EXPECT_EQ(list().record(a).IDZaznamu, 512);
}

}  // namespace

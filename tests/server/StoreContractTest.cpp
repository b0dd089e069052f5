/*
 * Holds SQLite and PostgreSQL storage to the same behaviour by running each StoreContract case
 * against both through the ServerStore interface. SetUp gives every case an empty store of its
 * own, so ids and counts start afresh and the cases do not depend on each other. The last test
 * leaves the interface and opens two PgStore objects on one database, to check what they share.
 */
#include <gtest/gtest.h>

#include <memory>

#include "server/PgCluster.h"
#include "server/PgStore.h"
#include "server/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

// What every storage must do the same way: the same cases against SQLite and PostgreSQL.
class StoreContract : public ::testing::TestWithParam<std::string> {
protected:
    // Any parameter other than "sqlite" means PostgreSQL. Where no cluster can be started the case
    // is skipped, not failed, and store stays null.
    void SetUp() override {
        if (GetParam() == "sqlite") {
            store = std::make_unique<SqliteStore>(folder / "s.db");
            return;
        }
        std::string whyNot;
        PgCluster* cluster = PgCluster::shared(whyNot);
        if (!cluster) GTEST_SKIP() << whyNot;
        address = cluster->newDatabase();
        store = std::make_unique<PgStore>(address);
    }

    // The key is given by hand instead of being derived from the name, so a case can choose
    // exactly what a look-up compares. The id is left as StoredRecord sets it; a case that updates
    // a record fills it in.
    StoredRecord record(int32_t installation, const std::string& name, const std::string& key) {
        StoredRecord r;
        r.installation = installation;
        r.kind = 2;
        r.name = name;
        r.nameKey = key;
        r.items = "[Nazev:" + name + ":]";
        return r;
    }

    // Members are destroyed in reverse order, so the store closes its database file before the
    // folder holding it goes away.
    TempFolder folder;
    std::string address;
    std::unique_ptr<ServerStore> store;
};

TEST_P(StoreContract, InstallationsKeepTheirIdsAndStrangersGetNewOnes) {
    const int32_t first = store->logIn(-1, 109, 100);
    EXPECT_GT(first, 0);
    EXPECT_EQ(store->logIn(first, 110, 200), first);
    EXPECT_TRUE(store->installationKnown(first));
    // An id that was never given out is not adopted: the caller gets a fresh one, and the id it
    // claimed stays unknown.
    const int32_t second = store->logIn(first + 1000, 109, 300);
    EXPECT_NE(second, first);
    EXPECT_NE(second, first + 1000);
    EXPECT_FALSE(store->installationKnown(first + 1000));
}

TEST_P(StoreContract, NewsComeOneAfterAnotherAndGoWhenRemoved) {
    const int32_t a = store->addNews({0, 1000, "A", "text a", ""});
    const int32_t b = store->addNews({0, 2000, "B", "text b", "https://example.org"});
    // A reader who has seen nothing is given the newest item, B, and not the oldest.
    EXPECT_EQ(store->newsAfter(-1, 0)->id, b);
    EXPECT_EQ(store->newsAfter(a, 1000)->title, "B");
    EXPECT_FALSE(store->newsAfter(b, 2000));
    EXPECT_TRUE(store->removeNews(a));
    EXPECT_FALSE(store->removeNews(a));
    ASSERT_EQ(store->news().size(), 1u);
    EXPECT_EQ(store->news()[0].link, "https://example.org");
}

TEST_P(StoreContract, AReleaseIsOfferedNewestFirstAndReadInChunks) {
    std::string program(70'000, '\0');
    // i * 7 modulo 256 passes through every byte value, zero included, so a storage that treated a
    // program as text or stopped at a zero byte would fail here.
    for (size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>(i * 7);
    store->publishRelease({110, {{"update.manifest", "?", "m"}, {"bin/lumidex", "bin", program}}}, 10);
    // Published later (20 against 10) but with a lower version: the newest release is the one with
    // the highest version, not the last one published.
    store->publishRelease({109, {{"update.manifest", "?", "old"}}}, 20);
    const auto offer = store->newestRelease();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->version, 110);
    EXPECT_EQ(offer->paths, (std::vector<std::string>{"update.manifest", "bin/lumidex"}));
    EXPECT_EQ(offer->folders, (std::vector<std::string>{"?", "bin"}));
    // The offset leaves 70,000 - 65,536 = 4,464 bytes, fewer than asked for, so the chunk is short
    // while total still tells the whole size.
    const auto chunk = store->releaseChunk(110, "bin/lumidex", 65'536, 65'536);
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->total, 70'000);
    EXPECT_EQ(chunk->bytes, program.substr(65'536));
    EXPECT_FALSE(store->releaseChunk(110, "bin/other", 0, 10));
    // Publishing a version again replaces its files.
    store->publishRelease({110, {{"update.manifest", "?", "new"}}}, 30);
    // One path instead of two: bin/lumidex of the first publication is gone, not merged with the
    // new list.
    EXPECT_EQ(store->newestRelease()->paths.size(), 1u);
    EXPECT_EQ(store->releaseChunk(110, "update.manifest", 0, 100)->bytes, "new");
}

TEST_P(StoreContract, RecordsAreFoundByTheBeginningOfTheirKeysAndUpdatedOnlyByTheirOwner) {
    // The ids come back in the order of the records passed in; the steps below rely on that when
    // they pick ids[0] and ids[1].
    const std::vector<int32_t> ids =
        store->storeRecords(std::vector<StoredRecord>{record(1, "Pelisky", "pelisky"), record(1, "Pelle", "pelle"),
                                                      record(2, "Obecna skola", "obecna skola")},
                            100);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(store->recordCount(), 3);
    RecordQuery query;
    query.kind = 2;
    // "pel" begins both "pelisky" and "pelle"; "pelis" below leaves only the first.
    query.nameKey = "pel";
    EXPECT_EQ(store->findRecords(query).size(), 2u);
    query.nameKey = "pelis";
    ASSERT_EQ(store->findRecords(query).size(), 1u);
    EXPECT_EQ(store->findRecords(query)[0].items, "[Nazev:Pelisky:]");

    StoredRecord changed = record(1, "Pelisky 2", "pelisky 2");
    changed.id = ids[0];
    StoredRecord stolen = record(2, "Cizi", "cizi");
    stolen.id = ids[1];  // another installation's record is not overwritten
    const std::vector<int32_t> again = store->storeRecords(std::vector<StoredRecord>{changed, stolen}, 200);
    EXPECT_EQ(again[0], ids[0]);
    EXPECT_NE(again[1], ids[1]);
    // The owner's change kept its id and the other installation's record was added as a new one: 3
    // + 1 = 4.
    EXPECT_EQ(store->recordCount(), 4);
    query.nameKey = "pelle";
    ASSERT_EQ(store->findRecords(query).size(), 1u);
    EXPECT_EQ(store->findRecords(query)[0].name, "Pelle");
}

TEST_P(StoreContract, TextsOfAnyBytesComeBackAsTheyWent) {
    // The length is given because the text has a zero byte after its first 24 characters, where a
    // plain C string would end. The byte 0xFF is never valid in UTF-8, so names cannot be stored
    // as UTF-8 text unconverted.
    const std::string hostile = std::string("'; DROP TABLE record; --\0\xFF\x9A\"\\%_", 31);
    const int32_t id = store->storeRecords(std::vector<StoredRecord>{record(1, hostile, hostile)}, 1)[0];
    RecordQuery query;
    query.kind = 2;
    query.nameKey = hostile;
    const auto found = store->findRecords(query);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, id);
    EXPECT_EQ(found[0].name, hostile);
    query.nameKey = "%";
    EXPECT_TRUE(store->findRecords(query).empty());  // no pattern characters in a look-up
    EXPECT_EQ(store->recordCount(), 1);
}

TEST_P(StoreContract, RecommendationsWaitInTheOutboxAndAreCountedForTheLimits) {
    store->queueRecommendation({0, 7, 100, "10.0.0.1", "Jan", "eva@example.org", "Zkus to", false});
    const int64_t second = store->queueRecommendation({0, 7, 200, "10.0.0.2", "Jan", "ota@example.org", "", false});
    store->queueRecommendation({0, 8, 300, "10.0.0.1", "Iva", "ema@example.org", "", false});
    // The two counts are independent. Since 150, installation 7 has only the entry at 200, and the
    // address only the one at 300, which came from installation 8; the entry at 100 is too old for
    // both.
    const ServerStore::Recent recent = store->recommendationsSince(7, "10.0.0.1", 150);
    EXPECT_EQ(recent.byInstallation, 1);
    EXPECT_EQ(recent.byAddress, 1);
    store->markSent(second);
    // Sending marks an entry but does not delete it: false lists all three, true only those still
    // waiting.
    EXPECT_EQ(store->outbox(false).size(), 3u);
    const auto unsent = store->outbox(true);
    ASSERT_EQ(unsent.size(), 2u);
    EXPECT_EQ(unsent[0].recipient, "eva@example.org");
    EXPECT_EQ(unsent[1].installation, 8);
}

// The parameter also becomes part of the test's name, so it has to stay a plain word that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Storages, StoreContract, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

// Two servers on one PostgreSQL database, as a maker runs them behind one address: what one
// stores the other finds, and neither hands out an id the other gave.
TEST(PgStoreTwoServers, ShareEverythingThroughTheDatabase) {
    std::string whyNot;
    PgCluster* cluster = PgCluster::shared(whyNot);
    if (!cluster) GTEST_SKIP() << whyNot;
    const std::string address = cluster->newDatabase();
    // Both are open at once on a new database, so the second has to accept the schema the first
    // has already set up.
    PgStore one(address), two(address);
    const int32_t a = one.logIn(-1, 109, 1);
    const int32_t b = two.logIn(-1, 109, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(two.logIn(a, 109, 2), a);
    StoredRecord r;
    r.installation = a;
    r.kind = 1;
    r.name = "Album";
    r.nameKey = "album";
    one.storeRecords(std::vector<StoredRecord>{r}, 3);
    RecordQuery query;
    query.kind = 1;
    query.nameKey = "alb";
    EXPECT_EQ(two.findRecords(query).size(), 1u);
    EXPECT_EQ(two.schemaVersion(), PgStore::kSchemaVersion);
}

}  // namespace

/*
 * Tests what is particular to the SQLite file, and the two steps of a search that need no
 * database. The file tests close a store and open the same path again to see what was kept. The
 * search tests check how text is folded into keys and how candidates with such keys are ranked.
 */
#include "core/Cp1250.h"
#include "server/RecordSearch.h"
#include "server/SearchKey.h"
#include "server/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

TEST(SqliteStoreFile, ANewFileGetsTheNewestSchemaAndKeepsItsDataWhenOpenedAgain) {
    TempFolder folder;
    {
        SqliteStore store(folder / "s.db");
        EXPECT_EQ(store.schemaVersion(), SqliteStore::kSchemaVersion);
        EXPECT_EQ(store.logIn(-1, 109, 100), 1);
    }
    SqliteStore again(folder / "s.db");
    EXPECT_EQ(again.schemaVersion(), SqliteStore::kSchemaVersion);
    EXPECT_TRUE(again.installationKnown(1));
    EXPECT_EQ(again.logIn(1, 110, 200), 1);
    EXPECT_EQ(again.logIn(5, 110, 200), 2);  // an id the server never gave gets a new one
}

TEST(SqliteStoreFile, AFileOfANewerServerIsRefusedAndLeftAlone) {
    TempFolder folder;
    {
        SqliteDatabase db(folder / "s.db");
        db.execute("CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (99)");
    }
    // Refusing has to come before any change to the file; the version is then read back directly,
    // without SqliteStore, to show it is still 99.
    EXPECT_THROW(SqliteStore(folder / "s.db"), StoreError);
    SqliteDatabase db(folder / "s.db");
    SqliteStatement s = db.prepare("SELECT version FROM schema_version");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.number(0), 99);
}

TEST(SearchKeys, FoldCaseCzechAccentsAndSpaces) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Má vlast", "ma vlast"},
        {"  ŽLUŤOUČKÝ   kůň ", "zlutoucky kun"},
        {"Ďábel\tz Ňů", "dabel z nu"},
        {"", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(searchKey(cp1250::fromUtf8(text)->view()), key) << text;
}

// Keys are folded by searchKey as the name is not, so queries must be written folded: "Dům" is
// found as "dum".
StoredRecord record(int32_t id, const std::string& name, const std::string& artist, bool approved = false) {
    StoredRecord r;
    r.id = id;
    r.kind = 1;
    r.approved = approved;
    r.name = std::string(cz(name).view());
    r.nameKey = searchKey(r.name);
    r.artistKey = searchKey(std::string(cz(artist).view()));
    return r;
}

TEST(RankedMatches, AWholeTitleComesBeforeABeginningThenTheApprovedThenCzechOrder) {
    CharacterOrder order;
    ASSERT_TRUE(order.load(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat"));
    const std::vector<StoredRecord> candidates = {
        record(1, "Dům", "A"),     record(2, "Dům u jezera", "B"),
        record(3, "Čtvrť", "A"),   record(4, "Dům u jezera", "B", true),
        record(5, "Chalupa", "A"), record(6, "Hrad", "A"),
    };
    struct Case {
        RecordQuery query;
        std::vector<int32_t> ids;
    };
    // For "dum", record 1 is the whole title, and 4 precedes 2 because it is approved. Adding
    // artist "b" moves 4 to the front but does not drop 1, whose artist is "a". With no title, the
    // artist alone selects, and 2 and 4 are left out.
    const std::vector<Case> cases = {
        {{1, "dum", "", ""}, {1, 4, 2}},
        {{1, "dum", "", "b"}, {4, 1, 2}},
        {{1, "", "", "a"}, {5, 3, 1, 6}},  // C, Č, D, H: not by their bytes
        {{1, "zamek", "", ""}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ids;
        for (const RecordMatch& m : rankMatches(candidates, c.query, order)) ids.push_back(m.record->id);
        EXPECT_EQ(ids, c.ids) << c.query.nameKey << "/" << c.query.artistKey;
    }
}

}  // namespace

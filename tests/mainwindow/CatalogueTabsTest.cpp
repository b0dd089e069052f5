/*
 * Checks what each of the four catalogue tabs lists and in what order, along with titles, status
 * line and the way from a row back to its record. The tests change records directly in the shared
 * document, then shown() forces a rebuild and returns the IDs of the rows. Since IDs follow the
 * order of entry unless a test sets them, the expected lists can be read as "first added, second
 * added". Sorting goes through the column preset chosen in the settings, which sortBy changes in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "catalogue/ColumnHeader.h"
#include "core/Cp1250.h"
#include "mainwindow/CatalogueTabs.h"

namespace {

// The tabs work on the fixture's own document and settings, so a test can change either at any
// time and the next rebuild sees it.
struct Tabs : CatalogueFixture, ::testing::Test {
    CatalogueTabs tabs{doc, setup, platform, order};

    // The IDs of the current tab's rows, after rebuilding it.
    std::vector<int32_t> shown() {
        // The tests change records behind the tabs' back, so the need for a rebuild has to be
        // marked by hand.
        tabs.view().needsRebuild = true;
        EXPECT_TRUE(tabs.rebuild());
        std::vector<int32_t> ids;
        for (const TNJedenFiltr& row : tabs.view().rows) ids.push_back(row.id);
        return ids;
    }

    // The old sort column is cleared first, so exactly one column is marked for sorting.
    void sortBy(std::string_view name, bool ascending) {
        TNSloupce& set = tabs.preset();
        for (TNSloupec& c : set.columns()) c.sortedBy = false;
        set[set.indexOf(name)].sortedBy = true;
        set[set.indexOf(name)].ascending = ascending;
    }
};

// The first three tabs exclude each other: a deleted record is only in tab 2, otherwise a wish is
// in tab 1 and the rest in tab 0. Tab 3 comes on top of that for found records that are not
// deleted, once a search has completed.
TEST_F(Tabs, MembershipOfEveryTab) {
    struct Case {
        bool deleted, wished, found, searchDone;
        std::array<bool, 4> inTab;
    };
    const Case cases[] = {
        {false, false, false, false, {true, false, false, false}},
        {false, true, false, false, {false, true, false, false}},
        {true, false, false, false, {false, false, true, false}},
        {true, true, true, true, {false, false, true, false}},     // deleted wins over everything
        {false, true, true, true, {false, true, false, true}},     // a wish found by a search
        {false, false, true, false, {true, false, false, false}},  // no search has completed
        {false, false, true, true, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        TNMediaItem m;
        m.Smazano = c.deleted;
        m.NaSeznamuPrani = c.wished;
        for (int32_t tab = 0; tab < 4; ++tab)
            EXPECT_EQ(belongsToTab(m, c.found, tab, c.searchDone), c.inTab[static_cast<size_t>(tab)])
                << "deleted " << c.deleted << " wished " << c.wished << " found " << c.found << " done " << c.searchDone
                << " tab " << tab;
    }
}

// Kind item 0 passes kinds 1 to 3 but not kind 0; items 1 to 3 pass just their own kind, and -1
// still lets kind 2 through. Loan item 1 passes what is not lent, item 2 what is lent. A record
// has to pass both filters.
TEST_F(Tabs, QuickFiltersPassKindsAndLoans) {
    struct Case {
        int32_t kindItem, loanItem, typ;
        bool lent, passes;
    };
    const Case cases[] = {
        {0, 0, 1, false, true},  {0, 0, 3, true, true},   {0, 0, 0, false, false}, {1, 0, 1, false, true},
        {1, 0, 2, false, false}, {2, 0, 2, true, true},   {3, 0, 3, false, true},  {3, 0, 1, false, false},
        {0, 1, 2, false, true},  {0, 1, 2, true, false},  {0, 2, 2, true, true},   {0, 2, 2, false, false},
        {2, 2, 2, true, true},   {-1, 0, 2, false, true},
    };
    for (const Case& c : cases) {
        tabs.setKindFilter(c.kindItem);
        tabs.setLoanFilter(c.loanItem);
        TNMediaItem m;
        m.Typ = c.typ;
        m.Pujceno = c.lent;
        EXPECT_EQ(passesFilters(m, tabs.view()), c.passes)
            << "kind item " << c.kindItem << " loan item " << c.loanItem << " typ " << c.typ << " lent " << c.lent;
    }
    tabs.clearFilters();
    const TNFiltr& v = tabs.view();
    EXPECT_TRUE(v.includeAudio && v.includeVideo && v.includeBooks);
    EXPECT_EQ(v.loanFilter, 0);
}

// Only the lent record 1 passes on the first tab. Record 3 is not lent either, yet the wish tab
// shows it, because each tab has its own filter. The change of tab is also stored in the settings.
TEST_F(Tabs, FilterActsOnTheCurrentTabOnly) {
    add(1, "lent");
    doc.list.record(0).Pujceno = true;
    add(1, "kept");
    doc.list.record(add(1, "wish")).NaSeznamuPrani = true;
    tabs.setLoanFilter(2);
    EXPECT_EQ(shown(), (std::vector<int32_t>{1}));
    tabs.makeCurrent(TNMediaList::TabSeznamPrani);
    EXPECT_EQ(shown(), (std::vector<int32_t>{3}));
    EXPECT_EQ(setup.getInt("ZalozkaMediaListu"), 1);
}

// Records 1 to 3 are marked as found. The tab stays empty until searchDone is set; then record 2
// is left out as deleted, while record 3 is listed although it is a wish.
TEST_F(Tabs, SearchTabListsFoundRecordsOnceASearchCompleted) {
    for (int i = 0; i < 4; ++i) add(2, "x");
    doc.list.setFound(0, true);
    doc.list.setFound(1, true);
    doc.list.record(1).Smazano = true;
    doc.list.setFound(2, true);
    doc.list.record(2).NaSeznamuPrani = true;
    tabs.makeCurrent(TNMediaList::TabHledani);
    EXPECT_TRUE(shown().empty());
    doc.list.searchDone = true;
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 3}));
}

// Descending is not the ascending list reversed: Beta comes before Alfa, but the two Betas stay 1,
// 3 and the two Alfas 2, 4.
TEST_F(Tabs, EqualKeysKeepTheirOrderOfEntryBothWays) {
    add(1, "Beta");
    add(1, "Alfa");
    add(1, "Beta");
    add(1, "Alfa");
    add(1, cz("Čaj"));
    sortBy("slNazev", true);
    EXPECT_EQ(shown(), (std::vector<int32_t>{2, 4, 1, 3, 5}));
    sortBy("slNazev", false);
    EXPECT_EQ(shown(), (std::vector<int32_t>{5, 1, 3, 2, 4}));
}

// A missing year is 0 and sorts as the smallest key, so such records come last when descending and
// first when ascending, in order of entry among themselves.
TEST_F(Tabs, DescendingYearPutsRecordsWithoutYearLast) {
    for (const int year : {1999, 0, 2005, 0, 1970})
        doc.list.record(add(3)).DatumVydani.year = static_cast<uint16_t>(year);
    sortBy("slRokVydani", false);
    EXPECT_EQ(shown(), (std::vector<int32_t>{3, 1, 5, 2, 4}));
    sortBy("slRokVydani", true);
    EXPECT_EQ(shown(), (std::vector<int32_t>{2, 4, 5, 1, 3}));
}

TEST_F(Tabs, EverySortableColumnOrdersByItsKey) {
    // Record 1 has the smaller key of every column, record 2 the greater one; they are added
    // the wrong way round so that sorting has to move them.
    TNMediaItem& big = doc.list.record(add(2));
    TNMediaItem& small = doc.list.record(add(1));
    small.Kod = small.Nazev = small.PuvodniNazev = small.Interpret = small.Jazyk = small.ZemePuvodu = "a";
    small.Homepage = small.FanClubHomepage = small.EAN = small.Umisteni = "a";
    big.Kod = big.Nazev = big.PuvodniNazev = big.Interpret = big.Jazyk = big.ZemePuvodu = "b";
    big.Homepage = big.FanClubHomepage = big.EAN = big.Umisteni = "b";
    small.DatumPorizeni = small.DatumVydani = {1, 1, 2000, 12, 0, 0, 0};
    big.DatumPorizeni = big.DatumVydani = {1, 1, 2001, 12, 0, 0, 0};
    // The stamps are 100 ms apart but fall into different seconds. The smaller one has the greater
    // milliseconds, so a comparison looking at those first would get the order wrong.
    small.Vytvoreno = small.Zmeneno = {1, 1, 2000, 10, 0, 0, 900};
    big.Vytvoreno = big.Zmeneno = {1, 1, 2000, 10, 0, 1, 0};
    small.PorizovaciCena = small.Pujcovne = small.Original = small.Hodnoceni = 1;
    big.PorizovaciCena = big.Pujcovne = big.Original = big.Hodnoceni = 2;
    big.MamShlednuto = true;
    big.ID = 10;
    // The IDs are set by hand too, so that sorting by ID also has to turn the order of entry, 10
    // then 5, around.
    small.ID = 5;

    for (const char* name : {"slID",          "slTyp",           "slKod",
                             "slNazev",       "slNazev2",        "slPuvodniNazev",
                             "slInterpret",   "slDatumPorizeni", "slPorizovaciCena",
                             "slDatumVydani", "slRokVydani",     "slJazyk",
                             "slZeme",        "slOriginal",      "slHodnoceni",
                             "slPujcovne",    "slHomepage",      "slFanClubHomepage",
                             "slEAN",         "slMamShlednuto",  "slUmisteni",
                             "slVytvoreno",   "slZmeneno"}) {
        sortBy(name, true);
        EXPECT_EQ(shown(), (std::vector<int32_t>{5, 10})) << name;
        sortBy(name, false);
        EXPECT_EQ(shown(), (std::vector<int32_t>{10, 5})) << name;
    }
    // Unsorted columns keep the order of entry.
    for (const char* name : {"slNahled", "slPujceno", "slPujceno2", "slPujcujici"}) {
        sortBy(name, true);
        EXPECT_EQ(shown(), (std::vector<int32_t>{10, 5})) << name;
    }
}

// Both stamps fall into the same second, so they are equal keys and keep the order of entry. If
// the 999 ms counted, record 2 would come first.
TEST_F(Tabs, StampsIgnoreMilliseconds) {
    TNMediaItem& first = doc.list.record(add(1));
    TNMediaItem& second = doc.list.record(add(1));
    first.Vytvoreno = {1, 1, 2000, 10, 0, 0, 999};
    second.Vytvoreno = {1, 1, 2000, 10, 0, 0, 0};
    sortBy("slVytvoreno", true);
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 2}));
}

TEST_F(Tabs, WithoutASortColumnTheNameBecomesIt) {
    add(1, "b");
    add(1, "a");
    TNSloupce& set = tabs.preset();
    // The direction is cleared as well, to show that the rebuild sets both the sort mark and
    // ascending order on the name column.
    for (TNSloupec& c : set.columns()) {
        c.sortedBy = false;
        c.ascending = false;
    }
    EXPECT_EQ(shown(), (std::vector<int32_t>{2, 1}));
    const TNSloupec& name = set[set.indexOf("slNazev")];
    EXPECT_TRUE(name.sortedBy);
    EXPECT_TRUE(name.ascending);
}

// Compares addresses, because the preset must be the document's own and not a copy: changes to its
// columns have to stay. A setting outside the range, here 9, falls back to preset 0.
TEST_F(Tabs, PresetComesFromTheSetting) {
    setup.setInt("TypZobrazeniSloupcu", 2, setupType::SmallInt);
    EXPECT_EQ(&tabs.preset(), &doc.list.columnSets.preset(2));
    setup.setInt("TypZobrazeniSloupcu", 9, setupType::SmallInt);
    EXPECT_EQ(&tabs.preset(), &doc.list.columnSets.preset(0));
}

TEST_F(Tabs, LargeCatalogueBuildsUnderTheWaitCursor) {
    // Counts how often the wait cursor is switched on and still calls the base, which keeps the
    // depth checked at the end.
    struct CountingPlatform : FakePlatform {
        void setBusy(bool busy) override {
            FakePlatform::setBusy(busy);
            if (busy) ++shown;
        }
        int shown = 0;
    } counting;
    CatalogueTabs large(doc, setup, counting, order);
    // The limit itself still counts as small: exactly kBusyRecordCount records build without the
    // wait cursor, one more record turns it on.
    for (int32_t i = 0; i < CatalogueTabs::kBusyRecordCount; ++i) add(1);
    ASSERT_TRUE(large.rebuild());
    EXPECT_EQ(counting.shown, 0);
    add(1);
    large.view().needsRebuild = true;
    ASSERT_TRUE(large.rebuild());
    EXPECT_EQ(counting.shown, 1);
    // Back at zero, so switching the cursor on was matched by switching it off.
    EXPECT_EQ(counting.busyDepth, 0);
    EXPECT_EQ(large.view().count(), CatalogueTabs::kBusyRecordCount + 1);
    EXPECT_FALSE(large.view().needsRebuild);
}

// The first number in the status line counts the rows of the tab, the third one all records
// including deleted ones, and the second is the number passed in. Of the file name only the last
// part is shown, with backslashes and slashes alike.
TEST_F(Tabs, TitleAndStatusLine) {
    EXPECT_EQ(cp1250::toUtf8(tabs.title()), "Moje multimediální databáze");
    tabs.makeCurrent(TNMediaList::TabSmazane);
    EXPECT_EQ(cp1250::toUtf8(tabs.title()), "[Smazané] Moje multimediální databáze");
    tabs.makeCurrent(TNMediaList::TabDatabaze);

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(cp1250::toUtf8(tabs.statusLine(0)), "Položek: 0 | Označených: 0 | Celkem: 0 | Soubor: ");

    add(1, "a");
    doc.list.record(add(1, "b")).Smazano = true;
    doc.list.fileName = cz("C:\\Data\\Sbírka.dtb");
    EXPECT_EQ(shown().size(), 1U);
    EXPECT_EQ(cp1250::toUtf8(tabs.statusLine(1)), "Položek: 1 | Označených: 1 | Celkem: 2 | Soubor: Sbírka.dtb");
    doc.list.fileName = "/home/eva/sbirka.dtb";
    EXPECT_EQ(cp1250::toUtf8(tabs.statusLine(0)), "Položek: 1 | Označených: 0 | Celkem: 2 | Soubor: sbirka.dtb");
}

// The captions carry a space on both sides. The first tab has no title prefix; the others end in a
// space so that the title can follow directly.
TEST_F(Tabs, CaptionsAndPrefixes) {
    const char* captions[] = {" Databáze ", " Seznam přání ", " Smazané ", " Hledání "};
    const char* prefixes[] = {"", "[Seznam přání] ", "[Smazané] ", "[Hledání] "};
    for (int32_t tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(cp1250::toUtf8(tabCaption(tab)), captions[tab]);
        EXPECT_EQ(cp1250::toUtf8(tabTitlePrefix(tab)), prefixes[tab]);
    }
}

TEST_F(Tabs, RowsOutsideOrStaleGiveNoRecord) {
    add(1, "a");
    add(1, "b");
    EXPECT_EQ(shown().size(), 2U);
    EXPECT_EQ(tabs.recordIndexOfRow(1), 1);
    EXPECT_EQ(tabs.recordIndexOfRow(2), -1);
    EXPECT_EQ(tabs.recordIndexOfRow(-1), -1);
    // Swapped without a rebuild: row 0 still carries ID 1, but the record at its index now has ID
    // 2. The mismatch must give -1 and not the wrong record.
    doc.list.swapRecords(0, 1);
    EXPECT_EQ(tabs.recordIndexOfRow(0), -1);
}

}  // namespace

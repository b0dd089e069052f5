/*
 * Checks the column sets behind the catalogue list and the loans overview: what the built-in sets
 * contain, how one set and the group of five go to and from binary blocks, how damaged blocks are
 * refused, and how widths, row height and header texts follow from the columns. Many tests start
 * from defaultSet and change a copy, so the built-in sets double as reference values. Blocks pass
 * through memory by way of bytesOf and blockOf, while fixture files pin the bytes of versions 1
 * and 2. Set texts are held in CP1250, so comparing them with the literals here needs a conversion
 * on one side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueColumnSets.h"
#include "catalogue/CataloguePresets.h"
#include "catalogue/ColumnHeader.h"
#include "catalogue/ColumnLayout.h"
#include "catalogue/LoansOverviewColumns.h"
#include "catalogue/TNSloupce.h"
#include "core/Cp1250.h"
#include "support/Fixtures.h"

namespace {

constexpr int32_t kLoans = -1;  // stands for the loans overview in the tables below

// A failed build is recorded without stopping the test: EXPECT_TRUE goes on and the set is
// returned as the builder left it. kLoans needs its own builder because buildCataloguePreset
// refuses -1.
TNSloupce defaultSet(int32_t preset) {
    TNSloupce set;
    EXPECT_TRUE(preset == kLoans ? buildLoansOverviewColumns(set) : buildCataloguePreset(set, preset));
    return set;
}

// The result refers into the set, so the set must outlive it; callers keep the set in a named
// variable for that reason. A missing name fails the test and falls back to column 0, which keeps
// the index valid as long as the set is not empty.
const TNSloupec& column(const TNSloupce& set, std::string_view name) {
    const int32_t index = set.indexOf(name);
    EXPECT_GE(index, 0) << name;
    return set[index < 0 ? 0 : index];
}

// Runs the given writer against a memory output and hands back the bytes. The writer's ok() is
// checked after the call, so a failed write shows up here and not as a puzzling difference in the
// caller.
std::vector<uint8_t> bytesOf(const std::function<void(FieldWriter&)>& write) {
    MemoryOutput out;
    FieldWriter w(out);
    write(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

std::vector<uint8_t> blockOf(const TNSloupce& set) {
    return bytesOf([&](FieldWriter& w) { set.write(w); });
}

// Converts to UTF-8 so that the result can be compared with plain literals. Hidden columns have no
// section, so positions in this list are section numbers, not column indexes.
std::vector<std::string> sectionTexts(const TNSloupce& set) {
    std::vector<std::string> texts;
    for (const HeaderSection& s : headerSections(set)) texts.push_back(cp1250::toUtf8(s.text));
    return texts;
}

// ---- Built-in columns ----

struct Spot {
    // Preset number 0 to 3, or kLoans; together with the name it picks the column to check.
    int32_t preset;
    const char* name;
    const char* caption;
    const char* hint;
    int32_t width;
    bool visible, resizable, alignLeft;
    // A minimum of 0 leaves the row height to the text lines; lines of 0 leaves it to the minimum,
    // as for the 44 pixel picture column.
    int32_t minRowHeight, lines;
    bool sortable;
};

// A sample, not the full sets: it favours columns that differ between presets. slNazev, for
// example, has two lines in presets 0 and 2 but one in preset 1, where the two-line form is the
// hidden slNazev2.
const Spot kSpots[] = {
    {0, "slTyp", "", "Typ záznamu", 22, true, false, true, 22, 1, true},
    {0, "slNahled", "Náhled", "Náhled obalu nebo fotografie", 44, true, false, true, 44, 0, false},
    {0, "slNazev", "Název/Původní", "", 160, true, true, true, 0, 2, true},
    {0, "slPujceno", "Půjčeno", "Půjčeno od - do", 60, true, true, false, 0, 2, false},
    {0, "slMamShlednuto", "Shlédnuto", "Informace, zda máte médium poslechnuté, shlédnuté nebo přečtené", 50, false,
     true, false, 0, 1, true},
    {1, "slNazev", "Název", "", 160, true, true, true, 0, 1, true},
    {1, "slNazev2", "Název/Původní", "", 160, false, true, true, 0, 2, true},
    {1, "slPujceno", "Půjčeno", "Půjčeno od", 60, true, true, false, 0, 1, false},
    {1, "slPujceno2", "Půjčeno", "Půjčeno od - do", 60, false, true, false, 0, 2, false},
    {2, "slOriginal", "Orig.", "Originální médium nebo kopie", 50, false, true, true, 0, 1, true},
    {2, "slHodnoceni", "Hodnocení", "", 70, false, true, false, 0, 1, true},
    {2, "slPujcovne", "Půjčovné", "", 60, true, true, false, 0, 1, true},
    {2, "slPujcujici", "Půjčující", "Jméno osoby, která má půjčeno dané médium", 120, true, true, true, 0, 1, false},
    {2, "slNazev", "Název/Původní", "", 160, true, true, true, 0, 2, true},
    {kLoans, "slTyp", "", "Typ média", 22, true, false, true, 22, 1, true},
    {kLoans, "slNazev", "Název", "", 185, true, true, true, 0, 1, true},
    {kLoans, "slCisloPrukazu", "Průkaz č.", "Číslo průkazu", 80, true, true, false, 0, 1, true},
    {kLoans, "slPSC", "PSČ", "", 28, false, true, true, 0, 1, true},
    {kLoans, "slEmail", "E-mail", "", 70, false, true, false, 0, 2, false},
};

TEST(ColumnPresets, ColumnsAreAsTabulated) {
    for (const Spot& s : kSpots) {
        // Names repeat across presets, so the trace carries both the preset and the name.
        SCOPED_TRACE(std::to_string(s.preset) + " " + s.name);
        const TNSloupce set = defaultSet(s.preset);
        const TNSloupec& c = column(set, s.name);
        EXPECT_EQ(cp1250::toUtf8(c.caption), s.caption);
        EXPECT_EQ(cp1250::toUtf8(c.hint), s.hint);
        EXPECT_EQ(c.width, s.width);
        EXPECT_EQ(c.visible, s.visible);
        EXPECT_EQ(c.resizable, s.resizable);
        EXPECT_EQ(c.alignLeft, s.alignLeft);
        EXPECT_EQ(c.minRowHeight, s.minRowHeight);
        EXPECT_EQ(c.lines, s.lines);
        EXPECT_EQ(c.sortable, s.sortable);
    }
}

TEST(ColumnPresets, EverySetIsNumberedAndSortedByNameAscending) {
    struct Shape {
        int32_t preset;
        int32_t count;
    };
    // Columns are numbered from 1 without gaps, so the next free id is the count plus one: 28 for
    // the 27 catalogue columns, 27 for the 26 of the loans overview.
    for (const Shape& s : {Shape{0, 27}, Shape{1, 27}, Shape{2, 27}, Shape{3, 27}, Shape{kLoans, 26}}) {
        SCOPED_TRACE(s.preset);
        const TNSloupce set = defaultSet(s.preset);
        // Fatal on purpose: the lines below index by the expected count and would reach past the
        // end of a shorter set.
        ASSERT_EQ(set.count(), s.count);
        EXPECT_EQ(set[0].name.view(), "slID");
        EXPECT_EQ(set[s.count - 1].name.view(), "slZmeneno");
        EXPECT_EQ(set.nextId(), s.count + 1);
        // Counting the marks catches a second sorted column, which sortColumn() alone would not
        // reveal because it returns a single index.
        int sorted = 0;
        for (int32_t i = 0; i < set.count(); ++i) {
            EXPECT_EQ(set[i].id, i + 1);
            EXPECT_TRUE(set[i].ascending);
            sorted += set[i].sortedBy ? 1 : 0;
        }
        EXPECT_EQ(sorted, 1);
        EXPECT_EQ(set[set.sortColumn()].name.view(), "slNazev");
        EXPECT_TRUE(set[set.sortColumn()].sortedBy);
    }
    EXPECT_EQ(defaultSet(3), defaultSet(0));
    // The plus sign is added to the caption of the ascending sort column and is not part of the
    // caption itself. The first text is empty because slTyp has no caption, yet it still takes up
    // a section.
    EXPECT_EQ(sectionTexts(defaultSet(0)), (std::vector<std::string>{"", "Náhled", "Název/Původní+", "Interpret", "Rok",
                                                                     "Orig.", "Hodnocení", "Půjčeno"}));
    EXPECT_EQ(sectionTexts(defaultSet(kLoans)),
              (std::vector<std::string>{"", "Název+", "Půjčeno dne", "Má vrátit", "Vráceno dne", "Půjčovné",
                                        "Celé jméno", "Průkaz č."}));
}

// Ties the column names to ColumnKind in both directions. Each column of the sets must map to a
// kind whose name is the same again, and the kinds gathered must add up to kColumnKindCount, so a
// new kind that no built-in set uses fails here. Preset 3 is left out because it equals preset 0.
TEST(ColumnPresets, EveryColumnKeyNamesOneKindAndEveryKindIsUsed) {
    std::set<ColumnKind> used;
    for (int32_t preset : {0, 1, 2, kLoans}) {
        const TNSloupce set = defaultSet(preset);
        for (const TNSloupec& c : set.columns()) {
            ASSERT_TRUE(c.kind().has_value()) << c.name.view();
            EXPECT_EQ(columnKindName(*c.kind()), c.name.view());
            used.insert(*c.kind());
        }
    }
    EXPECT_EQ(static_cast<int32_t>(used.size()), kColumnKindCount);
    EXPECT_FALSE(columnKindFromName("slNeznamy").has_value());
}

TEST(ColumnPresets, UnknownPresetLeavesTheSetAlone) {
    TNSloupce set = defaultSet(2);
    // Valid presets are 0 to 3, so 4 and -1 are the nearest values outside. The set starts as
    // preset 2 to show that a refused build neither clears nor partly fills it.
    EXPECT_FALSE(buildCataloguePreset(set, 4));
    EXPECT_FALSE(buildCataloguePreset(set, -1));
    EXPECT_EQ(set, defaultSet(2));
    EXPECT_EQ(cp1250::toUtf8(cataloguePresetName(1)), "Bez náhledů");
    EXPECT_TRUE(cataloguePresetName(4).empty());
}

// ---- The set itself ----

TEST(ColumnSet, IdsComeFromTheCounterAndAreNeverGivenTwice) {
    TNSloupce set;
    // The model carries an id, a sort mark and a descending direction, and add must drop all
    // three: ids come from the set, and a second sorted column would break the rule of one sort
    // mark.
    TNSloupec model;
    model.sortedBy = true;
    model.ascending = false;
    model.id = 99;
    // add returns the index of the new column, not its id; index 1 here has id 2.
    EXPECT_EQ(set.add(model), 0);
    EXPECT_EQ(set.add(model), 1);
    EXPECT_EQ(set[1].id, 2);
    EXPECT_FALSE(set[1].sortedBy);
    EXPECT_TRUE(set[1].ascending);

    // Clearing removes the columns but keeps the counter: after ids 1 and 2 the next one is 3, so
    // an id of a removed column does not come back.
    set.clear();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.nextId(), 3);

    EXPECT_FALSE(set.resize(-1));
    ASSERT_TRUE(set.resize(2));
    // resize fills with default columns, unlike add, which numbers what it appends.
    EXPECT_EQ(set[1], TNSloupec{});

    // A copy takes the columns but not the counter, which stays above every copied id.
    TNSloupce copy;
    ASSERT_TRUE(copy.copyFrom(defaultSet(0)));
    EXPECT_EQ(copy.count(), 27);
    EXPECT_EQ(copy[26].id, 27);
    EXPECT_EQ(copy.nextId(), 28);
    EXPECT_EQ(copy.add(model), 27);
    EXPECT_EQ(copy[27].id, 28);
}

// Pins the version 2 layout byte by byte, so a reordered or widened field fails even if reader and
// writer were changed together. Numbers are stored low byte first: width 300 is 0x012C and appears
// as 2C 01. A text is a length byte followed by its bytes, which are not the plain character
// codes. Fields not set above show their defaults: resizable, align left, sortable and ascending
// are 1.
TEST(ColumnSet, BlockIsWrittenFieldByField) {
    TNSloupce set;
    TNSloupec c;
    c.name = "ab";
    c.width = 300;
    c.visible = true;
    c.minRowHeight = 44;
    c.lines = 2;
    set.add(c);
    const std::vector<uint8_t> expected = {
        0x02, 0x00,                       // version
        0x01, 0x00, 0x00, 0x00,           // count
        0x02, 0x00, 0x00, 0x00,           // next id
        0x01, 0x00, 0x00, 0x00,           // id
        0x02, 0x9E, 0x9D, 0x00, 0x00,     // name "ab", empty caption and hint
        0x2C, 0x01, 1,    1,    1,        // width, visible, resizable, align left
        0x2C, 0x00, 0x02, 1,    0,    1,  // min row height, lines, sortable, sorted by, ascending
    };
    EXPECT_EQ(blockOf(set), expected);
}

TEST(ColumnSet, BlockReadsBackAsWritten) {
    // Gathers states the presets don't have: a descending sort on another column, a shown column
    // of width 0, and a 28th column that repeats the name of the first.
    TNSloupce edited = defaultSet(1);
    ASSERT_TRUE(clickSection(edited, 4));  // "Rok" becomes the sort column
    ASSERT_TRUE(clickSection(edited, 4));  // ... descending
    edited[5].visible = true;
    edited[5].width = 0;
    edited.add(edited[0]);

    for (const TNSloupce& original : {defaultSet(0), defaultSet(2), defaultSet(kLoans), edited, TNSloupce{}}) {
        const std::vector<uint8_t> block = blockOf(original);
        MemoryInput in(block);
        FieldReader r(in);
        // Starts as a full set, so columns left over from before the read would show up in the
        // comparison.
        TNSloupce read = defaultSet(kLoans);
        ASSERT_TRUE(read.read(r));
        EXPECT_EQ(read, original);
        // The reader must stop exactly at the end of the block, since in a catalogue file other
        // data follows it.
        EXPECT_EQ(r.remaining(), 0u);
    }
}

// Version 1 blocks end each column before the row height, lines, sortable and sort fields. These
// must come out as defaults, even though preset 0 has other values for some of them.
TEST(ColumnSet, Version1BlockKeepsTheDefaultsOfTheLaterMembers) {
    TNSloupce original = defaultSet(0);
    const std::vector<uint8_t> block = fixtureBytes("columns/set-v1.bin");
    MemoryInput in(block);
    FieldReader r(in);
    TNSloupce read;
    ASSERT_TRUE(read.read(r));
    ASSERT_EQ(read.count(), original.count());
    EXPECT_EQ(read.nextId(), original.nextId());
    for (int32_t i = 0; i < read.count(); ++i) {
        EXPECT_EQ(read[i].name, original[i].name);
        EXPECT_EQ(read[i].caption, original[i].caption);
        EXPECT_EQ(read[i].width, original[i].width);
        EXPECT_EQ(read[i].resizable, original[i].resizable);
        EXPECT_EQ(read[i].minRowHeight, 0);
        EXPECT_EQ(read[i].lines, 0);
        EXPECT_TRUE(read[i].sortable);
        EXPECT_FALSE(read[i].sortedBy);
        EXPECT_TRUE(read[i].ascending);
    }
    // No column carries the sort mark after such a read, and sortColumn() still has to answer with
    // the name column.
    EXPECT_EQ(read[read.sortColumn()].name.view(), "slNazev");
}

// Width and minimum row height take two bytes, lines takes one. Cutting off the high bits would
// turn 70000 into 4464 and 300 into 44; the writer clamps instead, giving 65535 and 255, and a
// negative width becomes 0.
TEST(ColumnSet, ValuesTooWideForTheirFieldsAreStoredAtTheNearestLimit) {
    TNSloupce set;
    TNSloupec c;
    c.width = -5;
    c.minRowHeight = 70000;
    c.lines = 300;
    set.add(c);
    const std::vector<uint8_t> block = blockOf(set);
    MemoryInput in(block);
    FieldReader r(in);
    TNSloupce read;
    ASSERT_TRUE(read.read(r));
    EXPECT_EQ(read[0].width, 0);
    EXPECT_EQ(read[0].minRowHeight, 0xFFFF);
    EXPECT_EQ(read[0].lines, 0xFF);
}

TEST(ColumnSet, NextIdOfABlockStaysAboveItsColumns) {
    struct Case {
        int32_t storedNextId;
        int32_t expected;
    };
    // A damaged counter would hand out ids the set already holds.
    for (const Case& c : {Case{28, 28}, Case{5, 28}, Case{-7, 28}, Case{1000, 1000}}) {
        SCOPED_TRACE(c.storedNextId);
        std::vector<uint8_t> block = blockOf(defaultSet(0));
        // The next id sits at bytes 6 to 9, after the two-byte version and the four-byte count.
        // The cast to unsigned makes the shift give the two's complement bytes, so -7 goes in as
        // F9 FF FF FF.
        for (int i = 0; i < 4; ++i)
            block[6 + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.storedNextId) >> (8 * i));
        MemoryInput in(block);
        FieldReader r(in);
        TNSloupce read;
        ASSERT_TRUE(read.read(r));
        EXPECT_EQ(read.nextId(), c.expected);
    }
}

TEST(ColumnSet, ExhaustedIdsRefuseNewColumnsInsteadOfOverflowing) {
    std::vector<uint8_t> block = blockOf(TNSloupce{});
    // Bytes 6 to 9 become FF FF FF 7F, which is 2147483647, the largest int32_t. Giving out that
    // id would leave no value for the counter to move on to, so add returns -1 and appends
    // nothing.
    block[6] = block[7] = block[8] = 0xFF;
    block[9] = 0x7F;
    MemoryInput in(block);
    FieldReader r(in);
    TNSloupce set;
    ASSERT_TRUE(set.read(r));
    EXPECT_EQ(set.add(TNSloupec{}), -1);
    EXPECT_EQ(set.count(), 0);
}

// ---- Damaged blocks ----

void expectReadFailsAndKeepsSet(const std::vector<uint8_t>& block, const TNSloupce& before) {
    // Works on a copy of the expected content, so a reader that fills the set while parsing is
    // caught when it fails halfway. The reader itself must also end up in its failed state,
    // because code that goes on reading the same file relies on ok().
    TNSloupce set = before;
    MemoryInput in(block);
    FieldReader r(in);
    EXPECT_FALSE(set.read(r));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(set, before);
}

TEST(ColumnSetDamage, EveryTruncationFailsCleanly) {
    const std::vector<uint8_t> v2 = blockOf(defaultSet(0));
    const std::vector<uint8_t> v1 = fixtureBytes("columns/set-v1.bin");
    const TNSloupce before = defaultSet(2);
    for (const auto* block : {&v2, &v1}) {
        // The length stops one short of the full size, as the whole block is valid. Length 0
        // covers an empty input.
        for (size_t length = 0; length < block->size(); ++length) {
            SCOPED_TRACE(length);
            expectReadFailsAndKeepsSet(std::vector<uint8_t>(block->begin(), block->begin() + length), before);
        }
    }
}

// A block whose count says n and which holds n minimal version-2 columns.
std::vector<uint8_t> blockOfMinimalColumns(uint32_t count, uint32_t columnsPresent) {
    // Count and number of columns are separate so that the header can promise more than follows.
    // The fixed fields are version 2 and a next id of 1.
    return bytesOf([&](FieldWriter& w) {
        w.u2(2);
        w.u4(count);
        w.i4(1);
        for (uint32_t i = 0; i < columnsPresent; ++i) TNSloupec{}.write(w);
    });
}

TEST(ColumnSetDamage, CountsAndVersionsOutOfReachFail) {
    // The reader accepts at most as many columns as there are column kinds, which bounds the work
    // and memory a damaged count can ask for.
    const auto capacity = static_cast<uint32_t>(kColumnKindCount);
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    };
    // In the case one above the limit all the columns are really present, so the limit and not a
    // shortage of data must refuse it. The text case gives one column with id 1 and a name length
    // of 200, followed by just three bytes. Versions 0 and 3 enclose the supported 1 and 2.
    const Case cases[] = {
        {"count of 4 billion", blockOfMinimalColumns(0xFFFFFFFF, 2)},
        {"count above the number of column kinds", blockOfMinimalColumns(capacity + 1, capacity + 1)},
        {"count above the columns present", blockOfMinimalColumns(3, 2)},
        {"text longer than the rest", {2, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 200, 1, 2, 3}},
        {"version 0", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"version 3", {3, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    const TNSloupce before = defaultSet(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectReadFailsAndKeepsSet(c.block, before);
    }

    // The limit itself is still allowed: a block with exactly that many columns reads in full.
    const std::vector<uint8_t> full = blockOfMinimalColumns(capacity, capacity);
    MemoryInput in(full);
    FieldReader r(in);
    TNSloupce set;
    EXPECT_TRUE(set.read(r));
    EXPECT_EQ(set.count(), kColumnKindCount);
}

// ---- The catalogue's five sets ----

CatalogueColumnSets defaultSets() {
    CatalogueColumnSets sets;
    EXPECT_TRUE(sets.rebuildDefaults(CatalogueColumnSets::kRebuildAll));
    return sets;
}

// Zeroes the ids in a copy, for comparing sets that were built from counters in different states.
std::vector<TNSloupec> columnsWithoutIds(const TNSloupce& set) {
    std::vector<TNSloupec> columns(set.columns().begin(), set.columns().end());
    for (TNSloupec& c : columns) c.id = 0;
    return columns;
}

// Edits every preset and the spare, so that a restored or lost set can be told from an untouched
// one. The fixture catalogue-sets-v2.bin holds exactly this state; changing the edits here makes
// the byte-for-byte test fail until the fixture matches again.
CatalogueColumnSets editedSets() {
    CatalogueColumnSets sets = defaultSets();
    for (int32_t p = 0; p < 4; ++p) sets.preset(p)[0].visible = true;
    sets.spare().add(sets.preset(0)[3]);
    return sets;
}

TEST(CatalogueColumnSets, DefaultsAreThePresetsAndAnEmptySpare) {
    const CatalogueColumnSets sets = editedSets();
    CatalogueColumnSets rebuilt = sets;
    ASSERT_TRUE(rebuilt.rebuildDefaults(CatalogueColumnSets::kRebuildAll));
    // Ids go on from the set's counter; everything else is the preset again.
    for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(columnsWithoutIds(rebuilt.preset(p)), columnsWithoutIds(defaultSet(p)));
    EXPECT_EQ(rebuilt.spare().count(), 0);

    // Restoring one preset leaves the others as the user made them.
    CatalogueColumnSets one = sets;
    ASSERT_TRUE(one.rebuildDefaults(2));
    // The first column is hidden by default and editedSets shows it, so false proves that preset 2
    // was rebuilt.
    EXPECT_FALSE(one.preset(2)[0].visible);
    for (int32_t p : {0, 1, 3}) EXPECT_EQ(one.preset(p), sets.preset(p));
    EXPECT_EQ(one.spare(), sets.spare());

    // Accepted arguments are 0 to 3 and kRebuildAll, and others are refused. preset() has no way
    // to refuse, so an index out of range gives preset 0; comparing addresses shows it is the same
    // object and not an equal one.
    EXPECT_FALSE(one.rebuildDefaults(4));
    EXPECT_FALSE(one.rebuildDefaults(-2));
    EXPECT_EQ(&one.preset(7), &one.preset(0));
    EXPECT_EQ(&one.preset(-3), &one.preset(0));
}

// Reading a stored file and writing it again must give the same bytes. The fixtures are also
// compared with defaultSet(0) and editedSets(), so a changed built-in column needs new fixtures
// along with it.
TEST(CatalogueColumnSets, TheCurrentVersionsFilesAreWrittenBackByteForByte) {
    const std::vector<uint8_t> set = fixtureBytes("columns/set-v2.bin");
    MemoryInput setIn(set);
    FieldReader setReader(setIn);
    TNSloupce column;
    ASSERT_TRUE(column.read(setReader));
    EXPECT_EQ(column, defaultSet(0));
    EXPECT_TRUE(blockOf(column) == set);

    const std::vector<uint8_t> sets = fixtureBytes("columns/catalogue-sets-v2.bin");
    MemoryInput setsIn(sets);
    FieldReader setsReader(setsIn);
    CatalogueColumnSets read;
    // The version of the group is passed in by the caller; the block does not carry it. Each set
    // inside still starts with a version of its own.
    ASSERT_TRUE(read.read(setsReader, 2));
    EXPECT_EQ(read, editedSets());
    EXPECT_TRUE(bytesOf([&](FieldWriter& w) { read.write(w); }) == sets);
}

TEST(CatalogueColumnSets, Version2BlockHoldsAllFiveSets) {
    const CatalogueColumnSets sets = editedSets();
    std::vector<uint8_t> block = bytesOf([&](FieldWriter& w) { sets.write(w); });
    block.push_back(0x5A);  // whatever follows in the file
    MemoryInput in(block);
    FieldReader r(in);
    CatalogueColumnSets read;
    ASSERT_TRUE(read.read(r, 2));
    EXPECT_EQ(read, sets);
    // Only the added byte may be left: one byte more or less would shift everything read after the
    // column sets.
    EXPECT_EQ(r.remaining(), 1u);
}

TEST(CatalogueColumnSets, Version1BlockIsReadAndReplacedByTheDefaults) {
    // The second preset with its first column shown.
    std::vector<uint8_t> block = fixtureBytes("columns/catalogue-sets-v1.bin");
    block.push_back(0x5A);
    MemoryInput in(block);
    FieldReader r(in);
    // Starts from edited sets, so the defaults found afterwards must have been put there by the
    // read.
    CatalogueColumnSets read = editedSets();
    // A version 1 block holds a single set. It is parsed only to move the reader past it, and its
    // content, including the shown first column, gives way to the defaults.
    ASSERT_TRUE(read.read(r, 1));
    EXPECT_EQ(r.remaining(), 1u);
    for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(read.preset(p), defaultSet(p));
    EXPECT_EQ(read.spare().count(), 0);
}

// Two columns per set keep the block small, since the loop below reads it again for each possible
// length. A failure in the last set must also undo the sets that were already read correctly.
TEST(CatalogueColumnSets, DamagedBlocksFailAndKeepTheSets) {
    // Two columns in each of the five sets: every field of the block, at every cut.
    CatalogueColumnSets before;
    const TNSloupce basic = defaultSet(0);
    for (int32_t p = 0; p < 4; ++p) {
        before.preset(p).add(basic[1]);
        before.preset(p).add(basic[4]);
    }
    before.spare().add(basic[2]);
    before.spare().add(basic[3]);
    const std::vector<uint8_t> v2 = bytesOf([&](FieldWriter& w) { before.write(w); });
    const std::vector<uint8_t> v1 = blockOf(defaultSet(0));
    struct Form {
        uint16_t version;
        const std::vector<uint8_t>* block;
    };
    for (const Form& f : {Form{2, &v2}, Form{1, &v1}}) {
        for (size_t length = 0; length < f.block->size(); ++length) {
            SCOPED_TRACE(std::to_string(f.version) + " cut at " + std::to_string(length));
            const std::vector<uint8_t> cut(f.block->begin(), f.block->begin() + length);
            MemoryInput in(cut);
            FieldReader r(in);
            CatalogueColumnSets sets = before;
            EXPECT_FALSE(sets.read(r, f.version));
            EXPECT_EQ(sets, before);
        }
    }
    // The block is complete and valid here, so the unknown version 3 alone causes the refusal.
    MemoryInput in(v2);
    FieldReader r(in);
    CatalogueColumnSets sets = before;
    EXPECT_FALSE(sets.read(r, 3));
    EXPECT_EQ(sets, before);
}

// ---- Fit to width ----

struct Col {
    int32_t width;
    bool visible;
    bool resizable;
};

// Names stay empty because the width functions go by position, visibility and resizability.
// Duplicate names are therefore no obstacle.
TNSloupce setOf(const std::vector<Col>& cols) {
    TNSloupce set;
    for (const Col& c : cols) {
        TNSloupec column;
        column.width = c.width;
        column.visible = c.visible;
        column.resizable = c.resizable;
        set.add(column);
    }
    return set;
}

std::vector<int32_t> widthsOf(const TNSloupce& set) {
    std::vector<int32_t> widths;
    for (const TNSloupec& c : set.columns()) widths.push_back(c.width);
    return widths;
}

// One elastic column, the widest that is visible and resizable, absorbs the difference between the
// header and the other visible columns. The remaining widths stay as they are.
TEST(FitToWidth, TheWidestVisibleResizableColumnTakesTheRest) {
    constexpr bool vis = true, hid = false, res = true, fix = false;
    struct Case {
        const char* what;
        std::vector<Col> columns;
        int32_t headerWidth;
        // Holds the widths of all columns, hidden ones included, in set order.
        std::vector<int32_t> expected;
        // The return value of fitToWidth: false when no column can act as the elastic one.
        bool changed;
    };
    // In the first case the other visible columns take 22 + 100 of 500 and a further 17 are held
    // back, which leaves 361. At 300 the same sum gives 161. At 200 it would give 61, so the floor
    // applies: one more than the next widest resizable column, 101. With no other resizable column
    // the floor is kMinimumElasticWidth; the fixed 300 does not raise it. A width of 0 does not
    // qualify as elastic.
    const Case cases[] = {
        {"widest resizable", {{22, vis, fix}, {160, vis, res}, {100, vis, res}}, 500, {22, 361, 100}, true},
        {"a wider fixed column is not elastic",
         {{300, vis, fix}, {100, vis, res}, {80, vis, res}},
         600,
         {300, 203, 80},
         true},
        {"hidden columns neither stretch nor count",
         {{400, hid, res}, {100, vis, res}, {50, vis, fix}},
         300,
         {400, 233, 50},
         true},
        {"first of equal widths", {{100, vis, res}, {100, vis, res}}, 400, {283, 100}, true},
        {"narrower window shrinks it", {{22, vis, fix}, {160, vis, res}, {100, vis, res}}, 300, {22, 161, 100}, true},
        {"too narrow: stays widest", {{22, vis, fix}, {160, vis, res}, {100, vis, res}}, 200, {22, 101, 100}, true},
        {"too narrow, alone: minimum width",
         {{300, vis, fix}, {160, vis, res}},
         200,
         {300, kMinimumElasticWidth},
         true},
        {"no resizable column", {{50, vis, fix}, {60, vis, fix}, {90, hid, res}}, 500, {50, 60, 90}, false},
        {"resizable columns of no width", {{0, vis, res}, {40, vis, fix}}, 500, {0, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TNSloupce set = setOf(c.columns);
        EXPECT_EQ(fitToWidth(set, c.headerWidth), c.changed);
        EXPECT_EQ(widthsOf(set), c.expected);
    }
}

TEST(FitToWidth, TheSameColumnFollowsTheWindow) {
    TNSloupce set = defaultSet(0);
    fitToWidth(set, 800);
    const std::vector<int32_t> at800 = widthsOf(set);

    // The whole extra 100 must land on the name column, with no share for the others.
    fitToWidth(set, 900);
    std::vector<int32_t> expected = at800;
    expected[static_cast<size_t>(set.indexOf("slNazev"))] += 100;
    EXPECT_EQ(widthsOf(set), expected);

    // Through a window too narrow for the fixed columns and back.
    fitToWidth(set, 250);
    fitToWidth(set, 800);
    EXPECT_EQ(widthsOf(set), at800);
}

// ---- Row height ----

TEST(ListItemHeight, TallestVisibleColumnDecides) {
    // The first column of preset 1 is hidden, so neither its minimum of 200 nor its nine lines may
    // affect the result.
    TNSloupce tallHidden = defaultSet(1);
    tallHidden[0].minRowHeight = 200;
    tallHidden[0].lines = 9;
    struct Case {
        const char* what;
        TNSloupce set;
        int32_t textHeight;
        int32_t expected;
    };
    // A column needs the larger of its minimum and lines * (textHeight + 1) + 7, and the row adds
    // 1 to the tallest. With font 14 the two-line name needs 2 * 15 + 7 = 37, so the picture's 44
    // wins and gives 45; with font 20 it needs 49, giving 50. An empty set uses one line without
    // the 7: 15 + 1 = 16.
    const Case cases[] = {
        {"picture column, small font", defaultSet(0), 14, 45},
        {"two-line name, large font", defaultSet(0), 20, 2 * 21 + 7 + 1},
        {"one-line preset, large font", defaultSet(1), 20, 45},
        {"hidden columns do not count", tallHidden, 14, 45},
        {"loans overview", defaultSet(kLoans), 14, 23},
        {"loans overview, large font", defaultSet(kLoans), 30, 31 + 7 + 1},
        {"no columns: one line", TNSloupce{}, 14, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listItemHeight(c.set, c.textHeight), c.expected);
    }
    EXPECT_EQ(cp1250::toUtf8(rowHeightSample()), "AÁQqp[]{}()0123456789");
}

// ---- Header ----

TEST(ColumnHeader, SectionsShowTheVisibleColumns) {
    const std::vector<HeaderSection> sections = headerSections(defaultSet(0));
    // Fatal because the lines below index up to section 7.
    ASSERT_EQ(sections.size(), 8u);
    // After text and width come two flags: whether the column sorts, and whether its width is
    // fixed. The second is the reverse of the column's resizable, so the resizable name column has
    // false there.
    EXPECT_EQ(sections[0], (HeaderSection{"", 22, true, true}));
    EXPECT_EQ(sections[1], (HeaderSection{cz("Náhled"), 44, false, true}));
    EXPECT_EQ(sections[2], (HeaderSection{cz("Název/Původní+"), 160, true, false}));
    EXPECT_EQ(sections[7], (HeaderSection{cz("Půjčeno"), 60, false, false}));
}

// The steps act on one set in turn, so each expected text depends on the clicks before it and the
// order of the rows matters.
TEST(ColumnHeader, ClickingMovesOrFlipsTheSortMark) {
    TNSloupce set = defaultSet(0);
    const int32_t rok = set.indexOf("slRokVydani");
    // Gives the year column a descending direction while it is not the sort column; moving the
    // mark there must keep it and show the minus sign.
    set[rok].ascending = false;

    struct Step {
        int32_t section;
        bool accepted;
        const char* nameText;
        const char* yearText;
    };
    const Step steps[] = {
        {2, true, "Název/Původní-", "Rok"},   // already the sort column: flips
        {2, true, "Název/Původní+", "Rok"},   // and back
        {4, true, "Název/Původní", "Rok-"},   // mark moves, keeping the stored direction
        {2, true, "Název/Původní+", "Rok"},   // back to the name, still ascending
        {1, false, "Název/Původní+", "Rok"},  // the picture column does not sort
        {8, false, "Název/Původní+", "Rok"}, {-1, false, "Název/Původní+", "Rok"},
    };
    // Exactly one mark must remain after refused clicks too. Section 8 is one past the last of the
    // eight sections.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.section);
        EXPECT_EQ(clickSection(set, s.section), s.accepted);
        const std::vector<std::string> texts = sectionTexts(set);
        EXPECT_EQ(texts[2], s.nameText);
        EXPECT_EQ(texts[4], s.yearText);
        EXPECT_EQ(std::count_if(set.columns().begin(), set.columns().end(), [](auto& c) { return c.sortedBy; }), 1);
    }
}

// Widths are handed out to visible columns only: 11, 33 and 44 go to columns 0, 2 and 3, the
// hidden column 1 keeps 20, and the surplus 55 is ignored. A fixed column takes its width as well.
TEST(ColumnHeader, SectionWidthsGoToTheVisibleColumnsInOrder) {
    TNSloupce set = setOf({{10, true, true}, {20, false, true}, {30, true, false}, {40, true, true}});
    takeWidths(set, std::vector<int32_t>{11, 33, 44, 55});
    EXPECT_EQ(widthsOf(set), (std::vector<int32_t>{11, 20, 33, 44}));
    // A list that is too short changes just the columns it reaches.
    takeWidths(set, std::vector<int32_t>{1});
    EXPECT_EQ(widthsOf(set), (std::vector<int32_t>{1, 20, 33, 44}));
    // Section 1 is column 2 because the hidden column 1 is skipped; with three visible columns,
    // section 3 does not exist.
    EXPECT_EQ(columnOfSection(set, 1), 2);
    EXPECT_EQ(columnOfSection(set, 3), -1);
}

}  // namespace

/*
 * Checks the TNSetup store and its file format: the default entries, typed get and set by name,
 * loading and saving. Small builders make single entries, and settingsFile packs them into bytes
 * without going through TNSetup, so tests can produce files it would not write itself. The bytes
 * are read from memory or from a temporary file, and the result is compared with a fresh or a
 * known setup. Many tests rest on one rule: a file is applied completely or not at all, so after a
 * failed read OknoX must still have its default, -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/TNSetup.h"
#include "support/TempFolder.h"

namespace {

using namespace setupType;

TNSetupItem numberEntry(uint8_t type, const TNString& name, int32_t value = 0) {
    TNSetupItem item;
    item.type = type;
    item.name = name;
    item.number = value;
    return item;
}

TNSetupItem textEntry(uint8_t type, const TNString& name, const TNString& value) {
    TNSetupItem item = numberEntry(type, name);
    item.text = value;
    return item;
}

TNSetupItem stampEntry(uint8_t type, const TNString& name, const TNDatumCas& value) {
    TNSetupItem item = numberEntry(type, name);
    item.stamp = value;
    return item;
}

// number carries the element count as well, matching what setInt leaves for an array code. The
// count is taken before the values are moved out.
TNSetupItem numbersEntry(uint8_t type, const TNString& name, std::vector<int32_t> values) {
    TNSetupItem item = numberEntry(type, name, static_cast<int32_t>(values.size()));
    item.numbers = std::move(values);
    return item;
}

TNSetupItem textsEntry(uint8_t type, const TNString& name, std::vector<TNString> values) {
    TNSetupItem item = numberEntry(type, name, static_cast<int32_t>(values.size()));
    item.texts = std::move(values);
    return item;
}

// Layout: magic and version in the header, a 4-byte entry count, then the entries one after
// another. Repeated names or too many entries are written as given.
std::vector<uint8_t> settingsFile(const std::vector<TNSetupItem>& items, std::string_view magic = TNSetup::kMagic,
                                  uint16_t version = TNSetup::kVersion) {
    MemoryOutput out;
    FieldWriter w(out);
    writeHeader(w, magic, version);
    w.u4(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) item.write(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Replaces the whole entry, type included, whether it was found or just added. A failed assertion
// leaves only this helper, not the calling test.
void put(TNSetup& setup, const TNSetupItem& item) {
    const int32_t index = setup.findOrAdd(item.name.view(), item.type);
    ASSERT_GE(index, 0);
    setup.at(index) = item;
}

// Compares by position, so a changed order fails too. The counts are asserted first because the
// loop indexes both setups by one count.
void expectSameEntries(const TNSetup& actual, const TNSetup& expected) {
    ASSERT_EQ(actual.count(), expected.count());
    for (int32_t i = 0; i < actual.count(); ++i)
        EXPECT_TRUE(actual.at(i) == expected.at(i)) << "entry " << i << " " << expected.at(i).name.data();
}

bool readBytes(TNSetup& setup, const std::vector<uint8_t>& bytes) {
    MemoryInput in(bytes);
    return setup.readFrom(in);
}

// One entry of every type code the file knows, plus one it does not.
std::vector<TNSetupItem> entriesOfEveryType(size_t longLength) {
    TNDatumCas date;
    date.day = 24, date.month = 12, date.year = 2009;
    TNDatumCas time;
    time.hour = 23, time.minute = 59, time.second = 58;
    TNDatumCas stamp;
    stamp.day = 29, stamp.month = 2, stamp.year = 2008, stamp.hour = 0, stamp.minute = 1, stamp.second = 2;
    // The length decides what the caller tests: 70000 is past the 65535 that a 16-bit length can
    // count, while 40 keeps the file short for the test that reads it cut at every length.
    const TNString longText(std::string(longLength, 'x'));
    // Several values lie above the signed range of their width: SmallInt 200 read as a signed byte
    // would come back as -56, and Int 65000 read as a signed 16-bit number as -536.
    return {
        numberEntry(SmallInt, "Maly", 200),
        numberEntry(Int, "Stredni", 65000),
        numberEntry(LargeInt, "Velky", -123456),
        numberEntry(Flag, "Priznak", 1),
        textEntry(ShortText, "KratkyText", cz("Příliš žluťoučký kůň")),
        textEntry(Text, "Text", TNString(std::string(300, 'a'))),
        textEntry(LongText, "DlouhyText", longText),
        stampEntry(Date, "Datum", date),
        stampEntry(Time, "Cas", time),
        stampEntry(Stamp, "DatumCas", stamp),
        numbersEntry(IntArray, "Cisla", {-1, 0, 2147483647}),
        numbersEntry(IntArray, "PrazdnaCisla", {}),
        numbersEntry(ByteArray, "Bajty", {0, 255}),
        numbersEntry(WordArray, "Slova", {65535, 1}),
        textsEntry(TextArray, "Texty", {"", longText}),
        textsEntry(ShortTextArray, "KratkeTexty", {cz("ř")}),
        textsEntry(MediumTextArray, "StredniTexty", {"a", TNString(std::string(1000, 'b'))}),
        numberEntry(7, "NeznamyTyp"),
    };
}

TEST(SetupDefaults, StartAsTheTableSays) {
    const TNSetup setup;
    ASSERT_EQ(setup.count(), 37);
    EXPECT_EQ(setup.at(0).name, TNString("PocetSpusteni"));
    EXPECT_EQ(setup.at(36).name, TNString("PovolitAutomatickouAktualizaci"));

    struct Case {
        const char* name;
        uint8_t type;
        int32_t value;
    };
    const Case cases[] = {
        {"PocetSpusteni", LargeInt, 0},
        {"ZapamatovaneHesloDB", ShortText, 0},
        {"ZobrazovatStavovyRadek", Flag, 1},
        {"PoziceSidebaru2", SmallInt, 4},
        {"SirkaSidebaru", Int, 160},
        {"OknoX", LargeInt, -1},
        {"SirkaOkna", LargeInt, 790},
        {"0Kontakty_Skupina", LargeInt, -1},
        {"VyskaNahledu", Int, 145},
        {"TextDoporuceni", Text, 0},
        {"PovolitZvuk", Flag, 1},
        {"Maximalizovano", Flag, 0},
    };
    for (const auto& c : cases) {
        const int32_t index = setup.find(c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(setup.at(index).type, c.type) << c.name;
        EXPECT_EQ(setup.at(index).number, c.value) << c.name;
    }
    const TNString recommendation = setup.getText("TextDoporuceni");
    // 18 counts bytes: in Windows-1250 š takes one byte, so the prefix ends with the j after the
    // space.
    EXPECT_EQ(recommendation.view().substr(0, 18), cz("Ahoj,\r\nvyzkoušel j").view());
    EXPECT_TRUE(recommendation.contains("na adrese www.lumidex.example.org/produkty/software/lumidex\r\n\r\n"));
    EXPECT_EQ(TNSetup::fileName(), "lmdx1.setup.dat");
}

// The getters answer with false, 0 or an empty text, which an existing entry may hold too; find,
// with its -1, is what tells a missing entry apart.
TEST(Setup, AbsentNamesGiveNothingAndAddNothing) {
    const TNSetup setup;
    EXPECT_FALSE(setup.getFlag("Neexistuje"));
    EXPECT_EQ(setup.getInt("Neexistuje"), 0);
    EXPECT_TRUE(setup.getText("Neexistuje").empty());
    EXPECT_EQ(setup.getTextLength("Neexistuje"), 0);
    EXPECT_EQ(setup.find("Neexistuje"), -1);
    EXPECT_EQ(setup.find("oknox"), -1) << "names are case-sensitive";
    EXPECT_EQ(setup.count(), TNSetup().count());
}

TEST(Setup, SetFindsOrAddsAndTheCodePassedDecidesTheType) {
    TNSetup setup;
    const int32_t defaults = setup.count();

    EXPECT_EQ(setup.setInt("PoziceZalozek", 70000, LargeInt), setup.find("PoziceZalozek"));
    EXPECT_EQ(setup.at(setup.find("PoziceZalozek")).type, LargeInt);
    EXPECT_EQ(setup.getInt("PoziceZalozek"), 70000);

    // A new name goes to the end, so its index equals the count before the call.
    EXPECT_EQ(setup.setText("SouborMediaList", cz("/data/sbírka.dtb"), Text), defaults);
    EXPECT_EQ(setup.setText("SouborMediaList", "/jinde.dtb", Text), defaults) << "no second entry of a name";
    EXPECT_EQ(setup.count(), defaults + 1);
    EXPECT_EQ(setup.getText("SouborMediaList"), TNString("/jinde.dtb"));
    EXPECT_EQ(setup.getTextLength("SouborMediaList"), 10);

    // A flag set to 5 reads as true, so getFlag does not require exactly 1.
    EXPECT_EQ(setup.setInt("Zapnuto", 5, Flag), defaults + 1);
    EXPECT_TRUE(setup.getFlag("Zapnuto"));

    // A name has a one-byte length in the file, at most 255, so 256 is one too many. The refused
    // call adds nothing: the count is up by two only because of SouborMediaList and Zapnuto.
    EXPECT_EQ(setup.setText(std::string(256, 'n'), "x", Text), -1) << "a name the file cannot hold";
    EXPECT_EQ(setup.count(), defaults + 2);
}

TEST(Setup, ArrayCodesResizeTheirArray) {
    struct Case {
        uint8_t type;
        // For an array code, the value passed to setInt is the wanted number of elements.
        int32_t value;
        int32_t result;  // 0: the entry's index
        size_t numbers, texts;
    };
    const Case cases[] = {
        {IntArray, 3, 0, 3, 0},   {ByteArray, 0, 0, 0, 0},        {WordArray, 2, 0, 2, 0},
        {TextArray, 2, 0, 0, 2},  {ShortTextArray, 1, 0, 0, 1},   {MediumTextArray, 4, 0, 0, 4},
        {IntArray, -1, -1, 0, 0}, {TextArray, 1 << 21, -1, 0, 0},
    };
    for (const auto& c : cases) {
        TNSetup setup;
        const int32_t index = setup.setInt("Pole", c.value, c.type);
        // A negative count, or 1 << 21 = 2,097,152 texts, is refused and must not leave an entry
        // behind, not even an empty one.
        if (c.result < 0) {
            EXPECT_EQ(index, -1) << int(c.type) << " " << c.value;
            EXPECT_EQ(setup.find("Pole"), -1);
            continue;
        }
        ASSERT_GE(index, 0);
        const TNSetupItem& item = setup.at(index);
        EXPECT_EQ(item.number, c.value);
        EXPECT_EQ(item.numbers.size(), c.numbers) << int(c.type);
        EXPECT_EQ(item.texts.size(), c.texts) << int(c.type);
        for (const auto& t : item.texts) EXPECT_TRUE(t.empty());
    }

    TNSetup setup;
    const int32_t index = setup.setInt("Pole", 3, IntArray);
    setup.at(index).numbers = {7, 8, 9};
    // Shrinking cuts from the end: {7, 8, 9} resized to 2 keeps {7, 8}. The index stays valid
    // because setInt finds the same entry again.
    setup.setInt("Pole", 2, IntArray);
    EXPECT_EQ(setup.at(index).numbers, (std::vector<int32_t>{7, 8}));
}

TEST(Setup, ResetBringsBackTheDefaults) {
    TNSetup setup;
    // One changed default and one added entry, so reset has both to restore and to remove.
    setup.setInt("OknoX", 100, LargeInt);
    setup.setText("Navic", "x", Text);
    setup.reset();
    expectSameEntries(setup, TNSetup());
}

class SetupFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.ok()); }
    std::filesystem::path settingsPath() const { return folder_ / TNSetup::fileName(); }

    TempFolder folder_;
};

TEST_F(SetupFileTest, SaveAndLoadKeepEntriesOrderTypesAndValues) {
    TNSetup saved;
    saved.setInt("OknoX", 120, LargeInt);
    saved.setInt("Maximalizovano", 1, Flag);
    // Longer than a 16-bit length can count.
    for (const auto& item : entriesOfEveryType(70000)) put(saved, item);
    ASSERT_TRUE(saved.save(settingsPath()));

    TNSetup loaded;
    ASSERT_TRUE(loaded.load(settingsPath()));
    expectSameEntries(loaded, saved);

    // Saving what was loaded writes the same bytes.
    const std::string first = readFileBytes(settingsPath());
    ASSERT_TRUE(loaded.save(settingsPath()));
    EXPECT_EQ(readFileBytes(settingsPath()), first);
}

TEST_F(SetupFileTest, FileEntriesOverlayTheDefaults) {
    writeFileBytes(settingsPath(), asText(settingsFile({
                                       textEntry(Text, "SouborKontakty", "/a/kontakty"),
                                       numberEntry(LargeInt, "PoziceZalozek", 70000),
                                       numberEntry(SmallInt, "PosledniSekce", 2),
                                       numberEntry(SmallInt, "PosledniSekce", 3),
                                   })));
    TNSetup setup;
    const int32_t defaults = setup.count();
    ASSERT_TRUE(setup.load(settingsPath()));

    // Four entries in the file raise the count by one: SouborKontakty is new, while PoziceZalozek
    // and both PosledniSekce entries land on defaults.
    ASSERT_EQ(setup.count(), defaults + 1);
    EXPECT_EQ(setup.find("SouborKontakty"), defaults) << "an unknown entry is appended";
    EXPECT_EQ(setup.getText("SouborKontakty"), TNString("/a/kontakty"));
    const TNSetupItem& tab = setup.at(setup.find("PoziceZalozek"));
    EXPECT_EQ(tab.type, LargeInt) << "the file's type replaces the default's";
    EXPECT_EQ(tab.number, 70000);
    EXPECT_EQ(setup.getInt("PosledniSekce"), 3) << "a later entry of the same name wins";
    EXPECT_EQ(setup.find("PoziceZalozek"), TNSetup().find("PoziceZalozek")) << "defaults keep their places";
}

// LargeInt reads back as signed, the narrower codes as unsigned: -1 written as Int becomes FF FF
// and returns as 65535, and as SmallInt it becomes FF and returns as 255.
TEST_F(SetupFileTest, MinusOneIsStoredInTheWidthOfItsCode) {
    struct Case {
        uint8_t type;
        std::vector<uint8_t> valueBytes;
        int32_t readBack;
    };
    const Case cases[] = {
        {LargeInt, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {Int, {0xFF, 0xFF}, 65535},
        {SmallInt, {0xFF}, 255},
    };
    for (const auto& c : cases) {
        TNSetup setup;
        const int32_t index = setup.setInt("OknoX", -1, c.type);
        MemoryOutput out;
        FieldWriter w(out);
        setup.at(index).write(w);
        // Type code, name length 5, then the name as 255 minus each byte: 'O' is 0x4F and becomes
        // 0xB0.
        std::vector<uint8_t> expected{c.type, 5, 0xB0, 0x94, 0x91, 0x90, 0xA7};  // "OknoX" complemented
        expected.insert(expected.end(), c.valueBytes.begin(), c.valueBytes.end());
        EXPECT_EQ(out.bytes(), expected) << int(c.type);

        ASSERT_TRUE(setup.save(settingsPath()));
        TNSetup loaded;
        ASSERT_TRUE(loaded.load(settingsPath()));
        EXPECT_EQ(loaded.getInt("OknoX"), c.readBack) << int(c.type);
    }
}

TEST_F(SetupFileTest, FilesOfAnotherKindOrVersionLeaveTheDefaults) {
    // A valid entry whose value differs from the default -1, so a file accepted by mistake would
    // show up in the comparison.
    const std::vector<TNSetupItem> entries{numberEntry(LargeInt, "OknoX", 5)};
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"contacts magic", asText(settingsFile(entries, "QvtzContacts"))},
        {"magic prefix", asText(settingsFile(entries, "QvtzMediaList"))},
        {"version 2", asText(settingsFile(entries, TNSetup::kMagic, 2))},
        {"version 0", asText(settingsFile(entries, TNSetup::kMagic, 0))},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        writeFileBytes(settingsPath(), c.bytes);
        TNSetup setup;
        EXPECT_FALSE(setup.load(settingsPath())) << c.what;
        expectSameEntries(setup, TNSetup());
    }
    TNSetup setup;
    EXPECT_FALSE(setup.load(folder_ / "missing.dat"));
    EXPECT_FALSE(setup.load(folder_.path())) << "a folder is not a settings file";
    expectSameEntries(setup, TNSetup());
}

TEST_F(SetupFileTest, ACutFileAppliesNothingAtAnyLength) {
    TNSetup source;
    source.setInt("OknoX", 7, LargeInt);
    for (const auto& item : entriesOfEveryType(40)) put(source, item);
    MemoryOutput out;
    FieldWriter w(out);
    ASSERT_TRUE(source.writeTo(w));
    const std::vector<uint8_t>& whole = out.bytes();

    const TNSetup defaults;
    // One setup serves all lengths, so anything a failed read left behind would still be there at
    // the next check. The same object must then load the whole file.
    TNSetup setup;
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(readBytes(setup, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)})) << length;
        // OknoX is 7 in the source and -1 by default, so a file cut somewhere after that entry
        // shows whether entries are applied before the whole file has been read.
        if (setup.count() != defaults.count() || setup.getInt("OknoX") != -1) {
            ADD_FAILURE() << "entries applied from a file cut at " << length;
            break;
        }
    }
    EXPECT_TRUE(readBytes(setup, whole));
    expectSameEntries(setup, source);

    // Through the file as well.
    writeFileBytes(settingsPath(), asText({whole.begin(), whole.end() - 1}));
    TNSetup fromFile;
    EXPECT_FALSE(fromFile.load(settingsPath()));
    expectSameEntries(fromFile, defaults);
}

TEST_F(SetupFileTest, HostileCountsFailWithoutAllocating) {
    // Writes the claimed entry count, whatever really follows, and one valid OknoX entry with
    // value 3. A count of 2 therefore makes the tail the second entry, and OknoX changing from -1
    // to 3 would betray a partly applied file.
    const auto head = [](uint32_t entries) {
        MemoryOutput out;
        FieldWriter w(out);
        writeHeader(w, TNSetup::kMagic, TNSetup::kVersion);
        w.u4(entries);
        numberEntry(LargeInt, "OknoX", 3).write(w);
        return out.bytes();
    };
    const auto withTail = [&](uint32_t entries, std::vector<uint8_t> tail) {
        auto bytes = head(entries);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<uint8_t> name{1, 0x9E};  // "a"
    const auto entry = [&](uint8_t type, std::vector<uint8_t> value) {
        std::vector<uint8_t> bytes{type};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), value.begin(), value.end());
        bytes.resize(bytes.size() + 64, 0);  // a little more input than nothing
        return bytes;
    };
    // As an unsigned 32-bit count this is 4,294,967,295, far more than the 64 padding bytes after
    // it can supply.
    const std::vector<uint8_t> huge{0xFF, 0xFF, 0xFF, 0xFF};
    // The "array element text" case has a harmless array count of 1 and puts the oversized length,
    // 0x7FFFFFFF with its low byte first, on the element itself.
    const std::vector<Case> cases{
        {"entry count", withTail(0xFFFFFFFF, std::vector<uint8_t>(64, 0))},
        {"entries past the limit", withTail(TNSetup::kMaxEntries + 1, std::vector<uint8_t>(2 * 5000, 0))},
        {"int array", withTail(2, entry(IntArray, huge))},
        {"byte array", withTail(2, entry(ByteArray, huge))},
        {"word array", withTail(2, entry(WordArray, huge))},
        {"text array", withTail(2, entry(TextArray, huge))},
        {"short text array", withTail(2, entry(ShortTextArray, huge))},
        {"medium text array", withTail(2, entry(MediumTextArray, huge))},
        {"array element text", withTail(2, entry(TextArray, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}))},
        {"long text", withTail(2, entry(LongText, huge))},
    };
    for (const auto& c : cases) {
        TNSetup setup;
        EXPECT_FALSE(readBytes(setup, c.bytes)) << c.what;
        EXPECT_EQ(setup.getInt("OknoX"), -1) << c.what << ": nothing of a damaged file is applied";
        EXPECT_EQ(setup.count(), TNSetup().count()) << c.what;
    }
}

TEST_F(SetupFileTest, AFileThatWouldOverfillTheStoreAppliesNothing) {
    // The file alone stays within kMaxEntries; only together with the defaults is it too much.
    // OknoX matches a default, so kMaxEntries - 1 new names would have to join the 37 entries
    // already there.
    std::vector<TNSetupItem> entries;
    for (int i = 0; i < TNSetup::kMaxEntries; ++i)
        entries.push_back(numberEntry(SmallInt, TNString("N" + std::to_string(i))));
    // Placed first, so a loader that applied entries until the store was full would already have
    // changed OknoX to 5.
    entries.front() = numberEntry(LargeInt, "OknoX", 5);
    TNSetup setup;
    EXPECT_FALSE(readBytes(setup, settingsFile(entries)));
    expectSameEntries(setup, TNSetup());
}

TEST_F(SetupFileTest, ASaveThatCannotBeWrittenFails) {
    TNSetup setup;
    // The folder in the path does not exist, and save must not create it in order to succeed.
    EXPECT_FALSE(setup.save(folder_ / "missing" / TNSetup::fileName()));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

}  // namespace

/*
 * Tests a key-value text file that plays the part of a registry key, and the functions that
 * publish program and account values into such files and read them back. The first group covers
 * saving, reopening and parsing, the second feeds the parser malformed or oversized input, and the
 * third works through DataLocations and TNSetup. Files live in a temporary folder, so the tests
 * leave the user's real configuration alone. Values are held in Windows-1250 and stored as UTF-8,
 * so the comparisons convert where needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "users/RegistryKey.h"
#include "users/RegistryValues.h"

namespace {

namespace fs = std::filesystem;

TEST(RegistryKeyTest, CzechTextsAndNumbersSurviveTheFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // The test does not create the parent folders, so save() has to.
    const auto file = folder / "cfg/Halvorn Group/Lumidex 1.conf";
    // Holds what an escaping scheme can confuse: backslashes, an equals sign, a backslash followed
    // by the letter n, and a real CR LF pair.
    const TNString tricky = cz("C:\\Filmy\\Žluťoučký kůň = \\n\r\nřádek");

    RegistryKey key(file);
    key.setText("MediaListFile", tricky);
    key.setText("Empty", {});
    key.setInteger("Version", 1);
    key.setInteger("Negative", -5);
    ASSERT_TRUE(key.save());

    // The file is UTF-8 text, one value a line.
    const std::string text = readFileBytes(file);
    EXPECT_NE(text.find("Žluťoučký kůň"), std::string::npos);
    // Four values give four line breaks, so the one inside the tricky text must have been written
    // in escaped form.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);

    const auto again = RegistryKey::open(file);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->text("MediaListFile"), tricky);
    // An empty value is present in the file and differs from a missing one, which gives no value
    // at all.
    EXPECT_EQ(again->text("Empty"), TNString());
    EXPECT_EQ(again->integer("Version"), 1);
    EXPECT_EQ(again->integer("Negative"), -5);
    EXPECT_FALSE(again->text("Missing").has_value());
}

// open() reports a missing file as no key, while openOrCreate() gives an empty key that can be
// filled and saved.
TEST(RegistryKeyTest, MissingFileIsAMissingKey) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    EXPECT_FALSE(RegistryKey::open(folder / "none.conf").has_value());
    EXPECT_TRUE(RegistryKey::openOrCreate(folder / "none.conf").values().empty());
}

TEST(RegistryKeyTest, SavingKeepsValuesItDoesNotKnow) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const auto file = folder / "key.conf";
    writeFileBytes(file, "Other=kept\nVersion=0\n");
    RegistryKey key = RegistryKey::openOrCreate(file);
    key.setInteger("Version", 1);
    ASSERT_TRUE(key.save());
    // The known value is replaced in place: the unknown line keeps both its text and its position.
    EXPECT_EQ(readFileBytes(file), "Other=kept\nVersion=1\n");
}

// The expected values are listed in the order in which the key must hold them.
struct HostileCase {
    std::string name;
    std::string fileText;
    std::vector<std::pair<std::string, std::string>> values;  // name, UTF-8 value
};

class HostileRegistryTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileRegistryTest, KeepsOnlyWellFormedLines) {
    const auto& c = GetParam();
    // Only parse() is called here, so the path is just a placeholder for the constructor.
    RegistryKey key("/nowhere.conf");
    key.parse(c.fileText);
    // Stops the test on a size mismatch, before the loop indexes both lists.
    ASSERT_EQ(key.values().size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_EQ(key.values()[i].name.view(), c.values[i].first);
        EXPECT_EQ(cp1250::toUtf8(key.values()[i].value), c.values[i].second);
    }
}

// Repeatable junk: 131 is odd, so the formula runs through all 256 byte values before it repeats,
// starting 7, 138, 13. In 4096 bytes each value occurs 16 times, line breaks and equals signs
// included, so the parser really meets lines that look like entries.
std::string binaryJunk() {
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    return junk;
}

// A bad line is dropped by itself and the lines after it still count, as B=ok shows after the
// invalid UTF-8. The name ends at the first equals sign, so "A=x=y" gives "x=y". A backslash that
// starts no known escape, or that ends the line, stays in the value as it is.
INSTANTIATE_TEST_SUITE_P(Cases, HostileRegistryTest,
                         testing::Values(HostileCase{"Empty", "", {}},
                                         HostileCase{"NoEqualsSign", "MediaListFile\nVersion 1\n", {}},
                                         HostileCase{"NoName", "=value\n", {}},
                                         HostileCase{"CrLfLines", "A=1\r\nB=2\r\n", {{"A", "1"}, {"B", "2"}}},
                                         HostileCase{"NoFinalLineBreak", "A=1", {{"A", "1"}}},
                                         HostileCase{"EqualsInValue", "A=x=y\n", {{"A", "x=y"}}},
                                         HostileCase{"LaterDuplicateWins", "A=1\nA=2\n", {{"A", "2"}}},
                                         HostileCase{"InvalidUtf8Skipped", "A=\xff\xfe\nB=ok\n", {{"B", "ok"}}},
                                         HostileCase{"NoWindows1250Character", "A=日本\nB=ř\n", {{"B", "ř"}}},
                                         HostileCase{"UnknownEscapeKept", "A=\\x\\\n", {{"A", "\\x\\"}}},
                                         HostileCase{"BinaryJunk", binaryJunk(), {}},
                                         HostileCase{"HugeLine",
                                                     "A=" + std::string(60000, 'x') + "\nB=1\n",
                                                     {{"A", std::string(60000, 'x')}, {"B", "1"}}}),
                         CaseName());

// The 50 surplus names are dropped. V0 comes once more after the cap is reached and must still be
// updated, so the limit applies to new names and not to further lines.
TEST(HostileRegistryFileTest, TooManyValuesAreCapped) {
    std::string text;
    for (size_t i = 0; i < RegistryKey::kMaxValues + 50; ++i) text += "V" + std::to_string(i) + "=1\n";
    text += "V0=last\n";  // an existing name still takes its new value
    RegistryKey key("/nowhere.conf");
    key.parse(text);
    EXPECT_EQ(key.values().size(), RegistryKey::kMaxValues);
    EXPECT_EQ(key.text("V0"), TNString("last"));
}

TEST(HostileRegistryFileTest, OversizedFileIsAKeyWithoutValues) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const auto file = folder / "big.conf";
    // The 17 bytes of the first line push the file past the limit. That line is well formed, so an
    // empty key proves that the file is refused whole and not read up to the limit.
    writeFileBytes(file, "MediaListFile=/x\n" + std::string(RegistryKey::kMaxFileBytes, 'x'));
    const auto key = RegistryKey::open(file);
    // The key still exists, unlike one whose file is missing.
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(key->values().empty());
}

TEST(HostileRegistryFileTest, NumbersMustBeWholeDecimalNumbers) {
    RegistryKey key("/nowhere.conf");
    // Refused are trailing letters, an empty value, a number beyond 32 bits and a leading space.
    // Refusal means no value, not zero.
    key.parse("A=12x\nB=\nC=99999999999\nD= 1\nE=7\n");
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_FALSE(key.integer(name).has_value()) << name;
    EXPECT_EQ(key.integer("E"), 7);
}

// Runs the publishing functions against a temporary folder that serves as program, data and
// configuration folder. Tests write through one DataLocations and then inspect the resulting files
// with value().
class RegistryValuesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    DataLocations locationsFor(bool portable) const {
        return DataLocations(LocationEnvironment{folder / "program", portable, (folder / "data").string(),
                                                 (folder / "cfg").string(), ""});
    }
    // Reopens the file on each call, so it sees what was really saved. "<no key>" and "<missing>"
    // tell an absent file from an absent value in a failure message.
    std::string value(const std::string& keyName, std::string_view name) const {
        const auto key = RegistryKey::open(folder / "cfg/Halvorn Group" / (keyName + ".conf"));
        return key ? cp1250::toUtf8(key->text(name).value_or(TNString("<missing>"))) : "<no key>";
    }

    TempFolder folder;
    TNSetup setup;
};

TEST_F(RegistryValuesTest, PublishesTheProgramAndTheCurrentFiles) {
    const auto locations = locationsFor(false);
    setup.setText("SouborMediaList", cz("/home/eva/Sbírka.dtb"), setupType::Text);
    setup.setText("SouborKontakty", "/home/eva/adresy.dat", setupType::Text);
    ASSERT_TRUE(writeRegistryValues(locations, "petr", setup));

    // The account name goes into the key name in brackets; an empty name gives plain "Lumidex 1",
    // as the portable test shows. Version 1.09 is published split, as 1 and 9.
    const std::string key = "Lumidex 1 [petr]";
    // AppFolder is published with a closing slash, DataFolder without one.
    EXPECT_EQ(value(key, "AppFolder"), (folder / "program").string() + "/");
    EXPECT_EQ(value(key, "DataFolder"), locations.usersFolder().string());
    EXPECT_EQ(value(key, "AppFullName"), "Lumidex 1.09");
    EXPECT_EQ(value(key, "Version"), "1");
    EXPECT_EQ(value(key, "VersionRelease"), "9");
    EXPECT_EQ(value(key, "MediaListFile"), "/home/eva/Sbírka.dtb");
    EXPECT_EQ(value(key, "ContactsFile"), "/home/eva/adresy.dat");
    EXPECT_EQ(value(key, "SavingType"), "0");
    EXPECT_EQ(value("Lumidex 1", "Version"), "<no key>");  // another account's key is not touched
}

TEST_F(RegistryValuesTest, PortableInstallationSaysSo) {
    ASSERT_TRUE(writeRegistryValues(locationsFor(true), "", setup));
    EXPECT_EQ(value("Lumidex 1", "SavingType"), "1");
    // In a portable installation the users' folder lies under the program folder, and the separate
    // data folder is ignored.
    EXPECT_EQ(value("Lumidex 1", "DataFolder"), (folder / "program/Users").string());
}

TEST_F(RegistryValuesTest, PublishedFilesAreReadBackIntoTheSettings) {
    const auto locations = locationsFor(true);
    setup.setText("SouborMediaList", cz("/media/flash/Čtení.dtb"), setupType::Text);
    setup.setText("SouborKontakty", "/media/flash/k.dat", setupType::Text);
    ASSERT_TRUE(writeRegistryValues(locations, "eva", setup));

    // Starts from empty settings, so whatever is found in them came from the key. SavingType 1
    // arrives as TypUkladani 1.
    TNSetup next;
    EXPECT_TRUE(readRegistryValues(locations, "eva", next));
    EXPECT_EQ(next.getText("SouborMediaList"), cz("/media/flash/Čtení.dtb"));
    EXPECT_EQ(next.getText("SouborKontakty"), TNString("/media/flash/k.dat"));
    EXPECT_EQ(next.getInt("TypUkladani"), 1);
}

// The old values are set first to show that a missing key clears them. A caller that gets false
// must not expect its previous paths to survive.
TEST_F(RegistryValuesTest, MissingKeyEmptiesTheFileSettings) {
    setup.setText("SouborMediaList", "/old.dtb", setupType::Text);
    setup.setText("SouborKontakty", "/old.dat", setupType::Text);
    setup.setInt("TypUkladani", 1, setupType::SmallInt);
    EXPECT_FALSE(readRegistryValues(locationsFor(false), "eva", setup));
    EXPECT_TRUE(setup.getText("SouborMediaList").empty());
    EXPECT_TRUE(setup.getText("SouborKontakty").empty());
    EXPECT_EQ(setup.getInt("TypUkladani"), 0);
}

TEST_F(RegistryValuesTest, HostileKeyGivesEmptySettings) {
    const auto file = folder / "cfg/Halvorn Group/Lumidex 1.conf";
    fs::create_directories(file.parent_path());
    // The line break before SavingType ends the last junk line, so the parser sees a proper entry
    // whose value is not a number.
    writeFileBytes(file, binaryJunk() + "\nSavingType=lots\n");
    setup.setInt("TypUkladani", 1, setupType::SmallInt);
    // True says only that the key file exists. Its unusable content leaves the text empty and
    // turns the former 1 into 0.
    EXPECT_TRUE(readRegistryValues(locationsFor(false), "", setup));
    EXPECT_TRUE(setup.getText("SouborMediaList").empty());
    EXPECT_EQ(setup.getInt("TypUkladani"), 0);
}

TEST_F(RegistryValuesTest, NothingIsWrittenWithoutAConfigFolder) {
    // With no configuration folder there is no place for a key file, so writing must report
    // failure.
    const DataLocations nowhere(LocationEnvironment{folder / "program", false, "", "", ""});
    EXPECT_FALSE(writeRegistryValues(nowhere, "", setup));
}

}  // namespace

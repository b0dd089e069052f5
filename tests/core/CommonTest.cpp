/*
 * Checks the services shared by the program: names for temporary files, the temporary folder below
 * the data folder, and text comparison with the table from the program folder. A settable clock
 * makes the file names predictable, and a fake platform collects the messages that would be shown.
 * A folder that cannot be created is reported, while a missing character table is not.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

LocalTime at(int hour, int minute, int second, int millisecond) {
    LocalTime t;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = millisecond;
    return t;
}

class Common : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.ok());
        common.setDataFolder(data.path());
    }

    TempFolder data;
    FixedClock clock{at(9, 5, 3, 42)};
    FakePlatform platform;
    // Declared last because it is built from the members above; they exist before it and are
    // destroyed after it.
    TNCommon common{clock, platform, LUMIDEX_DATA};
};

TEST_F(Common, TemporaryFileNameCarriesTheTimeAndCreatesTemp) {
    const struct {
        LocalTime time;
        const char* stem;
        const char* name;
    } cases[] = {
        {at(9, 5, 3, 42), "obal", "obal_09050342.tmp"},
        {at(23, 59, 59, 999), "web", "web_235959999.tmp"},
        {at(0, 0, 0, 5), "x", "x_00000005.tmp"},
    };
    for (const auto& c : cases) {
        clock.set(c.time);
        // Each part of the time is padded to two digits, the milliseconds too. So 9:05:03 and 42
        // ms gives 09050342, 5 ms gives 05, and 999 ms takes three digits, which makes that name
        // one longer.
        EXPECT_EQ(common.temporaryFileName(c.stem), data / "Temp" / c.name);
    }
    EXPECT_TRUE(fs::is_directory(data / "Temp"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Common, TemporaryFileNameStemIsConvertedForTheFileSystem) {
    EXPECT_EQ(common.temporaryFileName(cz("obálka").view()).filename(), fs::path("obálka_09050342.tmp"));
}

TEST_F(Common, TemporaryFolderThatCannotBeCreatedIsReported) {
    // A plain file already bearing the folder's name makes creating the folder fail. The file name
    // is still returned, along with one error message.
    writeFileBytes(data / "Temp", "a file where the folder should be");
    EXPECT_EQ(common.temporaryFileName("obal"), data / "Temp" / "obal_09050342.tmp");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Nepodařilo se vytvořit dočasnou složku!\nProgram pravděpodobně nebude pracovat správně.");
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
}

TEST_F(Common, UnsetDataFolderIsNeverTakenFromTheCurrentDirectory) {
    common.setDataFolder({});
    common.temporaryFolder();
    EXPECT_EQ(platform.messages.size(), 1u);
    // A relative path, so this looks in the current directory, where an empty data folder would
    // otherwise have put it.
    EXPECT_FALSE(fs::exists("Temp"));
}

TEST_F(Common, ComparesByTheShippedCharacterOrder) {
    EXPECT_LT(common.compare(cz("cukr").view(), cz("čaj").view()), 0);
    EXPECT_EQ(common.programFolder(), fs::path(LUMIDEX_DATA));
}

TEST(CommonWithoutTable, MissingZnakyIsSilentAndComparesByLength) {
    const TempFolder emptyProgramFolder;
    FixedClock clock{LocalTime{}};
    FakePlatform platform;
    const TNCommon common(clock, platform, emptyProgramFolder.path());
    EXPECT_EQ(common.compare("abc", "xyz"), 0);
    // Same rule as for an all-zero table: the end of the shorter text outweighs the 'd'.
    EXPECT_GT(common.compare("Abc", "Abcd"), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(CommonProgramFolder, IsTheFolderOfTheRunningProgram) {
    FixedClock clock{LocalTime{}};
    FakePlatform platform;
    const TNCommon common(clock, platform);
    EXPECT_TRUE(common.programFolder().is_absolute());
    EXPECT_TRUE(fs::is_directory(common.programFolder()));
    // The build copies the data files beside the programs.
    EXPECT_GT(common.compare("b", "a"), 0);
}

}  // namespace

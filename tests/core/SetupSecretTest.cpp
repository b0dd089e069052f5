/*
 * Checks how TNSetup handles passwords: setSecret stores a protected form, secret recovers it, and
 * save protects or empties a plain password still in memory. The setups hold the fake protector by
 * pointer, so a test can make it fail halfway through. Most tests save a settings file, some after
 * loading one with a plain password, then look at its raw bytes and at the entry as a setup
 * without a protector reads it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TNSetup.h"
#include "support/FakeSecretProtector.h"
#include "support/TempFolder.h"

namespace {

using namespace setupType;

// The file holds each text byte as 255 minus its value, so 'a' (0x61) appears as 0x9E. The cast to
// uint8_t keeps bytes above 127 from counting as negative.
std::string complemented(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(255 - static_cast<uint8_t>(c));
    return out;
}

class SetupSecretTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.ok()); }
    std::filesystem::path path() const { return folder_ / TNSetup::fileName(); }

    // The stored value of an entry as the file holds it.
    TNString storedInFile(std::string_view name) {
        // getText returns the entry's text as stored, protected or not, while secret returns
        // nothing without a protector.
        TNSetup reader;
        EXPECT_TRUE(reader.load(path()));
        return reader.getText(name);
    }
    // A settings file written by the older program, the password in plain form.
    void writePlainFile(std::string_view name, const TNString& password) {
        // save would protect or empty the password, so the header, the count and the entries,
        // defaults included, are written by hand.
        TNSetup old;
        old.setText(name, password, ShortText);
        MemoryOutput out;
        FieldWriter w(out);
        writeHeader(w, TNSetup::kMagic, TNSetup::kVersion);
        w.u4(static_cast<uint32_t>(old.count()));
        for (int32_t i = 0; i < old.count(); ++i) old.at(i).write(w);
        writeFileBytes(path(), std::string(out.bytes().begin(), out.bytes().end()));
    }
    // Looks for both forms, because a search for the plain text alone would miss a password stored
    // complemented and let the EXPECT_FALSE checks pass.
    bool fileContains(std::string_view text) {
        const std::string bytes = readFileBytes(path());
        return bytes.find(text) != std::string::npos || bytes.find(complemented(text)) != std::string::npos;
    }

    TempFolder folder_;
    FakeSecretProtector protector_;
};

TEST_F(SetupSecretTest, APlainPasswordFromAnOlderFileIsUsedAndSavedProtected) {
    writePlainFile("ZapamatovaneHesloDB", "heslo123");
    TNSetup setup(&protector_);
    ASSERT_TRUE(setup.load(path()));
    EXPECT_EQ(setup.secret("ZapamatovaneHesloDB"), TNString("heslo123"));

    ASSERT_TRUE(setup.save(path()));
    EXPECT_FALSE(fileContains("heslo123"));
    EXPECT_TRUE(protector_.isProtected(storedInFile("ZapamatovaneHesloDB")));

    TNSetup again(&protector_);
    ASSERT_TRUE(again.load(path()));
    EXPECT_EQ(again.secret("ZapamatovaneHesloDB"), TNString("heslo123"));
}

TEST_F(SetupSecretTest, ARememberedPasswordIsStoredProtectedAndGrowsIntoALongerText) {
    struct Case {
        size_t length;
        uint8_t storedType;
    };
    // The fake's protected form is 4 + 2n bytes: 125 fits a short text, 126 does not.
    for (const Case c : {Case{1, ShortText}, Case{125, ShortText}, Case{126, Text}}) {
        const TNString password(std::string(c.length, 'p'));
        TNSetup setup(&protector_);
        // For 125 characters the protected form has 254 bytes and keeps the ShortText asked for;
        // for 126 it has 256, so the entry becomes Text.
        const int32_t index = setup.setSecret("ZapamatovaneHesloDB", password, ShortText);
        ASSERT_GE(index, 0);
        EXPECT_TRUE(protector_.isProtected(setup.getText("ZapamatovaneHesloDB")));
        EXPECT_EQ(setup.at(index).type, c.storedType) << c.length;

        ASSERT_TRUE(setup.save(path()));
        TNSetup loaded(&protector_);
        ASSERT_TRUE(loaded.load(path()));
        EXPECT_EQ(loaded.secret("ZapamatovaneHesloDB"), password) << c.length;
    }
}

// 200 characters fit a short text in plain form, but the fake turns them into 404 bytes. No
// setSecret is called here, so save has to widen the type.
TEST_F(SetupSecretTest, APlainPasswordTooLongOnceProtectedIsSavedAsALongerText) {
    writePlainFile("ZapamatovaneHesloDB", TNString(std::string(200, 'q')));
    TNSetup setup(&protector_);
    ASSERT_TRUE(setup.load(path()));
    ASSERT_TRUE(setup.save(path()));

    TNSetup loaded(&protector_);
    ASSERT_TRUE(loaded.load(path()));
    EXPECT_EQ(loaded.at(loaded.find("ZapamatovaneHesloDB")).type, Text);
    EXPECT_EQ(loaded.secret("ZapamatovaneHesloDB"), TNString(std::string(200, 'q')));
}

// A refused setSecret returns -1 and leaves the entry empty. A plain password loaded from a file
// is neither returned by secret nor written back.
TEST_F(SetupSecretTest, WithoutAProtectorNoPasswordIsKeptOrWrittenInTheClear) {
    TNSetup setup;
    EXPECT_EQ(setup.setSecret("ZapamatovaneHesloDB", "tajne", ShortText), -1);
    EXPECT_TRUE(setup.getText("ZapamatovaneHesloDB").empty());
    EXPECT_GE(setup.setSecret("ZapamatovaneHesloDB", "", ShortText), 0) << "forgetting needs no protection";

    writePlainFile("ZapamatovaneHesloDB", "heslo123");
    TNSetup loaded;
    ASSERT_TRUE(loaded.load(path()));
    EXPECT_TRUE(loaded.secret("ZapamatovaneHesloDB").empty());
    ASSERT_TRUE(loaded.save(path()));
    EXPECT_FALSE(fileContains("heslo123"));
    EXPECT_TRUE(storedInFile("ZapamatovaneHesloDB").empty());
}

// The failed setSecret changes nothing, so the loaded password stays usable in memory. save still
// succeeds, but writes the entry empty.
TEST_F(SetupSecretTest, APasswordThatCannotBeProtectedIsWrittenEmpty) {
    writePlainFile("ZapamatovaneHesloDB", "heslo123");
    TNSetup setup(&protector_);
    ASSERT_TRUE(setup.load(path()));
    protector_.failProtect = true;
    EXPECT_EQ(setup.setSecret("ZapamatovaneHesloDB", "jine", ShortText), -1);

    ASSERT_TRUE(setup.save(path()));
    EXPECT_FALSE(fileContains("heslo123"));
    EXPECT_TRUE(storedInFile("ZapamatovaneHesloDB").empty());
    EXPECT_EQ(setup.secret("ZapamatovaneHesloDB"), TNString("heslo123")) << "still usable in this run";
}

TEST_F(SetupSecretTest, AProtectedValueThatCannotBeRecoveredGivesNoPassword) {
    TNSetup setup(&protector_);
    ASSERT_GE(setup.setSecret("ZapamatovaneHesloDB", "heslo", ShortText), 0);
    // The entry still holds the protected text; secret must give an empty text rather than that.
    protector_.failUnprotect = true;
    EXPECT_TRUE(setup.secret("ZapamatovaneHesloDB").empty());
}

TEST_F(SetupSecretTest, RegisteredNamesAreProtectedLikeTheCataloguePassword) {
    TNSetup setup(&protector_);
    setup.registerSecret("Proxy_Heslo");
    setup.setText("Proxy_Heslo", "proxyheslo", ShortText);
    setup.setText("Proxy_Jmeno", "jmeno", ShortText);
    ASSERT_TRUE(setup.save(path()));
    EXPECT_FALSE(fileContains("proxyheslo"));
    EXPECT_TRUE(fileContains("jmeno")) << "only registered names are secrets";
    EXPECT_EQ(setup.secret("Proxy_Heslo"), TNString("proxyheslo"));

    // reset drops the entry but not the registration; otherwise the second save would put the new
    // password in the file in plain form.
    setup.reset();
    setup.setText("Proxy_Heslo", "znovu", ShortText);
    ASSERT_TRUE(setup.save(path()));
    EXPECT_FALSE(fileContains("znovu")) << "reset keeps the registered names";
}

// Stricter than for the remembered password: even with a working protector the file gets an empty
// value, not a protected one.
TEST_F(SetupSecretTest, ATypedPasswordOnItsWayToTheOpenIsNeverWritten) {
    TNSetup setup(&protector_);
    setup.setText("VlozeneHesloDB", "napsane", ShortText);
    ASSERT_TRUE(setup.save(path()));
    EXPECT_FALSE(fileContains("napsane"));
    EXPECT_TRUE(storedInFile("VlozeneHesloDB").empty());
    EXPECT_EQ(setup.getText("VlozeneHesloDB"), TNString("napsane")) << "the open still finds it in memory";
}

}  // namespace

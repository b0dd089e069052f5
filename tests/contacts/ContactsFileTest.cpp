/*
 * Checks reading and writing of contacts files against bytes that the test helpers lay out
 * themselves. Most tests build a file, open it through the fixture and compare either the loaded
 * fields or the bytes of a second save; the byte comparison also catches changes in reserved
 * fields and in the order of contacts. The remaining tests cut or patch a built file and expect it
 * to be refused as a whole, leaving a new address book in place of whatever was loaded before.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ContactsFileBytes.h"
#include "ContactsFixture.h"
#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "support/CaseName.h"

namespace {

using ContactsFile = ContactsFixture;

// Contacts hold Windows-1250 text while the expected strings here are UTF-8, so values are
// converted before comparing.
std::string utf8(const TNString& s) { return cp1250::toUtf8(s); }

// The contacts are already in name order. Opening sorts them, and a file in another order could
// not come back byte for byte.
FileContents threeContactFile() {
    FileContents contents;
    contents.contacts = threeContacts();
    return contents;
}

TEST_F(ContactsFile, OpenThenSaveGivesTheSameBytes) {
    // The creator, the next id, the groups and the columns come from the file too, so a save that
    // put the program's own values there would fail the comparison.
    const std::string original = buildFile(threeContactFile()).bytes;
    writeFileBytes(fileOf("in.dat"), original);
    ASSERT_TRUE(open("in.dat"));
    ASSERT_TRUE(save("out.dat"));
    EXPECT_EQ(readFileBytes(fileOf("out.dat")), original);
}

TEST_F(ContactsFile, ReadsEveryFieldIntoItsPlace) {
    writeFileBytes(fileOf("in.dat"), buildFile(threeContactFile()).bytes);
    ASSERT_TRUE(open("in.dat"));

    EXPECT_EQ(utf8(contacts.creator), "jiný-program");
    EXPECT_EQ(contacts.nextContactId(), 40);
    ASSERT_EQ(contacts.groups.count(), 3);
    EXPECT_EQ(contacts.groups[1].id, 7);
    EXPECT_EQ(contacts.groups[1].colour, 0x123456u);
    EXPECT_EQ(utf8(contacts.groups[1].description), "Úterní parta");
    // Stored as 0xFFFFFFFE; ids are signed, so it reads as -2.
    EXPECT_EQ(contacts.groups[2].id, -2);
    ASSERT_EQ(contacts.columns.count(), 2);
    EXPECT_EQ(contacts.columns[1].width, 90);

    ASSERT_EQ(contacts.count(), 3);
    const TNKontakt& c = contacts[0];
    EXPECT_EQ(c.id, 12);
    EXPECT_EQ(c.groupIds, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(utf8(c.fullName), "Adam Novák");
    EXPECT_EQ(c.gender, 2);
    EXPECT_EQ(c.birthDate.day, 29);
    EXPECT_EQ(c.birthDate.month, 2);
    EXPECT_EQ(c.birthDate.year, 1984);
    EXPECT_TRUE(c.birthdayReminder);
    // Each text has its own prefix, so two fields read in the wrong order show up as a mismatch.
    // The trailing 1 is the seed of the first contact.
    const std::vector<std::pair<const TNString*, std::string>> texts = {
        {&c.phone1, "tel1-1"},
        {&c.phone2, "tel2-1"},
        {&c.phone3, "tel3-1"},
        {&c.email1, "mail1-1"},
        {&c.email2, "mail2-1"},
        {&c.mobileEmail, "mobil-1"},
        {&c.web, "www-1"},
        {&c.icq, "icq-1"},
        {&c.skype, "skype-1"},
        {&c.firstName, "Křestní-1"},
        {&c.middleName, "Druhé-1"},
        {&c.surname, "Příjmení-1"},
        {&c.titlesBefore, "Ing.-1"},
        {&c.titlesAfter, "Ph.D.-1"},
        {&c.street, "Ulice-1"},
        {&c.postcode, "PSČ-1"},
        {&c.town, "Obec-1"},
        {&c.district, "Okres-1"},
        {&c.region, "Kraj-1"},
        {&c.country, "Stát-1"},
        {&c.landline, "pevná-1"},
        {&c.company, "firma-1"},
        {&c.position, "pozice-1"},
        {&c.branch, "obor-1"},
        {&c.companyPhone, "teloff-1"},
        {&c.companyWeb, "internet-1"},
        {&c.idCard, "průkaz-1"},
        {&c.bankAccount, "účet-1"},
        {&c.auxiliary1, "pom1-1"},
        {&c.auxiliary2, "pom2-1"},
        {&c.auxiliary3, "pom3-1"},
        {&c.notes, "Poznámky\r\nřádek-1"},
    };
    for (const auto& [field, expected] : texts) EXPECT_EQ(utf8(*field), expected);
    EXPECT_EQ(utf8(c.reservedTexts[0]), "rezerva-1");
    EXPECT_EQ(utf8(c.reservedTexts[1]), "dlouhá-rezerva-2-1");
    EXPECT_EQ(utf8(c.reservedTexts[3]), "r4-1");
    // The flags are not adjacent in the file: the first lies near the start of the record, the
    // other four after the notes. Its value 2 must survive, which a bool could not hold.
    EXPECT_EQ(c.reservedFlags, (std::array<uint8_t, 5>{2, 0, 1, 7, 255}));
    // The words were written as 1001 to 1006 plus the seed 1, in between the phone numbers. The
    // middle long below is 7 + 1 = 8.
    EXPECT_EQ(c.reservedWords, (std::array<uint16_t, 6>{1002, 1003, 1004, 1005, 1006, 1007}));
    EXPECT_EQ(c.reservedLongs, (std::array<uint32_t, 3>{0xDEADBEEF, 8, 0xFFFFFFFF}));
}

TEST_F(ContactsFile, ExtensionBytesAreSkippedAndNeverWritten) {
    FileContents contents = threeContactFile();
    contents.extensionFlag = 1;
    // Three extra bytes follow each contact record. If they were not skipped, the second contact
    // would start three bytes too early.
    contents.extensionLength = 3;
    writeFileBytes(fileOf("in.dat"), buildFile(contents).bytes);
    ASSERT_TRUE(open("in.dat"));
    EXPECT_EQ(contacts.extensionFlag, 1);
    EXPECT_EQ(contacts.extensionLength, 3);
    ASSERT_EQ(contacts.count(), 3);
    // The last text of the last contact is right only if the extra bytes after both earlier
    // contacts were skipped.
    EXPECT_EQ(utf8(contacts[2].reservedTexts[3]), "r4-3");

    ASSERT_TRUE(save("out.dat"));
    // The expected file is built without an extension, so the flag and the length must be written
    // as 0 as well.
    EXPECT_EQ(readFileBytes(fileOf("out.dat")), buildFile(threeContactFile()).bytes);
}

TEST_F(ContactsFile, ExtensionLengthIsIgnoredWhileTheFlagIsOff) {
    FileContents contents = threeContactFile();
    contents.extensionLength = 3;  // flag 0: no extra bytes follow the contacts
    writeFileBytes(fileOf("in.dat"), buildFile(contents).bytes);
    // Skipping three bytes here would eat into the next contact's id and shift whatever follows.
    ASSERT_TRUE(open("in.dat"));
    EXPECT_EQ(contacts.count(), 3);
}

TEST_F(ContactsFile, NewAddressBookSavedAndReopened) {
    ASSERT_TRUE(save("new.dat"));
    const std::string bytes = readFileBytes(fileOf("new.dat"));
    // The header is 2 bytes of length (0x0C = 12), 12 of magic, 2 of version and 2 of program
    // number, 18 together. The explicit length is needed because the literal contains zero bytes.
    EXPECT_EQ(bytes.substr(0, 18), std::string("\x0C\x00QvtzContacts\x01\x00\x04\x00", 18));

    // Added after the save, so it must be gone once the file is opened.
    contacts.add("Někdo");
    ASSERT_TRUE(open("new.dat"));
    expectNewAddressBook();
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(contacts.groups[i].id, i);
        EXPECT_EQ(contacts.groups[i].colour, 0xFFFFFFu);
        EXPECT_TRUE(contacts.groups[i].description.empty());
    }
}

TEST_F(ContactsFile, ContactsWithEveryFieldEmptyAreAccepted) {
    contacts.add("");
    contacts.add("");
    ASSERT_TRUE(save("empty.dat"));
    // Clears the two contacts in memory, so the count below can only come from the file.
    contacts.reset();
    ASSERT_TRUE(open("empty.dat"));
    EXPECT_EQ(contacts.count(), 2);
}

TEST_F(ContactsFile, ContactsAreSortedByNameWhenOpened) {
    FileContents contents = threeContactFile();
    // Entries move together with their seeds, so the saved bytes match only if whole contacts were
    // sorted, not just their names. Čeněk must also sort after Bára, as the loaded character order
    // has it.
    std::swap(contents.contacts[0], contents.contacts[2]);  // Čeněk, Bára, Adam
    writeFileBytes(fileOf("in.dat"), buildFile(contents).bytes);
    ASSERT_TRUE(open("in.dat"));
    ASSERT_TRUE(save("out.dat"));
    EXPECT_EQ(readFileBytes(fileOf("out.dat")), buildFile(threeContactFile()).bytes);
}

TEST_F(ContactsFile, HoldsFiveThousandContactsAndRefusesMore) {
    FileContents contents;
    for (int i = 0; i < TNKontakty::kCapacity; ++i) {
        char name[16];
        // Four padded digits make name order equal to number order, K0000 to K4999. Sorting on
        // open then moves nothing and the saved bytes can equal the original.
        std::snprintf(name, sizeof name, "K%04d", i);
        contents.contacts.push_back({i + 1, name, {}, i});
    }
    const std::string full = buildFile(contents).bytes;
    writeFileBytes(fileOf("full.dat"), full);
    ASSERT_TRUE(open("full.dat"));
    EXPECT_EQ(contacts.count(), TNKontakty::kCapacity);
    EXPECT_TRUE(contacts.full());
    // A refused add gives -1 and leaves the contacts as they were, which the byte comparison after
    // the save confirms.
    EXPECT_EQ(contacts.add("Další"), -1);
    ASSERT_TRUE(save("out.dat"));
    EXPECT_EQ(readFileBytes(fileOf("out.dat")), full);

    // One contact over the limit makes the whole file fail; the first 5000 are not kept.
    contents.contacts.push_back({9999, "K9999", {}, 9999});
    writeFileBytes(fileOf("over.dat"), buildFile(contents).bytes);
    EXPECT_FALSE(open("over.dat"));
    expectNewAddressBook();
}

// Reads bytes straight from memory: false, and a new address book, for anything not whole.
bool readsCleanly(TNKontakty& contacts, const std::string& bytes) {
    MemoryInput in({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    FieldReader r(in);
    const bool ok = contacts.read(r);
    // The result of read must agree with the state of the reader, so that a field read past the
    // end cannot go unnoticed.
    EXPECT_EQ(ok, r.ok());
    return ok;
}

TEST_F(ContactsFile, EveryCutOffFileIsRefused) {
    FileContents contents = threeContactFile();
    // With the extension on, the cuts also fall inside the two extra bytes after the last contact.
    contents.extensionFlag = 1;
    contents.extensionLength = 2;
    const std::string whole = buildFile(contents).bytes;
    // The whole file has to be readable first; only then do the refusals below prove anything
    // about the cuts.
    ASSERT_TRUE(readsCleanly(contacts, whole));
    for (size_t length = 0; length < whole.size(); ++length) {
        // Gives every round something to clear, so a count of 0 means that the failed read emptied
        // the address book.
        contacts.add("Zbytek");
        ASSERT_FALSE(readsCleanly(contacts, whole.substr(0, length))) << length;
        ASSERT_EQ(contacts.count(), 0) << length;
        ASSERT_EQ(contacts.groups.count(), 5) << length;
    }
}

struct DamageCase {
    std::string name;
    // Gets the built file with the recorded positions of its counts and changes the bytes in
    // place.
    std::function<void(BuiltFile&)> damage;
};

// Overwrites four bytes, lowest first, and keeps the length, so the positions recorded in the file
// stay valid for further changes.
void patch(BuiltFile& f, size_t at, uint32_t value) {
    Bytes b;
    b.bytes = f.bytes;
    b.patchU4(at, value);
    f.bytes = b.bytes;
}

class DamagedContactsFile : public ContactsFixture, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedContactsFile, GivesTheMessageAndANewAddressBook) {
    FileContents contents = threeContactFile();
    // The damaged extension lengths matter only while the flag is on. Length 1 also makes the very
    // last byte of the file an extension byte.
    contents.extensionFlag = 1;
    contents.extensionLength = 1;
    BuiltFile file = buildFile(contents);
    GetParam().damage(file);
    writeFileBytes(fileOf("bad.dat"), file.bytes);
    setFirstOpened(true);
    contacts.add("Dřívější");
    const FixedClock clock(LocalTime{2024, 5, 1, 15, 30, 0, 0});
    // The context holds just a pointer, so the clock must outlive the open call. Its fixed time
    // gives the copy a predictable name: 1 May 2024, 15:30 becomes 20240501-1530.
    context.clock = &clock;

    EXPECT_FALSE(open("bad.dat"));
    expectNewAddressBook();
    // The new address book counts as unsaved.
    EXPECT_TRUE(contacts.modified);
    // The damaged file is kept aside untouched before anything can be saved over it.
    const auto aside = fileOf("bad.poskozeno-20240501-1530.dat");
    EXPECT_EQ(readFileBytes(aside), file.bytes);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Soubor kontaktů \"" + fileOf("bad.dat").string() +
                                             "\" se nepodařilo otevřít!\nPříkazem menu Kontakty - Otevřít soubor... "
                                             "otevřete jiný soubor.\nNyní bude vytvořena nová databáze kontaktů."
                                             "\n\nNezměněná kopie poškozeného souboru je uložena jako " +
                                             aside.string());
    EXPECT_EQ(platform.messages[0].caption, "Kontakty nelze otevřít");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
}

// Byte 2 is the first letter of the magic, after its 2-byte length, and byte 14 the low byte of
// the version, since 2 + 12 = 14. A count of 5001 is one over the capacity, while 4 is allowed but
// runs past the three contacts present. The 0xFFFFFFFF values check that a huge count or length
// ends in a refusal. The pop_back case loses just the extension byte after the last contact, and
// that is enough to refuse the file.
INSTANTIATE_TEST_SUITE_P(
    , DamagedContactsFile,
    testing::Values(DamageCase{"OtherMagic", [](BuiltFile& f) { f.bytes[2] = 'X'; }},
                    DamageCase{"Version2", [](BuiltFile& f) { f.bytes[14] = 2; }},
                    DamageCase{"Version0", [](BuiltFile& f) { f.bytes[14] = 0; }},
                    DamageCase{"ContactCountOverCapacity", [](BuiltFile& f) { patch(f, f.contactCountAt, 5001); }},
                    DamageCase{"ContactCountHuge", [](BuiltFile& f) { patch(f, f.contactCountAt, 0xFFFFFFFF); }},
                    DamageCase{"MoreContactsThanTheFileHolds", [](BuiltFile& f) { patch(f, f.contactCountAt, 4); }},
                    DamageCase{"GroupCountHuge", [](BuiltFile& f) { patch(f, f.groupCountAt, 0xFFFFFFFF); }},
                    DamageCase{"MoreGroupsThanTheFileHolds", [](BuiltFile& f) { patch(f, f.groupCountAt, 9000); }},
                    DamageCase{"ColumnCountHuge", [](BuiltFile& f) { patch(f, f.columnCountAt, 0xFFFFFFFF); }},
                    DamageCase{"ContactGroupCountHuge",
                               [](BuiltFile& f) { patch(f, f.firstContactGroupCountAt, 0x7FFFFFFF); }},
                    DamageCase{"TextLengthHuge", [](BuiltFile& f) { patch(f, f.firstContactLastTextAt, 0xFFFFFFFF); }},
                    DamageCase{"ExtensionLengthHuge", [](BuiltFile& f) { patch(f, f.extensionLengthAt, 0xFFFFFFFF); }},
                    DamageCase{"ExtensionLongerThanTheRest", [](BuiltFile& f) { patch(f, f.extensionLengthAt, 5000); }},
                    DamageCase{"CutInTheLastContact", [](BuiltFile& f) { f.bytes.pop_back(); }},
                    DamageCase{"Empty", [](BuiltFile& f) { f.bytes.clear(); }}),
    CaseName());

}  // namespace

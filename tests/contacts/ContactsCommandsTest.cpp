/*
 * Exercises the commands a user gives on the contacts file: new, open, save, save as, show the
 * path, save confirmed changes, and the questions asked when the program closes. A test sets up
 * the address book, the file setting and the modified flag, queues answers and chosen paths on the
 * fake platform, runs the command and then looks at the messages, dialogs, settings and files it
 * left. Answers have to be queued before the command runs, in the order the questions come. A path
 * under "gone" lies in a folder that is never created, which is how a save is made to fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ContactsFileBytes.h"
#include "ContactsFixture.h"
#include "contacts/ContactsCommands.h"
#include "support/CaseName.h"

namespace {

// File dialogs answer with a path queued on the fake platform, or cancel when none is queued.
class ContactsCommands : public ContactsFixture {
protected:
    // One unsaved contact in an address book whose file is "current.dat".
    void unsavedContact() {
        // Only the setting names current.dat; nothing is on disk yet. If the file exists later, a
        // command has saved it.
        setFileSetting(pathOf("current.dat"));
        contacts.add("Neuložený");
        contacts.markChanged();
    }

    void chooseNext(const TNString& path) { platform.chosenFiles.push_back({path, 1}); }
    const std::vector<FileDialogRequest>& dialogs() const { return platform.dialogs; }
};

// The new-file and the open command ask the same question, so their tests share this text.
const char* const kChangedQuestion = "Kontakty byly změněny.\nPřejete si soubor uložit?";

struct NewFileCase {
    std::string name;
    bool modified;
    int answer;          // to the question, when asked
    bool validFileName;  // "SouborKontakty" lies in a folder that exists
    bool done;           // a new address book replaced the contacts
    bool saved;
};

class NewContactsFile : public ContactsCommands, public testing::WithParamInterface<NewFileCase> {};

TEST_P(NewContactsFile, AsksAboutUnsavedContactsFirst) {
    const NewFileCase& c = GetParam();
    contacts.add("Stávající");
    // With the "gone" path the save has no folder to write to, so answering yes ends in a failure.
    setFileSetting(c.validFileName ? pathOf("current.dat") : pathOf("gone/current.dat"));
    contacts.modified = c.modified;
    platform.answers = {c.answer};

    EXPECT_EQ(newContactsFile(contacts, context), c.done);
    // Stops the test when a modified address book raised no question, because messages[0] is read
    // next.
    ASSERT_FALSE(platform.messages.empty() && c.modified);
    if (c.modified) {
        EXPECT_EQ(platform.messages[0].text, kChangedQuestion);
    }
    EXPECT_EQ(contacts.count(), c.done ? 0 : 1);
    // A new address book has no file name, so the setting is emptied exactly when the contacts
    // were replaced. Otherwise the next save would write the empty book over the old file.
    EXPECT_EQ(fileSetting().empty(), c.done);
    EXPECT_EQ(std::filesystem::exists(fileOf("current.dat")), c.saved);
    // A yes whose save fails adds an error message after the question, and the old contacts stay,
    // since done is false in that case.
    if (c.modified && c.answer == Platform::kYes && !c.saved) {
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[1].caption, "Chyba");
    }
}

// The last three flags are validFileName, done and saved. "No" has true, true, false: the contacts
// are replaced and no file is written. "YesButTheSaveFails" has three times false: the folder is
// missing, so nothing is saved and the command gives up with the contacts kept.
INSTANTIATE_TEST_SUITE_P(, NewContactsFile,
                         testing::Values(NewFileCase{"Unmodified", false, Platform::kOk, true, true, false},
                                         NewFileCase{"Cancel", true, Platform::kCancel, true, false, false},
                                         NewFileCase{"No", true, Platform::kNo, true, true, false},
                                         NewFileCase{"YesSaves", true, Platform::kYes, true, true, true},
                                         NewFileCase{"YesButTheSaveFails", true, Platform::kYes, false, false, false}),
                         CaseName());

TEST_F(ContactsCommands, SaveWithoutAFileNameAsksForOne) {
    contacts.add("Nový");
    contacts.markChanged();
    // A bare "abc" does not count as a file name to save to. The command asks for one and offers
    // "abc" as the proposal.
    setFileSetting("abc");
    // The remembered folder differs from the folder of the chosen file, so the test can tell the
    // folder the dialog started in from the one stored afterwards.
    setup.setText(contactsSetting::kSaveDir, pathOf("saves"), setupType::Text);
    chooseNext(pathOf("chosen.dat"));

    ASSERT_TRUE(saveContactsFile(contacts, context));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(cp1250::toUtf8(dialogs()[0].title), "Uložit kontakty jako...");
    EXPECT_EQ(dialogs()[0].filter, "Kontakty|*.dat");
    EXPECT_EQ(dialogs()[0].defaultExtension, "dat");
    EXPECT_EQ(dialogs()[0].proposedName, "abc");
    EXPECT_EQ(dialogs()[0].initialFolder, pathOf("saves"));
    EXPECT_EQ(fileSetting(), pathOf("chosen.dat"));
    // After the save the remembered folder is that of chosen.dat, no longer "saves".
    EXPECT_EQ(setup.getText(contactsSetting::kSaveDir), TNString(folder.path().string()));
    EXPECT_FALSE(contacts.modified);
    EXPECT_TRUE(std::filesystem::exists(fileOf("chosen.dat")));
}

TEST_F(ContactsCommands, SaveWithAFileNameWritesItWithoutAsking) {
    unsavedContact();
    ASSERT_TRUE(saveContactsFile(contacts, context));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(contacts.modified);
    EXPECT_TRUE(std::filesystem::exists(fileOf("current.dat")));
}

TEST_F(ContactsCommands, ACancelledSaveAsChangesNothing) {
    unsavedContact();
    // No path is queued, so the dialog counts as cancelled.
    EXPECT_FALSE(saveContactsFileAs(contacts, context));
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(contacts.modified);
    EXPECT_EQ(fileSetting(), pathOf("current.dat"));
    // An empty folder shows that current.dat was not written either, although it is the current
    // file name.
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(ContactsCommands, AFailedSaveIsReported) {
    unsavedContact();
    // Has to come after unsavedContact, which sets the file name itself.
    setFileSetting(pathOf("gone/kontakty.dat"));
    EXPECT_FALSE(saveContactsFile(contacts, context));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Soubor kontaktů \"" + fileOf("gone/kontakty.dat").string() +
                                             "\" se nepodařilo uložit!\nDisk může být plný nebo nemáte právo "
                                             "zápisu do složky.");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
    // The flag must survive a failed save, or closing the program would no longer ask about these
    // contacts.
    EXPECT_TRUE(contacts.modified);
}

TEST_F(ContactsCommands, OpenOffersTheCurrentNameAndOpensTheChosenFile) {
    FileContents contents;
    contents.contacts = threeContacts();
    // The file holds three contacts and the open address book one, so the count checked below
    // tells which of them is loaded.
    writeFileBytes(fileOf("other.dat"), buildFile(contents).bytes);
    unsavedContact();
    setup.setText(contactsSetting::kOpenDir, pathOf("opens"), setupType::Text);
    platform.answers = {Platform::kYes};
    chooseNext(pathOf("other.dat"));

    ASSERT_TRUE(openContactsFile(contacts, context));
    EXPECT_EQ(platform.messages.at(0).text, kChangedQuestion);
    EXPECT_TRUE(std::filesystem::exists(fileOf("current.dat")));  // saved before opening
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(cp1250::toUtf8(dialogs()[0].title), "Otevřít kontakty...");
    EXPECT_EQ(cp1250::toUtf8(dialogs()[0].filter), "Kontakty|*.dat|Všechny soubory|*.*");
    EXPECT_EQ(dialogs()[0].defaultExtension, "dat");
    // Only the last part of the current path is proposed. The starting folder comes from its own
    // setting, not from the path of the current file.
    EXPECT_EQ(dialogs()[0].proposedName, "current.dat");
    EXPECT_EQ(dialogs()[0].initialFolder, pathOf("opens"));
    EXPECT_EQ(contacts.count(), 3);
    EXPECT_EQ(fileSetting(), pathOf("other.dat"));
    EXPECT_EQ(setup.getText(contactsSetting::kOpenDir), TNString(folder.path().string()));
}

TEST_F(ContactsCommands, OpenCancelledAtTheQuestionShowsNoDialog) {
    unsavedContact();
    platform.answers = {Platform::kCancel};
    EXPECT_FALSE(openContactsFile(contacts, context));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(contacts.count(), 1);
}

TEST_F(ContactsCommands, ShowsThePathOfTheCurrentFile) {
    // The path need not exist, as it is only shown. Its accented letter checks that the
    // Windows-1250 setting reaches the message as UTF-8.
    setFileSetting(cz("/home/uživatel/kontakty.dat"));
    showContactsFilePath(context);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Aktuální soubor kontaktů: \n/home/uživatel/kontakty.dat");
    EXPECT_EQ(platform.messages[0].caption, "Cesta souboru kontaktů");
    EXPECT_EQ(platform.messages[0].buttons, Platform::Buttons::Ok);
}

struct CloseCase {
    std::string name;
    bool modified;
    bool hasFileName;
    // Taken in order: the first answers the question about saving, the second the question about
    // ending the program anyway.
    std::vector<int> answers;
    bool chooseFile;  // the save dialog returns a file
    bool mayClose;
    std::vector<std::string> captions;  // of the messages shown
    bool saved;
};

class ClosingWithContacts : public ContactsCommands, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingWithContacts, SavesOrAsks) {
    const CloseCase& c = GetParam();
    contacts.add("Někdo");
    contacts.modified = c.modified;
    setFileSetting(c.hasFileName ? pathOf("current.dat") : TNString());
    platform.answers = {c.answers.begin(), c.answers.end()};
    // The dialog returns the same path that the named cases use, so one check for current.dat
    // serves both kinds.
    if (c.chooseFile) chooseNext(pathOf("current.dat"));

    EXPECT_EQ(contactsAllowClose(contacts, context), c.mayClose);
    std::vector<std::string> captions;
    for (const auto& m : platform.messages) captions.push_back(m.caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(std::filesystem::exists(fileOf("current.dat")), c.saved);
    // Answering no may let the program close, but it does not clear the flag; a successful save
    // does.
    EXPECT_EQ(contacts.modified, c.modified && !c.saved);
}

const std::string kSaving = "Uložení kontaktů";
const std::string kEnd = "Ukončit program?";

// In "NoFileChosenThenEndAnyway" the first yes asks to save, but there is no file name and no path
// is queued, so the dialog is cancelled and nothing is written. That brings up the second
// question, and its yes allows the close: both captions appear and saved is false. With no as the
// second answer the program keeps running. A plain no or cancel to the first question never leads
// to the second.
INSTANTIATE_TEST_SUITE_P(
    , ClosingWithContacts,
    testing::Values(CloseCase{"Unmodified", false, false, {}, false, true, {}, false},
                    CloseCase{"NamedAndNo", true, true, {Platform::kNo}, false, true, {kSaving}, false},
                    CloseCase{"NamedAndCancel", true, true, {Platform::kCancel}, false, false, {kSaving}, false},
                    CloseCase{"NamedAndYes", true, true, {Platform::kYes}, false, true, {kSaving}, true},
                    CloseCase{"NoNameAndNo", true, false, {Platform::kNo}, false, true, {kSaving}, false},
                    CloseCase{"NoNameAndCancel", true, false, {Platform::kCancel}, false, false, {kSaving}, false},
                    CloseCase{"NoNameYesAndAFileChosen", true, false, {Platform::kYes}, true, true, {kSaving}, true},
                    CloseCase{"NoFileChosenThenEndAnyway",
                              true,
                              false,
                              {Platform::kYes, Platform::kYes},
                              false,
                              true,
                              {kSaving, kEnd},
                              false},
                    CloseCase{"NoFileChosenThenKeepRunning",
                              true,
                              false,
                              {Platform::kYes, Platform::kNo},
                              false,
                              false,
                              {kSaving, kEnd},
                              false}),
    CaseName());

TEST_F(ContactsCommands, AFailedSaveAtCloseAsksBeforeLosingData) {
    unsavedContact();
    setFileSetting(pathOf("gone/kontakty.dat"));
    // Yes tries to save into the missing folder; no then keeps the program running.
    platform.answers = {Platform::kYes, Platform::kNo};
    EXPECT_FALSE(contactsAllowClose(contacts, context));
    // The two messages are the question about saving and the one about ending. The failed save
    // gets no box of its own here, because the second question already tells of it.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text,
              "Při ukládání souboru kontaktů došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
              "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Kontakty "
              "příkaz Soubor kontaktů - Uložit jako...");
    EXPECT_EQ(platform.messages[1].buttons, Platform::Buttons::YesNo);
}

}  // namespace

namespace {

// A confirmed contact or groups page saves at once; only a failure is said.
TEST_F(ContactsCommands, ConfirmedChangesAreSavedAtOnceAndAFailureIsReported) {
    unsavedContact();
    EXPECT_TRUE(saveConfirmedChanges(contacts, context));
    EXPECT_TRUE(std::filesystem::exists(fileOf("current.dat")));
    EXPECT_FALSE(contacts.modified);
    EXPECT_TRUE(platform.messages.empty());

    // The save above cleared the flag. It is set again so that the last check can show that a
    // failed save leaves it on.
    contacts.markChanged();
    setFileSetting(pathOf("gone/kontakty.dat"));
    EXPECT_FALSE(saveConfirmedChanges(contacts, context));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_NE(platform.messages[0].text.find("se nepodařilo uložit!"), std::string::npos);
    EXPECT_TRUE(contacts.modified);
}

TEST_F(ContactsCommands, ConfirmedChangesWithoutAFileNameWaitForClosing) {
    contacts.add("Neuložený");
    contacts.markChanged();
    // Having no file name is not a failure here: the result is true, nobody is asked, and the flag
    // stays set so that the question comes at closing.
    EXPECT_TRUE(saveConfirmedChanges(contacts, context));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(contacts.modified);
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace

// Every way of leaving the program or the account asks once, and "Ne" writes nothing;
// a signal ends the program with the unsaved changes kept for the next start.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>

#include "MainWindowFixture.h"
#include "catalogue/MediaEnums.h"
#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "core/TNSetupItem.h"
#include "core/platform/qt/TerminationSignals.h"
#include "document/CatalogueFile.h"
#include "mainwindow/RecoveryCopies.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/TfrmMain.h"

namespace fs = std::filesystem;

namespace {

// A program whose catalogue and contacts were saved to files of their own.
struct SavedProgram : MainWindowFixture {
    // The two paths are members with initialisers, so they are ready before this body runs. The
    // bytes are read only after both saves and serve as the reference for catalogueUnchanged() and
    // contactsUnchanged(). Messages shown up to here are dropped, so a test sees only its own.
    SavedProgram() {
        start();
        CatalogueFileServices services = startup::catalogueServices(*objects);
        EXPECT_TRUE(catalogue_file::save(objects->document, *fromPath(catalogue), true, false, services));
        ContactsFileContext context = startup::contactsContext(*objects);
        objects->contacts.add(cz("Jana Nová"));
        EXPECT_TRUE(saveContacts(objects->contacts, *fromPath(contacts), true, context));
        catalogueBytes = readFileBytes(catalogue);
        contactsBytes = readFileBytes(contacts);
        platform.messages.clear();
    }
    ~SavedProgram() {
        // Nothing the test left unanswered may keep the window from going.
        platform.answers.assign(8, Platform::kNo);
        // The window can be missing if a restart was cut short.
        if (!window) return;
        // A test's page opener may be a local declared after this object and is then already
        // destroyed, so it is detached before closing.
        window->setPageOpener(nullptr);
        window->close();
    }

    // The window works on the fixture's objects by reference, so they have to exist before this
    // call.
    void start() {
        window = std::make_unique<TfrmMain>(*objects);
        window->show();
    }
    // The next start over the same folders after the window went without closing, as after a crash.
    void startAgain() {
        // The window goes before the fixture renews the objects it was built on. No closing takes
        // place, so nothing is asked.
        window.reset();
        restart();
        start();
    }
    void renameFirstRecord(const char* name) {
        objects->document.list.record(0).Nazev = cz(name);
        // Writing the field reports nothing by itself, so the change is announced here.
        objects->document.list.markChanged(true, true);
    }
    void changeContacts() {
        objects->contacts.add(cz("Petr Dvořák"));
        // Set by hand, so the test does not depend on what add() does to the flag.
        objects->contacts.modified = true;
    }
    fs::path recoveryFolder() const { return recovery::folder(objects->common.dataFolder()); }
    fs::path catalogueCopy() const { return recovery::copyPath(recoveryFolder(), recovery::Kind::Catalogue); }
    // Compares whole contents with the reference bytes. A test that saves on purpose has to read
    // the reference again before relying on this.
    bool catalogueUnchanged() const { return readFileBytes(catalogue) == catalogueBytes; }
    bool contactsUnchanged() const { return readFileBytes(contacts) == contactsBytes; }

    fs::path catalogue = folder / "sbirka.dtb";
    fs::path contacts = folder / "adresar.dat";
    std::string catalogueBytes, contactsBytes;
    // Declared last and therefore destroyed first, before the paths and the objects of the base.
    std::unique_ptr<TfrmMain> window;
};

// Reads a catalogue into a document of its own, giving no password, and returns the first record's
// name. A missing file and one that cannot be read give texts of their own, so a failed comparison
// shows which it was. The file must hold at least one record.
std::string firstNameIn(const fs::path& file, const PasswordVerifier& verifier) {
    const FixedClock clock(LocalTime{});
    const CharacterOrder order;
    CatalogueDocument doc(clock, order);
    FileInput in;
    if (!in.open(file)) return "(chybí)";
    FieldReader r(in);
    if (catalogue_file::read(doc, r, TNString(), verifier) != catalogue_file::ReadResult::Ok) return "(nečitelný)";
    return cp1250::toUtf8(doc.list.record(0).Nazev);
}

// Changing the user asks the same questions as the other two, but the window stays open
// afterwards.
enum class Way { Konec, CloseButton, ChangeOfUser };

// The answers are given to the questions in order, and the captions are the questions expected in
// that same order. The last three fields are the expected outcome.
struct LeaveCase {
    const char* name;
    Way way;
    bool catalogueChanged, contactsChanged;
    std::vector<int> answers;
    std::vector<std::string> captions;
    bool catalogueWritten, contactsWritten, keepsRunning;
};

}  // namespace

TEST(Closing, EveryWayOfLeavingAsksOnceAndNoWritesNothing) {
    const int Y = Platform::kYes, N = Platform::kNo, C = Platform::kCancel;
    const std::string cat = "Uložení databáze", con = "Uložení kontaktů";
    // The catalogue is asked about before the contacts, and only what has changed is asked about.
    // "No" moves on to the next question; Cancel ends the whole attempt, so with both changed only
    // the catalogue's caption appears and nothing is written.
    const std::vector<LeaveCase> cases{
        {"Konec, No", Way::Konec, true, false, {N}, {cat}, false, false, false},
        {"close button, No", Way::CloseButton, true, false, {N}, {cat}, false, false, false},
        {"change of user, No", Way::ChangeOfUser, true, false, {N}, {cat}, false, false, true},
        {"Konec, No to both", Way::Konec, true, true, {N, N}, {cat, con}, false, false, false},
        {"Konec, Yes to both", Way::Konec, true, true, {Y, Y}, {cat, con}, true, true, false},
        {"close button, No then Yes", Way::CloseButton, true, true, {N, Y}, {cat, con}, false, true, false},
        {"close button, Cancel", Way::CloseButton, true, true, {C}, {cat}, false, false, true},
        {"contacts only, Cancel", Way::Konec, false, true, {C}, {con}, false, false, true},
        {"nothing changed", Way::Konec, false, false, {}, {}, false, false, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case, so files, settings and answers do not carry over from the
        // one before.
        SavedProgram p;
        p.setup().setInt("NezobrazovatViteZe", 1, setupType::Flag);
        if (c.catalogueChanged) p.renameFirstRecord("Přejmenováno");
        if (c.contactsChanged) p.changeContacts();
        p.platform.answers = {c.answers.begin(), c.answers.end()};
        switch (c.way) {
            case Way::Konec:
                p.window->actions().konec->trigger();
                break;
            case Way::CloseButton:
                p.window->close();
                break;
            case Way::ChangeOfUser:
                p.window->actions().prihlasit->trigger();
                break;
        }
        // An extra question, a missing one or a different order all fail here.
        EXPECT_EQ(captions(p.platform), c.captions);
        EXPECT_EQ(!p.catalogueUnchanged(), c.catalogueWritten);
        EXPECT_EQ(!p.contactsUnchanged(), c.contactsWritten);
        // The window object outlives its closing, so visibility tells whether the program goes on.
        EXPECT_EQ(p.window->isVisible(), c.keepsRunning);
        if (c.catalogueWritten) {
            EXPECT_EQ(firstNameIn(p.catalogue, p.objects->verifier), "Přejmenováno");
        }
        // Settings are stored whatever was answered about the data.
        if (!c.keepsRunning) {
            EXPECT_TRUE(fs::exists(p.objects->common.dataFolder() / TNSetup::fileName()));
        }
    }
}

TEST(Closing, ASignalEndsWithoutQuestionsAndTheNextStartOffersTheChanges) {
    SavedProgram p;
    p.renameFirstRecord("Přejmenováno");
    p.changeContacts();
    // Set as the last step of the callback, so the wait below ends only when the window has
    // finished.
    bool ended = false;
    {
        // The block limits the handler to this part; it is gone before the program starts again.
        const TerminationSignals endOnSignal([&](int) {
            p.window->endWithoutQuestions();
            ended = true;
        });
        // The signal goes to the test process itself, which it would end if no handler were in
        // place.
        std::raise(SIGTERM);
        // The callback is awaited in the event loop and not expected to have run when raise
        // returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 2000));
    }
    EXPECT_TRUE(p.platform.messages.empty());
    EXPECT_FALSE(p.window->isVisible());
    EXPECT_TRUE(p.catalogueUnchanged());
    EXPECT_TRUE(p.contactsUnchanged());
    // The change is in the recovery copy, while the user's file still holds the old name.
    EXPECT_EQ(firstNameIn(p.catalogueCopy(), p.objects->verifier), "Přejmenováno");
    EXPECT_TRUE(fs::exists(p.objects->common.dataFolder() / TNSetup::fileName()));

    // One answer for the catalogue's copy and one for the contacts' copy, in that order.
    p.platform.answers = {Platform::kYes, Platform::kYes};
    p.startAgain();
    ASSERT_EQ(captions(p.platform),
              (std::vector<std::string>{"Obnovení neuložených změn", "Obnovení neuložených změn"}));
    const std::string& question = p.platform.messages[0].text;
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // question begins.
    EXPECT_EQ(question.rfind("Program nebyl minule řádně ukončen. Obnovit neuložené změny z ", 0), 0u) << question;
    EXPECT_NE(question.find(p.catalogue.string()), std::string::npos) << question;
    EXPECT_NE(p.platform.messages[1].text.find(p.contacts.string()), std::string::npos);

    TNMediaList& list = p.list();
    EXPECT_EQ(cp1250::toUtf8(list.record(0).Nazev), "Přejmenováno");
    // Recovered changes count as unsaved, and the list carries the name of the user's file and not
    // that of the copy. A later save therefore goes to the right place.
    EXPECT_TRUE(list.modified);
    EXPECT_EQ(toPath(list.fileName), p.catalogue);
    // One contact from the saved file and one from the recovered change.
    EXPECT_EQ(p.objects->contacts.count(), 2);
    EXPECT_TRUE(p.objects->contacts.modified);
    EXPECT_TRUE(p.catalogueUnchanged());

    // Saving puts the recovered changes into the user's own file.
    p.window->actions().ulozit->trigger();
    EXPECT_EQ(firstNameIn(p.catalogue, p.objects->verifier), "Přejmenováno");
}

TEST(Closing, ACatalogueWrittenWithoutTheWindowOpensUnmodified) {
    SavedProgram p;
    // Nothing has changed since saving, so no copy is left that the next start could offer in
    // place of the file written below.
    p.window->endWithoutQuestions();
    // As lumidex-cli import writes one: a new catalogue whose columns no window has fitted.
    CatalogueDocument made(p.clock, p.objects->common.characterOrder());
    made.makeNew();
    made.list.record(made.list.addRecord(media_enums::kKniha)).Nazev = cz("Sněhulák");
    // Replaces the saved catalogue while no window is using it.
    ASSERT_TRUE(saveSafely(p.catalogue, [&made](FieldWriter& w) { return catalogue_file::write(made, w); }));
    p.startAgain();
    // Lets the events of showing the window run, as fitting the columns happens there and must not
    // mark the catalogue as modified.
    QTest::qWait(50);
    ASSERT_EQ(p.list().count(), 1);
    EXPECT_FALSE(p.list().modified);
}

TEST(Closing, CopiesFollowTheIntervalAndGoWithASaveAndAStart) {
    SavedProgram p;
    // Takes effect with the next start, so the setting is stored and the program started again
    // before the change is made.
    p.setup().setInt(recovery::kIntervalSetting, 1, setupType::Int);
    p.window->endWithoutQuestions();  // stores the settings as the program does
    p.startAgain();
    p.renameFirstRecord("Přejmenováno");
    // The copy is written some time after the change, so the test waits for the file to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(p.catalogueCopy()); }, 5000));
    EXPECT_EQ(firstNameIn(p.catalogueCopy(), p.objects->verifier), "Přejmenováno");
    EXPECT_TRUE(p.catalogueUnchanged());

    // Saved: the copy has nothing left to keep.
    p.window->actions().ulozit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(p.catalogueCopy()); }, 5000));

    // A crash after a change: "Ne" at the next start keeps the copy aside and the file as saved.
    p.renameFirstRecord("Podruhé");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(p.catalogueCopy()); }, 5000));
    p.platform.answers = {Platform::kNo};
    // Starting again without closing leaves the copy in place, just as a crash would.
    p.startAgain();
    EXPECT_EQ(captions(p.platform), std::vector<std::string>{"Obnovení neuložených změn"});
    EXPECT_EQ(cp1250::toUtf8(p.list().record(0).Nazev), "Přejmenováno");
    EXPECT_FALSE(p.list().modified);
    EXPECT_FALSE(fs::exists(p.catalogueCopy()));
    // Declined changes are moved into a subfolder, so the next start no longer finds them but they
    // can still be read.
    const std::vector<std::string> aside = folderEntries(p.recoveryFolder() / "odlozene");
    ASSERT_EQ(aside.size(), 2u);  // the copy and its note
    // Relies on folderEntries listing the copy before its note.
    EXPECT_EQ(firstNameIn(p.recoveryFolder() / "odlozene" / aside[0], p.objects->verifier), "Podruhé");

    // A clean end leaves nothing to recover, whatever was answered.
    p.renameFirstRecord("Potřetí");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(p.catalogueCopy()); }, 5000));
    p.platform.messages.clear();
    p.platform.answers = {Platform::kNo};
    // The single "No" answers the question about saving, and close() returns true only if the
    // window agreed to go.
    ASSERT_TRUE(p.window->close());
    EXPECT_FALSE(fs::exists(p.catalogueCopy()));
    // Only the subfolder with the earlier declined copy remains.
    EXPECT_EQ(folderEntries(p.recoveryFolder()), std::vector<std::string>{"odlozene"});
}

TEST(Closing, AProtectedCatalogueIsRecoveredOnlyWithItsPassword) {
    SavedProgram p;
    p.list().passwordProtected = true;
    // The flag and the verifier are set together before saving, so the file on disk is protected
    // too.
    p.list().passwordVerifier = p.objects->verifier.make(TNString("tajne1"));
    p.window->actions().ulozit->trigger();
    // This save was intended, so the reference is taken anew; otherwise the check below would
    // compare with the unprotected file.
    p.catalogueBytes = readFileBytes(p.catalogue);
    p.renameFirstRecord("Přejmenováno");
    p.window->endWithoutQuestions();
    EXPECT_TRUE(p.catalogueUnchanged());
    // The copy is as protected as the file.
    EXPECT_EQ(firstNameIn(p.catalogueCopy(), p.objects->verifier), "(nečitelný)");

    FakePages pages;
    // Captured by reference, so each start can hand a different password to the same page
    // behaviour.
    TNString typed;
    pages.behaviour["ZadatHesloDatabaze"] = [&](int32_t, int32_t) {
        // The page returns its answer through this setting, where the program looks for it.
        p.setup().setText("VlozeneHesloDB", typed, setupType::ShortText);
    };
    const auto askedFor = [&pages] {
        // Counts only the requests since the last start, because startWithPassword empties the
        // record first.
        return std::count_if(pages.opened.begin(), pages.opened.end(),
                             [](const FakePages::Opened& o) { return o.page == "ZadatHesloDatabaze"; });
    };
    // Takes the same steps as startAgain(), then gives the new window its page opener. "Yes"
    // accepts the recovery, after which the password is still needed.
    const auto startWithPassword = [&](const char* password) {
        typed = cz(password);
        pages.opened.clear();
        p.platform.answers = {Platform::kYes};
        p.window.reset();
        p.restart();
        p.start();
        p.window->setPageOpener(&pages);
        // Nothing of the copy is seen before the password is given.
        EXPECT_EQ(p.list().count(), 0);
    };

    // A wrong password is asked again, and giving up keeps the copy for the next start.
    startWithPassword("spatne1");
    // A second request proves that the first password was refused and the question repeated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return askedFor() >= 2; }, 5000));
    // Without an opener the question cannot be shown again, which stands for the user giving up.
    p.window->setPageOpener(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.objects->document.passwordWanted; }, 5000));
    EXPECT_EQ(p.list().count(), 0);
    // The copy has to survive, since the next start recovers from it.
    EXPECT_TRUE(fs::exists(p.catalogueCopy()));

    startWithPassword("tajne1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.list().count() > 0; }, 5000));
    p.window->setPageOpener(nullptr);
    // The right password is accepted at once, with no second request.
    EXPECT_EQ(askedFor(), 1);
    EXPECT_EQ(cp1250::toUtf8(p.list().record(0).Nazev), "Přejmenováno");
    // The recovered catalogue is unsaved, belongs to the original file and keeps its protection:
    // the same password still matches its verifier.
    EXPECT_TRUE(p.list().modified);
    EXPECT_EQ(toPath(p.list().fileName), p.catalogue);
    EXPECT_TRUE(p.list().passwordProtected);
    EXPECT_TRUE(p.objects->verifier.matches(TNString("tajne1"), p.list().passwordVerifier));
}

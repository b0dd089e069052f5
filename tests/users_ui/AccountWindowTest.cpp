/*
 * Plays whole program starts: files are put on disk, then the start-up gate and the main window
 * run over them with the real pages. The tests follow one account or several through login,
 * switching, password prompts and restoring a copy, and judge the outcome by the loaded records
 * and the files left behind. Data must be written before the gate or window starts, and dialog
 * steps and prepared answers must be set before the call that leads to them. Prompts may come from
 * a timer, so some checks wait for a state instead of reading it at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "backup/ui/BackupPages.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "document/CatalogueFile.h"
#include "document/ui/CataloguePages.h"
#include "editor_ui/EditorFixture.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/NextDialog.h"
#include "support/WindowFixture.h"
#include "users/AccountFolders.h"
#include "users/UsersTestSupport.h"
#include "users/ui/UserPages.h"
#include "users_ui/AccountPagesFixture.h"

namespace {

// These exact texts are searched for in the files on disk, so a test must not use them as part of
// a login, title or file name as well.
constexpr const char* kPassword = "tajne1";
constexpr const char* kCataloguePassword = "heslo1";

// The program as it starts: account data on disk first, then the start-up gate and the main
// window with the real pages.
struct AccountWindow : WindowFixture, ::testing::Test {
    std::filesystem::path accountFolder(const char* login) const {
        return objects->locations.accountFolder(login).value();
    }
    std::filesystem::path catalogueOf(const char* login) const { return accountFolder(login) / "lmdx1.lumidex.dtb"; }

    // Writes the raw layout instead of saving an account list, which makes it possible to start
    // from a file of the older version.
    void writeUsers(uint16_t version, int32_t active, const std::vector<TNUzivatel>& accounts) {
        // Opening an output stream does not create folders, so they have to exist first.
        std::filesystem::create_directories(objects->locations.usersFolder());
        const auto bytes = usersFileBytes(version, active, accounts, -1);
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when the function returns.
        std::ofstream(objects->locations.usersFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A catalogue file with records of those names, protected when a password is given.
    void writeCatalogue(const std::filesystem::path& file, const std::vector<const char*>& names,
                        const char* password = "") {
        std::filesystem::create_directories(file.parent_path());
        CatalogueDocument doc(clock, objects->common.characterOrder());
        doc.makeNew();
        for (const char* name : names) doc.list.record(doc.list.addRecord(2)).Nazev = cz(name);
        // An empty string leaves the catalogue open to all. The first character is read without a
        // null check, so the pointer must be valid.
        if (*password) {
            // The flag and the verifier are set together, and before saving, so that both are in
            // the file.
            doc.list.passwordProtected = true;
            doc.list.passwordVerifier = objects->verifier.make(password);
        }
        // A throwaway setup serves the saving, so preparing a file does not go through the
        // settings of the program under test.
        TNSetup scratch;
        CatalogueFileServices services(scratch, platform, objects->verifier, clock);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(catalogue_file::save(doc, fromPath(file).value(), true, false, services));
    }

    // Prepares the account's settings file as if the user had ticked remembering earlier: the flag
    // and the secret both have to be there when the window starts.
    void rememberCataloguePassword(const char* login, const char* password) {
        TNSetup setup(&objects->protector);
        setup.setInt("PamatovatHesloDB", 1, setupType::Flag);
        // setSecret signals failure by a negative number, so it is checked before the file is
        // written.
        ASSERT_GE(setup.setSecret("ZapamatovaneHesloDB", password, setupType::ShortText), 0);
        std::filesystem::create_directories(accountFolder(login));
        ASSERT_TRUE(setup.save(accountFolder(login) / TNSetup::fileName()));
    }

    void startWindow() {
        // The callback uses window itself, so makeWindow must have set it before calling back.
        makeWindow([this](DialogHost& h) {
            registerUserPages(h.pages());
            registerCataloguePages(h.pages());
            registerBackupPages(h.pages());
            connectBackupCommands(*window, *objects);
        });
        window->show();
    }

    // The steps run on the next dialog once it shows (a timer may open it a little later), as the
    // window in front, where focus moves.
    void whenDialogShows(std::function<void(TfrmUnidlg&)> steps) {
        ::whenDialogShows(timerOwner, [this, steps = std::move(steps)](TfrmUnidlg& dialog) {
            // Counted before the steps run, so the count says that a dialog has come up, not that
            // it is finished.
            ++dialogsShown;
            dialog.activateWindow();
            steps(dialog);
        });
    }
    // Lets the window's timers run until the condition holds.
    static bool settle(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

    // Titles are held in the cp1250 code page and turned into UTF-8 here, so they can be compared
    // with the literals in the tests.
    std::vector<std::string> recordNames() {
        std::vector<std::string> names;
        for (int32_t i = 0; i < objects->document.list.count(); ++i)
            names.push_back(cp1250::toUtf8(objects->document.list.record(i).Nazev));
        return names;
    }
    std::string lastMessage() const { return platform.messages.empty() ? "" : platform.messages.back().text; }

    // No file below the fixture's folder (data and config alike) holds the text.
    void expectNowhereInTheClear(const std::string& secret) {
        // Callers close the window first, so that whatever is written on closing is searched as
        // well.
        for (const auto& [path, bytes] : filesBelow(folder.path()))
            EXPECT_EQ(bytes.find(secret), std::string::npos) << path;
    }

    int dialogsShown = 0;
};

// With autoLogin off the gate cannot wave the account through, and the password decides whether a
// login page is shown.
TNUzivatel gatedAccount(const char* login, const char* password) {
    TNUzivatel a = account(login, password);
    a.autoLogin = false;
    return a;
}

TEST_F(AccountWindow, AnAccountWithoutAPasswordPassesTheGate) {
    writeUsers(TNUzivatele::kVersion, 0, {gatedAccount("eva", "")});
    // autoLogin is off here as well, so it is the empty password that lets the account through.
    EXPECT_TRUE(passStartupLogin(*objects));
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(AccountWindow, AGatedStartEndedOnTheLoginPageWritesNothing) {
    // A file of the older version makes the test sharper: rewriting it in the newer layout, even
    // with the same accounts, would show up as a difference.
    writeUsers(TNUzivatele::kPlainPasswordVersion, 0, {gatedAccount("eva", kPassword)});
    writeCatalogue(catalogueOf("eva"), {"Evin film"});
    // The snapshot is taken after the set-up and before the gate, so any file added, removed or
    // altered by the gate makes the maps differ.
    const auto before = filesBelow(folder.path());
    whenDialogShows([](TfrmUnidlg& dialog) {
        EXPECT_EQ(dialog.btnZavrit()->text(), QString::fromUtf8("Ukončit program"));
        QTest::mouseClick(dialog.btnZavrit(), Qt::LeftButton);
    });
    EXPECT_FALSE(passStartupLogin(*objects));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(filesBelow(folder.path()), before);
}

TEST_F(AccountWindow, AVersionOneUsersFileLogsInAndIsWrittenBackAsVersionTwo) {
    writeUsers(TNUzivatele::kPlainPasswordVersion, 0, {gatedAccount("eva", kPassword)});
    writeCatalogue(catalogueOf("eva"), {"Evin film"});
    whenDialogShows([](TfrmUnidlg& dialog) {
        retype(lineEdit(dialog, "edit17Heslo"), kPassword);
        save(dialog);
    });
    // The gate comes before the window: the login must have succeeded before the account's
    // catalogue is loaded.
    ASSERT_TRUE(passStartupLogin(*objects));
    startWindow();
    EXPECT_EQ(recordNames(), std::vector<std::string>{"Evin film"});

    const std::string stored = fileBytes(objects->locations.usersFile());
    // The reader works on a view of the string's bytes, so stored must live as long as the reading
    // goes on.
    MemoryInput in(std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    FieldReader r(in);
    // The header is read directly, because loading accepts both versions and so could not tell
    // which one was written.
    EXPECT_EQ(readHeader(r, TNUzivatele::kMagic), TNUzivatele::kVersion);
    TNUzivatele reread(objects->verifier, objects->protector);
    ASSERT_TRUE(reread.load(objects->locations.usersFile()));
    // The file began with the plain password in this field; after the login it must hold a
    // verifier that still matches the same password.
    EXPECT_TRUE(objects->verifier.isVerifier(reread.at(0).password));
    EXPECT_TRUE(reread.checkPassword(0, kPassword));
    // Closing comes before the search, so the files written at the end are covered too.
    window->close();
    expectNowhereInTheClear(kPassword);
}

TEST_F(AccountWindow, LoggingOutSavesTheAccountAndLoggingInLoadsTheOther) {
    writeUsers(TNUzivatele::kVersion, 0, {account("adam"), account("eva")});
    writeCatalogue(catalogueOf("adam"), {"Adamův film"});
    writeCatalogue(catalogueOf("eva"), {"Evin film"});
    startWindow();
    ASSERT_EQ(recordNames(), std::vector<std::string>{"Adamův film"});
    // Eva gets a password on the way, through the account settings.
    ASSERT_TRUE(objects->users.setPassword(1, kPassword));
    {
        TNMediaList& list = objects->document.list;
        list.record(list.addRecord(1)).Nazev = cz("Nové album");
        // Without marking the change there would be nothing to ask adam about, and the prepared
        // yes would go unused.
        list.markChanged(true, true);
    }

    whenDialogShows([](TfrmUnidlg& dialog) {
        choose(child<QComboBox>(dialog, "combo17Uzivatel"), 1);
        retype(lineEdit(dialog, "edit17Heslo"), kPassword);
        save(dialog);
    });
    // Adam is asked about his changes, and says yes.
    platform.answers = {Platform::kYes};
    // The action runs the question, the login page and the loading before it returns, so the steps
    // and the answer had to be in place, and the results can be checked directly.
    window->actions().prihlasit->trigger();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages[0].caption, "Uložení databáze");
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(objects->users.activeLogin(), "eva");
    EXPECT_EQ(recordNames(), std::vector<std::string>{"Evin film"});
    // The settings in use must now be eva's, pointing to her catalogue; a path left over from adam
    // would send her changes to his file.
    EXPECT_EQ(cp1250::toUtf8(objects->setup.getText("SouborMediaList")), catalogueOf("eva").string());

    // Adam's work went to his own files before the switch.
    CatalogueDocument adams(clock, objects->common.characterOrder());
    TNSetup scratch;
    CatalogueFileServices services(scratch, platform, objects->verifier, clock);
    ASSERT_EQ(catalogue_file::open(adams, fromPath(catalogueOf("adam")).value(), true, services),
              catalogue_file::OpenResult::Loaded);
    // One record from the start plus the album added above; 1 would mean the change was lost in
    // the switch.
    EXPECT_EQ(adams.list.count(), 2);
    EXPECT_TRUE(std::filesystem::exists(accountFolder("adam") / TNSetup::fileName()));
}

TEST_F(AccountWindow, AProtectedCatalogueAsksForItsPassword) {
    writeUsers(TNUzivatele::kVersion, 0, {account("adam")});
    writeCatalogue(catalogueOf("adam"), {"Tajný film", "Druhý film"}, kCataloguePassword);
    whenDialogShows([this](TfrmUnidlg& dialog) {
        // While the prompt is open no record may be in the document yet.
        EXPECT_EQ(objects->document.list.count(), 0);
        retype(lineEdit(dialog, "edit22Heslo"), "spatne");
        save(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(lastMessage(), "Zadali jste nesprávné heslo!");
        retype(lineEdit(dialog, "edit22Heslo"), kCataloguePassword);
        save(dialog);
    });
    startWindow();
    // The prompt may be opened by a timer after the window shows, so the test waits for the two
    // records.
    ASSERT_TRUE(settle([this] { return objects->document.list.count() == 2; }));
    EXPECT_EQ(dialogsShown, 1);
    // Loading after a password must not count as a change, or closing would ask about saving.
    EXPECT_FALSE(objects->document.list.modified);
    EXPECT_EQ(objects->document.list.fileName, fromPath(catalogueOf("adam")).value());
    window->close();
    expectNowhereInTheClear(kCataloguePassword);
}

TEST_F(AccountWindow, ARememberedPasswordOpensWithoutAsking) {
    writeUsers(TNUzivatele::kVersion, 0, {account("adam")});
    writeCatalogue(catalogueOf("adam"), {"Tajný film"}, kCataloguePassword);
    rememberCataloguePassword("adam", kCataloguePassword);
    startWindow();
    // Waits a fixed time, since no event can be awaited when nothing is supposed to happen; a
    // prompt opened by a late timer gets its chance to appear.
    QTest::qWait(100);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(recordNames(), std::vector<std::string>{"Tajný film"});
    window->close();
    expectNowhereInTheClear(kCataloguePassword);
}

TEST_F(AccountWindow, GivingUpThePasswordLeavesAnEmptyUnmodifiedCatalogueAndTheFileAlone) {
    writeUsers(TNUzivatele::kVersion, 0, {account("adam")});
    writeCatalogue(catalogueOf("adam"), {"Tajný film"}, kCataloguePassword);
    // Read before the window starts, for comparison with the file after everything has closed.
    const std::string protectedBytes = fileBytes(catalogueOf("adam"));
    // Used up in order, one for each click on the closing button: the no keeps the page open, the
    // yes gives up.
    platform.answers = {Platform::kNo, Platform::kYes};
    whenDialogShows([](TfrmUnidlg& dialog) {
        QTest::mouseClick(dialog.btnZavrit(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());  // No: the page stays
        QTest::mouseClick(dialog.btnZavrit(), Qt::LeftButton);
    });
    startWindow();
    // Both parts are needed: passwordWanted may be unset before the prompt appears, and the count
    // goes up while it is still open.
    ASSERT_TRUE(settle([this] { return dialogsShown == 1 && !objects->document.passwordWanted; }));
    EXPECT_EQ(platform.messages.front().caption, "Heslo nezadáno");
    EXPECT_EQ(objects->document.list.count(), 0);
    EXPECT_FALSE(objects->document.list.modified);
    // The empty list must not keep the name of the protected file, which would tie it to records
    // it does not hold.
    EXPECT_TRUE(objects->document.list.fileName.empty());
    window->close();
    EXPECT_EQ(fileBytes(catalogueOf("adam")), protectedBytes);
}

TEST_F(AccountWindow, ARestoredProtectedCopyAsksForItsOwnPasswordAndLoadsTheCopy) {
    writeUsers(TNUzivatele::kVersion, 0, {account("adam")});
    writeCatalogue(catalogueOf("adam"), {"Adamův film"});
    const auto copy = folder / "zalohy" / "kopie.dtb";
    // The copy has a password of its own and a different title, so the records show which of the
    // two files was loaded.
    writeCatalogue(copy, {"Film ze zálohy"}, "kopie12");
    startWindow();
    ASSERT_EQ(recordNames(), std::vector<std::string>{"Adamův film"});
    // The file choice is prepared before the action is triggered, as the action asks for it while
    // it runs.
    platform.chosenFiles.push_back({fromPath(copy).value()});
    // Marked as saved so that no question about unsaved changes comes before the restoring.
    objects->document.list.markSaved();
    whenDialogShows([](TfrmUnidlg& dialog) {
        retype(lineEdit(dialog, "edit22Heslo"), kCataloguePassword);  // the current file's would not do
        save(dialog);
        EXPECT_TRUE(dialog.isVisible());
        retype(lineEdit(dialog, "edit22Heslo"), "kopie12");
        save(dialog);
    });
    window->actions().obnovitDatabazi->trigger();
    // As the count rises before the steps end, the wait also requires that no password is wanted
    // any more.
    ASSERT_TRUE(settle([this] { return dialogsShown == 1 && !objects->document.passwordWanted; }));
    EXPECT_EQ(recordNames(), std::vector<std::string>{"Film ze zálohy"});
    // Restored as an unnamed, modified catalogue; the current file is untouched.
    EXPECT_TRUE(objects->document.list.fileName.empty());
    EXPECT_TRUE(objects->document.list.modified);
}

}  // namespace

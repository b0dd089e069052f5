/*
 * Drives the account pages (new account, login, account settings) as a user would and checks the
 * message shown, the account list in memory and, in several tests, the users file read back into a
 * second list. Most steps run in a callback while the page is open, and the checks after it see
 * the state once the page has closed. Refused input comes before accepted input in several tests,
 * so one account serves for both and the refusals are shown to change nothing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include "users/LoginRules.h"
#include "users/ui/AccountSettingsPage.h"
#include "users_ui/AccountPagesFixture.h"

namespace {

using AccountPages = AccountPagesFixture;

// One row of the table: what is typed into the three boxes, and what must come of it. created
// stands both for the page's result and for whether the account count goes up by one.
struct NewAccountCase {
    std::string login, password, again;
    bool created;
    std::string message;  // the start of the message shown
};

// The rows share one account list and run in order, so an account made by one row is still there
// for the next. Two rows that are meant to succeed therefore need different logins.
TEST_F(AccountPages, NewAccountFollowsTheNameAndPasswordRules) {
    // These two sit exactly on the limits: the rows using them as they are must pass, and the rows
    // with one more character must fail.
    const std::string longest(kMaxLoginNameLength, 'a');
    const std::string longestPassword(kMaxPasswordLength, 'x');
    const std::vector<NewAccountCase> cases = {
        {"petr2", "", "", true, "Nový lokální uživatelský účet petr2 byl úspěšně vytvořen.\nNyní se můžete přihlásit."},
        {"Petr", "", "", false,
         "Uživatelské jméno Petr již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na velikosti písmen "
         "nezáleží!"},
        {"ab", "", "", false, "Uživatelské jméno je příliš krátké!"},
        {longest, "", "", true, "Nový lokální uživatelský účet"},
        {longest + "b", "", "", false, "Uživatelské jméno je příliš dlouhé!"},
        {"jan novak", "", "", false, "Uživatelské jméno obsahuje nepovolené znaky!"},
        {"heslo35", longestPassword, longestPassword, true, "Nový lokální uživatelský účet"},
        {"heslo36", longestPassword + "x", longestPassword + "x", false,
         "Heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků."},
        {"ruzna", "abc", "abd", false, "Heslo a Heslo (znovu) nejsou stejná!"},
        // A password typed once is taken without the pair check, but only when the rules allow it.
        {"jednou", "abc", "", true, "Nový lokální uživatelský účet"},
        {"kratke", "ab", "", false, "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky."},
        {"jenznovu", "", "abc", false, "Heslo je příliš krátké!"},
        {"hacky", "čárka", "", false, "Heslo obsahuje nepovolené znaky!"},
    };
    // Exists so that the row typing "Petr" collides with it, differing only in the case of one
    // letter.
    addAccount("petr");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login + " / " + c.password + " / " + c.again);
        // Without this, a row that showed no message would be judged by the message of the row
        // before.
        platform.messages.clear();
        const int32_t before = users().count();
        const bool saved = openWith("NovyUzivatel", 0, -1, [&](TfrmUnidlg& dialog) {
            retype(lineEdit(dialog, "edit18Jmeno"), QString::fromStdString(c.login));
            retype(lineEdit(dialog, "edit18Heslo"), QString::fromStdString(c.password));
            retype(lineEdit(dialog, "edit18Heslo2"), QString::fromStdString(c.again));
            retype(lineEdit(dialog, "edit18Prezdivka"), QString::fromUtf8("Účet"));
            save(dialog);
            // A refusal must leave the page open with the input still at hand, so this is checked
            // inside the steps, right after the click.
            if (!c.created) {
                EXPECT_TRUE(dialog.isVisible());
            }
        });
        EXPECT_EQ(saved, c.created);
        // rfind with position 0 can match only at the very start, so this is a prefix test: 0 when
        // the message begins with the expected text, npos otherwise. The rows can thus leave out
        // the rest of a long message.
        EXPECT_EQ(lastMessage().rfind(c.message, 0), 0u) << lastMessage();
        EXPECT_EQ(users().count(), before + (c.created ? 1 : 0));
        // A refused row has no account of its own to look at; for "Petr" the lookup would find the
        // older "petr" instead.
        if (!c.created) continue;
        const int32_t made = users().find(c.login);
        // Fatal on purpose of the index: the lines below use it to reach into the list.
        ASSERT_GE(made, 0);
        // For the row with "abc" typed once, this shows that the single entry became the password.
        EXPECT_TRUE(users().checkPassword(made, c.password));
        EXPECT_EQ(users().at(made).displayName, cz("Účet"));
        EXPECT_FALSE(users().at(made).rememberPassword);
        EXPECT_TRUE(users().at(made).autoLogin);
    }
    // Both spellings must lead to the same index, as the lookup ignores case.
    EXPECT_EQ(users().find("petr"), users().find("PETR"));

    // Each new account is in the users file at once.
    TNUzivatele reread(objects->verifier, objects->protector);
    // A second list filled only from the disk; comparing with the list in memory alone would not
    // show that the page saved.
    ASSERT_TRUE(reread.load(locations().usersFile()));
    EXPECT_EQ(reread.count(), users().count());
}

// Three visits to the login page build on each other: the first clears both ticks, the second
// turns remembering on, and the third looks at what the page fills in because of it.
TEST_F(AccountPages, LoginChecksThePasswordAndStoresTheTicks) {
    const int32_t eva = addAccount("eva", "tajne1");
    // With adam active and the login made for eva, the later check of active() shows that logging
    // in moved it.
    users().setActive(addAccount("adam"));

    // Wrong first: the page stays, the focus on the password.
    const bool loggedIn = openWith("Login", 0, 0, [&](TfrmUnidlg& dialog) {
        auto* combo = child<QComboBox>(dialog, "combo17Uzivatel");
        EXPECT_EQ(combo->currentText(), "adam");
        // The account's index is used as the row of the combo box, so the box must list the
        // accounts in the order of the list.
        choose(combo, eva);
        retype(lineEdit(dialog, "edit17Heslo"), "spatne");
        save(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(lastMessage(), "Zadali jste špatné heslo!");
        EXPECT_EQ(focused(), lineEdit(dialog, "edit17Heslo"));
        // The second try happens in the same dialog, which shows that a wrong password leaves the
        // page usable.
        retype(lineEdit(dialog, "edit17Heslo"), "tajne1");
        child<QCheckBox>(dialog, "check17Pamatovat")->setChecked(false);
        // addAccount turns autoLogin on by default, so the false checked below comes from this
        // untick.
        child<QCheckBox>(dialog, "check17Automaticky")->setChecked(false);
        save(dialog);
    });
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(users().active(), eva);
    EXPECT_FALSE(users().at(eva).rememberPassword);
    EXPECT_FALSE(users().at(eva).autoLogin);

    // Choosing the account again leaves the password box empty; remembering fills it next time.
    openWith("Login", 0, 0, [&](TfrmUnidlg& dialog) {
        EXPECT_EQ(lineEdit(dialog, "edit17Heslo")->text(), "");
        retype(lineEdit(dialog, "edit17Heslo"), "tajne1");
        child<QCheckBox>(dialog, "check17Pamatovat")->setChecked(true);
        save(dialog);
    });
    EXPECT_TRUE(users().at(eva).rememberPassword);
    openWith("Login", 0, 0, [&](TfrmUnidlg& dialog) {
        auto* combo = child<QComboBox>(dialog, "combo17Uzivatel");
        // Goes to another account and back, so that it is the change of selection that fills the
        // box. This counts on index 0 not being eva, whose password would otherwise appear at
        // once.
        choose(combo, 0);
        EXPECT_EQ(lineEdit(dialog, "edit17Heslo")->text(), "");
        choose(combo, eva);
        EXPECT_EQ(lineEdit(dialog, "edit17Heslo")->text(), "tajne1");
        EXPECT_TRUE(child<QCheckBox>(dialog, "check17Pamatovat")->isChecked());
    });

    // The users file keeps the choice and never the password itself.
    const std::string stored = fileBytes(locations().usersFile());
    EXPECT_EQ(stored.find("tajne1"), std::string::npos);
    TNUzivatele reread(objects->verifier, objects->protector);
    ASSERT_TRUE(reread.load(locations().usersFile()));
    EXPECT_EQ(reread.active(), eva);
    // The password comes back through the protector although its plain bytes were not found in the
    // file, so it is kept in a form that can be undone.
    EXPECT_EQ(reread.rememberedPassword(eva), "tajne1");
}

TEST_F(AccountPages, NewAccountFromTheLoginPageIsPreselected) {
    users().setActive(addAccount("adam"));
    openWith("Login", 0, 0, [&](TfrmUnidlg& login) {
        // Armed before the click, because the link opens a second dialog on top of the login page.
        // The line after the click already expects that dialog to be finished and its account to
        // be selected.
        whenDialogShows([](TfrmUnidlg& dialog) {
            retype(lineEdit(dialog, "edit18Jmeno"), "Zuzana");
            save(dialog);
        });
        clickLink(login, "label17Pridat");
        // Typed as "Zuzana" and found as "zuzana": the login is kept in lower case.
        EXPECT_EQ(child<QComboBox>(login, "combo17Uzivatel")->currentText(), "zuzana");
    });
    // A new account goes to the end of the list.
    EXPECT_EQ(users().find("zuzana"), users().count() - 1);
}

TEST_F(AccountPages, ChangingThePasswordAcceptsOnlyTheNewOne) {
    const int32_t eva = addAccount("eva", "stare1");
    // Each call opens the page afresh and clears the messages first, so the last message belongs
    // to that call. It answers whether the page saved.
    const auto change = [&](const char* original, const char* fresh, const char* again) {
        platform.messages.clear();
        return openWith("NastaveniUzivatele", 0, eva, [&](TfrmUnidlg& dialog) {
            retype(lineEdit(dialog, "edit19Puvodni"), original);
            retype(lineEdit(dialog, "edit19Nove"), fresh);
            retype(lineEdit(dialog, "edit19Nove2"), again);
            save(dialog);
        });
    };
    // Both new entries agree and obey the rules, which leaves the wrong old password as the only
    // cause for refusal. The next call turns this round, with the old one right and the new ones
    // differing in their last digit.
    EXPECT_FALSE(change("jine1", "nove12", "nove12"));
    EXPECT_EQ(lastMessage(), "Zadali jste špatné Původní heslo!");
    EXPECT_FALSE(change("stare1", "nove12", "nove13"));
    EXPECT_EQ(lastMessage().rfind("Nové heslo a Nové heslo (znovu) nejsou stejná!", 0), 0u);
    // Alone in the first box, a password still has to pass the rules.
    EXPECT_FALSE(change("stare1", "no", ""));
    EXPECT_EQ(lastMessage(), "Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.");
    // Three refusals in a row must have left the old password in force.
    EXPECT_TRUE(users().checkPassword(eva, "stare1"));

    EXPECT_TRUE(change("stare1", "nove12", "nove12"));
    EXPECT_EQ(lastMessage(), "Heslo bylo úspěšně změněno.");
    // Checking both passwords shows that the new one replaced the old one and was not merely
    // accepted beside it.
    EXPECT_FALSE(users().checkPassword(eva, "stare1"));
    EXPECT_TRUE(users().checkPassword(eva, "nove12"));

    // The new password is one the other tabs accept.
    EXPECT_TRUE(openWith("NastaveniUzivatele", 0, eva, [&](TfrmUnidlg& dialog) {
        // The tab must be chosen before saving, because the same button does different work on
        // each: here it changes the name, while on the tab used above it changed the password.
        child<QTabWidget>(dialog, "tabs19")->setCurrentIndex(2);
        retype(lineEdit(dialog, "edit19Prezdivka"), "Eva Nová");
        retype(lineEdit(dialog, "edit19HesloJmeno"), "nove12");
        save(dialog);
    }));
    EXPECT_EQ(users().at(eva).displayName, cz("Eva Nová"));
    EXPECT_EQ(lastMessage(), "Jméno bylo úspěšně změněno.");
}

// An empty password box does not let anyone change or delete an account that has a password.
TEST_F(AccountPages, AnEmptyPasswordBoxDoesNotPassForAProtectedAccount) {
    const int32_t eva = addAccount("eva", "tajne1");
    const int32_t accounts = users().count();
    // Each row is a tab and the box to fill there; the null pointer marks the deleting tab, where
    // no text is entered.
    const struct {
        int tab;
        const char* text;
    } tabs[] = {{1, "edit19Navod"}, {2, "edit19Prezdivka"}, {3, nullptr}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        platform.messages.clear();
        // A yes is kept ready, so if the page did ask for confirmation, nothing but the password
        // check would stand between the click and the change.
        platform.answers = {Platform::kYes};
        EXPECT_FALSE(openWith("NastaveniUzivatele", 0, eva, [&](TfrmUnidlg& dialog) {
            child<QTabWidget>(dialog, "tabs19")->setCurrentIndex(t.tab);
            if (t.text) retype(lineEdit(dialog, t.text), "zmeneno");
            save(dialog);
        }));
        EXPECT_EQ(lastMessage(), "Zadali jste špatné heslo!");
    }
    // Fatal, because with eva deleted the index used below would no longer be hers.
    ASSERT_EQ(users().count(), accounts);
    EXPECT_EQ(users().at(eva).displayName, "eva");
    EXPECT_EQ(users().at(eva).reminder, "");
}

TEST_F(AccountPages, DeletingAnAccountTakesItsFilesAndFolder) {
    // Another account is active, so the one being deleted is not the one in use.
    users().setActive(addAccount("adam"));
    const int32_t eva = addAccount("eva", "tajne1");
    const auto evaFolder = locations().accountFolder("eva").value();
    // The folder and files are made by hand, as adding the account to the list is not relied on to
    // create them.
    std::filesystem::create_directories(evaFolder);
    for (const char* name : {"lmdx1.setup.dat", "lmdx1.kontakty.dat", "lmdx1.archiv.dat", "lmdx1.sms_log.txt"})
        std::ofstream(evaFolder / name) << "x";
    // Runs the whole deletion with the right password and one prepared answer, so the two calls
    // below differ only in that answer.
    const auto remove = [&](int answer) {
        platform.messages.clear();
        platform.answers = {answer};
        // The page kind picks the tab it opens on; with this one it must come up on the tab with
        // index 3, without a switch by the user.
        return openWith("NastaveniUzivatele", AccountSettingsPage::kDeleteTab, eva, [&](TfrmUnidlg& dialog) {
            EXPECT_EQ(child<QTabWidget>(dialog, "tabs19")->currentIndex(), 3);
            retype(lineEdit(dialog, "edit19HesloVymazat"), "tajne1");
            save(dialog);
            if (answer == Platform::kNo) {
                EXPECT_TRUE(dialog.isVisible());
            }
        });
    };
    const int32_t accounts = users().count();
    // The refusal has to come first: after a yes there would be no account left to refuse for.
    EXPECT_FALSE(remove(Platform::kNo));
    // The first message is the question and the last one the result, so front() is read here and
    // back() after the deletion.
    EXPECT_EQ(platform.messages.front().text,
              "Opravdu si přejete vymazat lokální uživatelský účet \"eva\"?\nVeškeré nastavení a data ve složce tohoto "
              "uživatelského účtu budou ztracena!");
    EXPECT_EQ(users().count(), accounts);
    EXPECT_TRUE(std::filesystem::exists(evaFolder / "lmdx1.setup.dat"));

    EXPECT_TRUE(remove(Platform::kYes));
    EXPECT_EQ(lastMessage(), "Lokální uživatelský účet \"eva\" byl úspěšně vymazán.");
    EXPECT_EQ(users().find("eva"), -1);
    EXPECT_FALSE(std::filesystem::exists(evaFolder));
    // The deletion must have reached the users file too, not just the list in memory.
    TNUzivatele reread(objects->verifier, objects->protector);
    ASSERT_TRUE(reread.load(locations().usersFile()));
    EXPECT_EQ(reread.find("eva"), -1);
}

}  // namespace

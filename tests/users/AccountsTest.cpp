/*
 * Exercises the account list in memory, with fakes in place of password hashing and secret
 * protection, so no file is touched. Accounts are named by their index, which is also what adding
 * returns on success, and -1 stands for none. A password is kept in two separate forms: a verifier
 * that can only check typed text, and an optional protected copy that can be turned back into the
 * text. Tests make a fake fail to see that the list refuses the change and keeps no half-done
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "users/TNUzivatele.h"
#include "users/UsersTestSupport.h"

namespace {

class AccountsTest : public testing::Test {
protected:
    // Gives the index of the new account or one of the error codes of TNUzivatele. The login also
    // serves as the displayed name.
    int32_t addPlain(std::string_view login, const TNString& password = {}) {
        return users.add(login, TNString(login), password, {}, false, true);
    }

    // The list works with these same objects, so a failure switched on in the middle of a test
    // affects its next call. Both must be declared before users.
    FakePasswordVerifier verifier;
    FakeSecretProtector protector;
    TNUzivatele users{verifier, protector};
};

TEST_F(AccountsTest, DefaultAccountIsAdminWithoutPasswordAndActive) {
    users.ensureDefaultAccount();
    ASSERT_EQ(users.count(), 1);
    const TNUzivatel& admin = users.at(0);
    EXPECT_EQ(admin.login, TNString("admin"));
    EXPECT_EQ(admin.displayName, TNString("Admin"));
    EXPECT_TRUE(admin.password.empty());
    EXPECT_TRUE(admin.rememberPassword);
    EXPECT_TRUE(admin.autoLogin);
    EXPECT_EQ(users.active(), 0);
    EXPECT_EQ(users.activeLogin(), "admin");
    // An account without a password accepts the empty text and nothing else.
    EXPECT_TRUE(users.checkPassword(0, ""));

    users.ensureDefaultAccount();  // only when there is no account
    EXPECT_EQ(users.count(), 1);
}

TEST_F(AccountsTest, NamesAreStoredAndFoundInLowerCase) {
    ASSERT_EQ(addPlain("Petr.Novak_1"), 0);
    EXPECT_EQ(users.at(0).login, TNString("petr.novak_1"));
    EXPECT_EQ(users.find("PETR.NOVAK_1"), 0);
    EXPECT_EQ(users.find("petr.novak_1"), 0);
    // The whole name has to match; a beginning such as "petr" finds nothing.
    EXPECT_EQ(users.find("petr"), -1);
}

TEST_F(AccountsTest, TakenNameIsRefusedWhateverItsCase) {
    ASSERT_EQ(addPlain("petr"), 0);
    EXPECT_EQ(addPlain("Petr"), TNUzivatele::kNameTaken);
    EXPECT_EQ(users.count(), 1);
}

TEST_F(AccountsTest, NewAccountStoresOnlyAVerifier) {
    ASSERT_EQ(addPlain("petr", "tajne1"), 0);
    EXPECT_TRUE(verifier.isVerifier(users.at(0).password));
    // Adding an account never fills the remembered copy; that takes setRememberPassword.
    EXPECT_TRUE(users.at(0).rememberedPassword.empty());
}

TEST_F(AccountsTest, AccountCannotBeAddedWithoutAVerifier) {
    // A verifier that cannot do its work must stop the account from being added, or it would be
    // stored with a password nobody could check.
    BrokenPasswordVerifier broken;
    TNUzivatele list(broken, protector);
    EXPECT_EQ(list.add("petr", "Petr", "tajne1", {}, false, true), TNUzivatele::kAddFailed);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.add("eva", "Eva", {}, {}, false, true), 0);  // no password needs none
}

TEST_F(AccountsTest, ListStopsAtItsCapacity) {
    // Each new account goes to the end, so the index returned equals the number added before it.
    // The name tried afterwards is new, so the refusal can come only from the full list.
    for (int32_t i = 0; i < TNUzivatele::kMaxAccounts; ++i) ASSERT_EQ(addPlain("u" + std::to_string(i)), i);
    EXPECT_EQ(addPlain("onemore"), TNUzivatele::kAddFailed);
}

struct PasswordCase {
    const char* name;
    const char* password;
    const char* typed;
    bool accepted;
};

// The fixture already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CheckPasswordTest : public AccountsTest, public testing::WithParamInterface<PasswordCase> {};

TEST_P(CheckPasswordTest, AcceptsOnlyTheRightText) {
    const auto& c = GetParam();
    ASSERT_EQ(addPlain("petr", c.password), 0);
    EXPECT_EQ(users.checkPassword(0, c.typed), c.accepted);
}

// The cases fix an exact comparison: case counts, "abc" does not open "abcd", and empty text opens
// only an account without a password.
INSTANTIATE_TEST_SUITE_P(Cases, CheckPasswordTest,
                         testing::Values(PasswordCase{"NoPasswordEmptyText", "", "", true},
                                         PasswordCase{"NoPasswordAnyText", "", "abc", false},
                                         PasswordCase{"RightPassword", "abc", "abc", true},
                                         PasswordCase{"OtherCase", "abc", "ABC", false},
                                         PasswordCase{"EmptyText", "abc", "", false},
                                         PasswordCase{"Prefix", "abcd", "abc", false}),
                         CaseName());

TEST_F(AccountsTest, CheckPasswordOfNoAccountFails) {
    // The list is empty, so even index 0 is invalid. The empty text must not pass as the right
    // password of an account that does not exist.
    EXPECT_FALSE(users.checkPassword(0, ""));
    EXPECT_FALSE(users.checkPassword(-1, ""));
}

TEST_F(AccountsTest, ChangedPasswordReplacesTheOldOneAndTheRememberedOne) {
    ASSERT_EQ(addPlain("petr", "stare1"), 0);
    // The old password is remembered first, so that setPassword has a copy to replace. Left alone,
    // that copy would go on offering a password that no longer works.
    ASSERT_TRUE(users.setRememberPassword(0, true, "stare1"));
    ASSERT_TRUE(users.setPassword(0, "nove22"));
    EXPECT_TRUE(users.checkPassword(0, "nove22"));
    EXPECT_FALSE(users.checkPassword(0, "stare1"));
    EXPECT_EQ(users.rememberedPassword(0), TNString("nove22"));

    // Removing the password clears the remembered copy too.
    ASSERT_TRUE(users.setPassword(0, {}));
    EXPECT_TRUE(users.checkPassword(0, ""));
    EXPECT_TRUE(users.rememberedPassword(0).empty());
}

TEST_F(AccountsTest, RememberedPasswordFollowsTheTick) {
    ASSERT_EQ(addPlain("petr", "tajne1"), 0);
    ASSERT_TRUE(users.setRememberPassword(0, true, "tajne1"));
    // The field holds the protected form, while rememberedPassword(0) turns it back into the text.
    EXPECT_TRUE(protector.isProtected(users.at(0).rememberedPassword));
    EXPECT_EQ(users.rememberedPassword(0), TNString("tajne1"));

    // Taking the tick away erases the stored copy even though the password is passed in again.
    ASSERT_TRUE(users.setRememberPassword(0, false, "tajne1"));
    users.setAutoLogin(0, false);
    EXPECT_FALSE(users.at(0).rememberPassword);
    EXPECT_FALSE(users.at(0).autoLogin);
    EXPECT_TRUE(users.at(0).rememberedPassword.empty());
    EXPECT_TRUE(users.rememberedPassword(0).empty());
}

TEST_F(AccountsTest, PasswordThatCannotBeProtectedIsNotRemembered) {
    ASSERT_EQ(addPlain("petr", "tajne1"), 0);
    // When protecting fails the tick stays off, so an account never claims to remember a password
    // it does not hold.
    protector.failProtect = true;
    EXPECT_FALSE(users.setRememberPassword(0, true, "tajne1"));
    EXPECT_FALSE(users.at(0).rememberPassword);
    EXPECT_TRUE(users.at(0).rememberedPassword.empty());
}

TEST_F(AccountsTest, RememberedPasswordOfAnotherUserGivesNothing) {
    ASSERT_EQ(addPlain("petr", "tajne1"), 0);
    ASSERT_TRUE(users.setRememberPassword(0, true, "tajne1"));
    // Switched on only after the value was stored, as if the data had moved to someone who cannot
    // open it. The caller gets an empty text, not an error.
    protector.failUnprotect = true;
    EXPECT_TRUE(users.rememberedPassword(0).empty());
}

// Both active and removed are indexes before the removal, activeAfter is the index after it, and
// -1 means no active account.
struct RemoveCase {
    const char* name;
    int32_t active;
    int32_t removed;
    int32_t activeAfter;
};

class RemoveAccountTest : public AccountsTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveAccountTest, ActiveIndexKeepsNamingItsAccount) {
    const auto& c = GetParam();
    for (const char* name : {"anna", "bara", "cyril"}) addPlain(name);
    ASSERT_TRUE(users.setActive(c.active));
    // Copied into a string of its own, because the removal changes the list the name is read from.
    const std::string activeName(users.activeLogin());
    ASSERT_TRUE(users.remove(c.removed));
    EXPECT_EQ(users.count(), 2);
    EXPECT_EQ(users.active(), c.activeAfter);
    // With nobody active there is no name to compare.
    if (c.activeAfter >= 0) {
        EXPECT_EQ(users.activeLogin(), activeName);
    }
}

// In BeforeActive cyril is active at 2; removing anna at 0 moves him to 1, and the index must
// follow. In ActiveItself no neighbour takes over, so nobody is signed in by accident.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveAccountTest,
                         testing::Values(RemoveCase{"BeforeActive", 2, 0, 1}, RemoveCase{"AfterActive", 0, 2, 0},
                                         RemoveCase{"ActiveItself", 1, 1, -1}, RemoveCase{"NoneActive", -1, 0, -1}),
                         CaseName());

TEST_F(AccountsTest, InvalidIndexesAreRefused) {
    addPlain("petr");
    EXPECT_FALSE(users.remove(1));
    EXPECT_FALSE(users.remove(-1));
    EXPECT_FALSE(users.setActive(1));
    // -2 is used because -1 is a valid argument that means no active account.
    EXPECT_FALSE(users.setActive(-2));
    EXPECT_FALSE(users.setPassword(3, "abc"));
    EXPECT_EQ(users.count(), 1);
}

}  // namespace

/*
 * Runs the login name and password rules through one parameterised test, which compares the
 * refusal message and the box it points to. Each case carries a closure made by name(),
 * password(), pair() or newPair(), so the four suites share a single test body. The expected texts
 * are UTF-8, and the Windows-1250 messages from the rules are converted before they are compared.
 * Changing the wording, a length limit or the order of the checks in the rules therefore means
 * changing the cases here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Cp1250.h"
#include "support/CaseName.h"
#include "users/LoginRules.h"

namespace {

// One row of a suite. The check is stored as a callable, so the rule runs inside the test body and
// not while the table is being built.
struct RuleCase {
    std::string name;
    std::function<std::optional<InputRefusal>()> check;
    const char* message;  // nullptr: accepted
    // Only the cases where the two entries differ expect Second; the others rely on this default.
    RefusedBox box = RefusedBox::First;
};

class LoginRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LoginRulesTest, GivesTheMessageAndTheBox) {
    const auto& c = GetParam();
    const auto refused = c.check();
    if (!c.message) {
        // The streamed text is evaluated only when the expectation fails, which is exactly when
        // `refused` holds a value, so the dereference is valid.
        EXPECT_FALSE(refused.has_value()) << cp1250::toUtf8(refused->message);
        return;
    }
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(cp1250::toUtf8(refused->message), c.message);
    EXPECT_EQ(refused->box, c.box);
}

constexpr const char* kNameShort =
    "Uživatelské jméno je příliš krátké!\nMinimální délka Uživatelského jména jsou 3 znaky.";
constexpr const char* kNameLong =
    "Uživatelské jméno je příliš dlouhé!\nMaximální délka Uživatelského jména je 128 znaků.";
constexpr const char* kNameCharacters =
    "Uživatelské jméno obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek, čísla, "
    "podtržítko, pomlčka a tečka.";
// The pair checks say "hesla" with a small letter where these two texts say "Hesla", so their
// suites spell out their own length messages. Only kPasswordCharacters is shared with the
// PasswordPair suite.
constexpr const char* kPasswordShort = "Heslo je příliš krátké!\nMinimální délka Hesla jsou 3 znaky.";
constexpr const char* kPasswordLong = "Heslo je příliš dlouhé!\nMaximální délka Hesla je 35 znaků.";
constexpr const char* kPasswordCharacters =
    "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.";

// The closures capture by value because the parameters are gone by the time the test calls them.
auto name(std::string text) {
    return [text] { return checkLoginName(text); };
}
auto password(std::string text) {
    return [text] { return checkPassword(text); };
}
auto pair(std::string first, std::string second) {
    return [first, second] { return checkPasswordPair(first, second); };
}
auto newPair(std::string first, std::string second) {
    return [first, second] { return checkNewPasswordPair(first, second); };
}

// Lengths are probed on both sides of each limit: 2 and 3, 128 and 129. "a!" breaks two rules at
// once, being two characters long and holding a forbidden mark, and must report the length. The
// accented name goes through cz(), so the rule sees Windows-1250 bytes.
INSTANTIATE_TEST_SUITE_P(
    LoginName, LoginRulesTest,
    testing::Values(RuleCase{"ThreeCharacters", name("abc"), nullptr},
                    RuleCase{"TwoCharacters", name("ab"), kNameShort}, RuleCase{"Empty", name(""), kNameShort},
                    RuleCase{"Exactly128", name(std::string(128, 'a')), nullptr},
                    RuleCase{"Over128", name(std::string(129, 'a')), kNameLong},
                    RuleCase{"AllAllowedMarks", name("Petr.Novak_1-2"), nullptr},
                    RuleCase{"Space", name("petr novak"), kNameCharacters},
                    RuleCase{"AccentedLetter", name(std::string(cz("čert").view())), kNameCharacters},
                    RuleCase{"Slash", name("../etc"), kNameCharacters},
                    RuleCase{"LengthIsCheckedFirst", name("a!"), kNameShort}),
    CaseName());

// The limits are 3 and 35 characters. Underscore and dot, both accepted in a login name, are
// refused in a password.
INSTANTIATE_TEST_SUITE_P(Password, LoginRulesTest,
                         testing::Values(RuleCase{"ThreeCharacters", password("Ab1"), nullptr},
                                         RuleCase{"TwoCharacters", password("ab"), kPasswordShort},
                                         RuleCase{"Exactly35", password(std::string(35, 'x')), nullptr},
                                         RuleCase{"Exactly36", password(std::string(36, 'x')), kPasswordLong},
                                         RuleCase{"Underscore", password("abc_1"), kPasswordCharacters},
                                         RuleCase{"Dot", password("abc.1"), kPasswordCharacters}),
                         CaseName());

// "ab" with "abc" is both too short and unequal; the expected answer is the length message on the
// first box, so the first entry's own rules come before the comparison. Only two entries that pass
// those rules and still differ, such as heslo1 and heslo2, point to the second box.
INSTANTIATE_TEST_SUITE_P(
    PasswordPair, LoginRulesTest,
    testing::Values(RuleCase{"Equal", pair("heslo1", "heslo1"), nullptr},
                    RuleCase{"TooShort", pair("ab", "ab"),
                             "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky."},
                    RuleCase{"TooLong", pair(std::string(36, 'x'), std::string(36, 'x')),
                             "Heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků."},
                    RuleCase{"ForeignCharacter", pair("hes lo", "hes lo"), kPasswordCharacters},
                    RuleCase{"Different", pair("heslo1", "heslo2"),
                             "Heslo a Heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Heslo (znovu)\" "
                             "musí být shodný!",
                             RefusedBox::Second},
                    RuleCase{"FirstBoxBeforeEquality", pair("ab", "abc"),
                             "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky."}),
    CaseName());

// Same order of rules as the pair above, with messages that speak of the new password. "nové12" is
// handed over as UTF-8, where é takes two bytes; that makes 7 bytes, well inside 3 to 35, so the
// character rule is the one that answers.
INSTANTIATE_TEST_SUITE_P(
    NewPasswordPair, LoginRulesTest,
    testing::Values(RuleCase{"Equal", newPair("nove12", "nove12"), nullptr},
                    RuleCase{"TooShort", newPair("ab", "ab"),
                             "Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky."},
                    RuleCase{"TooLong", newPair(std::string(40, 'x'), std::string(40, 'x')),
                             "Nové heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků."},
                    RuleCase{"ForeignCharacter", newPair("nové12", "nové12"),
                             "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek "
                             "a čísla."},
                    RuleCase{"Different", newPair("nove12", "nove13"),
                             "Nové heslo a Nové heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Nové heslo "
                             "(znovu)\" musí být shodný!",
                             RefusedBox::Second}),
    CaseName());

}  // namespace

/*
 * Decides whether a log-in name or password may be used and picks the Czech message for the first
 * rule it breaks. The public checks differ only in the limits, the allowed characters and the
 * message set they hand on. Single texts go straight to checkText; pairs go through checkPair,
 * which calls checkText before it compares the two entries. Nothing is stored between calls.
 */
#include "users/LoginRules.h"

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace {

// The messages of one set of rules; the password sets differ only in wording.
struct RuleTexts {
    const char* tooShort;
    const char* tooLong;
    const char* foreignCharacter;
    const char* notEqual;  // pairs only
};

// A single text is never compared with another, so this set has no notEqual message. Only
// checkPair reads that field, and a set handed to it must fill it in.
constexpr RuleTexts kLoginNameTexts{
    "Uživatelské jméno je příliš krátké!\nMinimální délka Uživatelského jména jsou 3 znaky.",
    "Uživatelské jméno je příliš dlouhé!\nMaximální délka Uživatelského jména je 128 znaků.",
    "Uživatelské jméno obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek, čísla, "
    "podtržítko, pomlčka a tečka.",
    nullptr,
};

constexpr RuleTexts kPasswordTexts{
    "Heslo je příliš krátké!\nMinimální délka Hesla jsou 3 znaky.",
    "Heslo je příliš dlouhé!\nMaximální délka Hesla je 35 znaků.",
    "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    nullptr,
};

constexpr RuleTexts kPasswordPairTexts{
    "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.",
    "Heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.",
    "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    "Heslo a Heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Heslo (znovu)\" musí být shodný!",
};

constexpr RuleTexts kNewPasswordPairTexts{
    "Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.",
    "Nové heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.",
    "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    "Nové heslo a Nové heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Nové heslo (znovu)\" musí "
    "být shodný!",
};

// The box defaults to the first one, so only the comparison of a pair has to name another.
InputRefusal refusal(const char* utf8, RefusedBox box = RefusedBox::First) { return {cz(utf8), box}; }

std::optional<InputRefusal> checkText(std::string_view text, int minLength, int maxLength, std::string_view allowed,
                                      const RuleTexts& texts) {
    // Windows-1250 holds one character per byte.
    if (text.size() < static_cast<size_t>(minLength)) return refusal(texts.tooShort);
    // Both limits are inclusive: a password of 35 characters passes and one of 36 is refused.
    if (text.size() > static_cast<size_t>(maxLength)) return refusal(texts.tooLong);
    if (hasForeignCharacter(text, allowed)) return refusal(texts.foreignCharacter);
    return std::nullopt;
}

std::optional<InputRefusal> checkPair(std::string_view first, std::string_view second, const RuleTexts& texts) {
    // Only the first entry is held against the rules, since an equal second one meets them too.
    // For "ab" and "abc" the answer is therefore "too short" at the first box, not a mismatch.
    if (auto refused = checkText(first, kMinPasswordLength, kMaxPasswordLength, kPasswordCharacters, texts))
        return refused;
    if (first != second) return refusal(texts.notEqual, RefusedBox::Second);
    return std::nullopt;
}

}  // namespace

std::optional<InputRefusal> checkLoginName(std::string_view name) {
    return checkText(name, kMinLoginNameLength, kMaxLoginNameLength, kLoginNameCharacters, kLoginNameTexts);
}

std::optional<InputRefusal> checkPassword(std::string_view password) {
    return checkText(password, kMinPasswordLength, kMaxPasswordLength, kPasswordCharacters, kPasswordTexts);
}

std::optional<InputRefusal> checkPasswordPair(std::string_view first, std::string_view second) {
    return checkPair(first, second, kPasswordPairTexts);
}

std::optional<InputRefusal> checkNewPasswordPair(std::string_view first, std::string_view second) {
    return checkPair(first, second, kNewPasswordPairTexts);
}

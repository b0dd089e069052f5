/*
 * Supplies the limits of the number fields, converts between their text and value, and words the
 * messages for refused input. typedNumber() judges characters only; the range is enforced by
 * checkOnLeaving(), which takes it from the rule table.
 */
#include "editor/NumericFields.h"

#include <array>
#include <string>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace {

// The rows must follow the order of NumericField, whose value is the index: Hodnoceni is 4 and
// gets the fifth row with its maximum of 100. A new field needs its row at the same place.
constexpr std::array<NumericRule, 15> kRules{{
    {"Pořizovací cena", 99999, 5},
    {"Pořizovací cena - haléře", 99, 2},
    {"Půjčovné", 99999, 5},
    {"Půjčovné - haléře", 99, 2},
    {"Hodnocení", 100, 3},
    {"Rok vydání", 9999, 4},
    {"Číslo stopy", 0xFFFF, 5},
    {"Délka stopy - minuty", 0xFF, 3},
    {"Délka stopy - sekundy", 59, 2},
    {"Délka stopy", 0xFF, 3},
    {"Datový tok", 999999, 6},
    {"Velikost souboru", 999999, 6},
    {"Číslo kapitoly", 0xFFFF, 5},
    {"Od stránky", 0xFFFF, 5},
    {"Počet stran", 0xFFFF, 5},
}};

bool hasTwoDigits(NumericField field) {
    return field == NumericField::PorizovaciCenaHalere || field == NumericField::PujcovneHalere ||
           field == NumericField::DelkaStopySekundy;
}

}  // namespace

const NumericRule& numericRule(NumericField field) { return kRules[static_cast<size_t>(field)]; }

std::optional<int32_t> typedNumber(std::string_view text) {
    // A minus sign, a space or a decimal comma is refused like a letter.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return digitsValue(text);
}

TNString numberText(NumericField field, int32_t value) {
    if (field == NumericField::RokVydani && value == 0) return {};
    std::string text;
    // Seconds of 7 become "07" and hellers of 0 become "00", while minutes of 7 stay "7".
    if (hasTwoDigits(field) && value >= 0 && value < 10) text.push_back('0');
    text += std::to_string(value);
    return TNString(text);
}

LeftValue checkOnLeaving(NumericField field, int32_t value) {
    const NumericRule& rule = numericRule(field);
    // Both ends belong to the range: 59 seconds are kept, 60 become 0 with a message.
    if (value >= 0 && value <= rule.max) return {value, std::nullopt};
    return {0, cz(std::string("Hodnota položky ") + rule.name + " musí být mezi 0 a " + std::to_string(rule.max) +
                  "!\nHodnota bude automaticky nastavena na 0.")};
}

// The limit is the largest two-byte number read as hellers: 65535 is 655,35 Kč.
TNString amountTooLargeText(std::string_view name) {
    return cz(std::string("Hodnota položky ") + std::string(name) +
              " může být nejvýše 655,35 Kč!\nVětší částku databáze neumí uložit, opravte ji prosím.");
}

TNString countTooLargeText(std::string_view name, int32_t largest) {
    return cz(std::string("Hodnota položky ") + std::string(name) + " musí být mezi 0 a " + std::to_string(largest) +
              "!\nVětší číslo databáze neumí uložit, opravte jej prosím.");
}

TNString unstorableTextText(std::string_view name) {
    return cz(std::string("Položka ") + std::string(name) +
              " obsahuje znak, který databáze neumí uložit (není ve znakové sadě Windows-1250).\n"
              "Opravte prosím text.");
}

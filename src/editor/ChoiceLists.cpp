/*
 * Holds the fixed drop-down texts as compile-time arrays and hands each out as a span. The arrays
 * have static storage, so a span stays valid for the whole run and the caller frees nothing. Since
 * an item's index is what gets stored, moving, inserting or removing an item changes the meaning
 * of saved values; appending at the end does not.
 */
#include "editor/ChoiceLists.h"

#include <array>

namespace choice_lists {

namespace {
using namespace std::string_view_literals;

constexpr std::array kOriginal{"VYBERTE"sv, "Originál"sv, "Kopie"sv};
constexpr std::array kNormaObrazu{"VYBERTE"sv, "PAL"sv, "SECAM"sv, "Jiný"sv};
// "Jiný" has index 4 here but 3 in the list above, so no single number means "other" across the
// lists.
constexpr std::array kFormatObrazu{"VYBERTE"sv, "4:3"sv, "16:9"sv, "16:10"sv, "Jiný"sv};
// From index 1 on the percentage is 110 minus ten times the index: 1 is 100%, 4 is 70%, 10 is 10%.
constexpr std::array kKvalitaObrazu{"VYBERTE"sv, "100%"sv, "90%"sv, "80%"sv, "70%"sv, "60%"sv,
                                    "50%"sv,     "40%"sv,  "30%"sv, "20%"sv, "10%"sv};
// The index runs row by row: "Encyklopedie" is 9 and the closing "Ostatní" is 16. A type inserted
// before "Ostatní" would take over its stored 16.
constexpr std::array kTypKnihy{"VYBERTE"sv,        "Povídková kniha"sv,  "Román"sv,
                               "Novela"sv,         "Pohádková kniha"sv,  "Kniha humoru"sv,
                               "Báje a pověsti"sv, "Kniha fotografií"sv, "Odborná kniha"sv,
                               "Encyklopedie"sv,   "Jazykový slovník"sv, "Výkladový slovník"sv,
                               "Učebnice"sv,       "Zpěvník"sv,          "Časopis"sv,
                               "Noviny"sv,         "Ostatní"sv};
constexpr std::array kDesky{"VYBERTE"sv, "Tvrdé"sv, "Měkké"sv, "Jiné"sv};
constexpr std::array kVazba{"VYBERTE"sv, "Vázaná"sv, "Lepená"sv, "Brožovaná"sv, "Sešívaná"sv, "Jiná"sv};
constexpr std::array kPapir{"VYBERTE"sv,     "Obyčejný bílý"sv, "Lesklý"sv, "Křídový"sv,
                            "Recyklovaný"sv, "Novinový"sv,      "Jiný"sv};
// From index 3 on the items come in pairs, colour on the odd index and black and white on the even
// one: 5 is the middle in colour, 6 the middle in black and white.
constexpr std::array kObrazky{"VYBERTE"sv,
                              "NE"sv,
                              "ANO"sv,
                              "Po celém obsahu, barevné"sv,
                              "Po celém obsahu, černobílé"sv,
                              "Uprostřed, barevné"sv,
                              "Uprostřed, černobílé"sv,
                              "Jinde, barevné"sv,
                              "Jinde, černobílé"sv};
constexpr std::array kStavKnihy{"VYBERTE"sv,         "Kniha je nová"sv, "Výborný stav"sv,      "Dobrý stav"sv,
                                "Ucházející stav"sv, "Špatný stav"sv,   "Velmi špatný stav"sv, "Salátové vydání"sv,
                                "Chybí stránky"sv,   "Chybí obálka"sv,  "Jiný stav"sv};

}  // namespace

std::span<const std::string_view> original() { return kOriginal; }
std::span<const std::string_view> normaObrazu() { return kNormaObrazu; }
std::span<const std::string_view> formatObrazu() { return kFormatObrazu; }
std::span<const std::string_view> kvalitaObrazu() { return kKvalitaObrazu; }
std::span<const std::string_view> typKnihy() { return kTypKnihy; }
std::span<const std::string_view> desky() { return kDesky; }
std::span<const std::string_view> vazba() { return kVazba; }
std::span<const std::string_view> papir() { return kPapir; }
std::span<const std::string_view> obrazky() { return kObrazky; }
std::span<const std::string_view> stavKnihy() { return kStavKnihy; }

}  // namespace choice_lists

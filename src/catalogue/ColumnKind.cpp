/*
 * Maps column kinds to their stored text keys and back through one table indexed by the
 * enumeration's numbers. A kind inserted in the enumeration needs its key at the same position
 * here, otherwise the kinds after it take the wrong keys.
 */
#include "catalogue/ColumnKind.h"

#include <array>

namespace {
// In the order of the enumeration.
constexpr std::array<std::string_view, kColumnKindCount> kNames = {
    "slID",
    "slTyp",
    "slNahled",
    "slKod",
    "slNazev",
    "slNazev2",
    "slPuvodniNazev",
    "slInterpret",
    "slDatumPorizeni",
    "slPorizovaciCena",
    "slDatumVydani",
    "slRokVydani",
    "slJazyk",
    "slZeme",
    "slOriginal",
    "slHodnoceni",
    "slPujceno",
    "slPujceno2",
    "slPujcovne",
    "slPujcujici",
    "slHomepage",
    "slFanClubHomepage",
    "slEAN",
    "slMamShlednuto",
    "slUmisteni",
    "slVytvoreno",
    "slZmeneno",
    "slPujcenoDne",
    "slMaVratitDne",
    "slVracenoDne",
    "slCenaPujcky",
    "slCenaPujckyZaplacena",
    "slCeleJmeno",
    "slCisloPrukazu",
    "slUlice",
    "slPSC",
    "slObec",
    "slOkres",
    "slKraj",
    "slStat",
    "slTelefon",
    "slPevnaLinka",
    "slEmail",
};
}  // namespace

std::string_view columnKindName(ColumnKind kind) {
    // A negative value turns into a huge unsigned index, so one comparison catches both ends.
    const auto index = static_cast<size_t>(kind);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<ColumnKind> columnKindFromName(std::string_view name) {
    // The comparison is exact and case-sensitive; the position found is the kind's number.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ColumnKind>(i);
    return std::nullopt;
}

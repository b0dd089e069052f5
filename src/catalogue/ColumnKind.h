#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a list column shows. A column stores its kind by key ("slNazev"), so painting and
// sorting look the kind up from the key; the numbers are the order of the table below.
enum class ColumnKind : int32_t {
    // Catalogue list
    ID,
    Typ,
    Nahled,
    Kod,
    Nazev,
    Nazev2,
    PuvodniNazev,
    Interpret,
    DatumPorizeni,
    PorizovaciCena,
    DatumVydani,
    RokVydani,
    Jazyk,
    Zeme,
    Original,
    Hodnoceni,
    Pujceno,
    Pujceno2,
    Pujcovne,
    Pujcujici,
    Homepage,
    FanClubHomepage,
    EAN,
    MamShlednuto,
    Umisteni,
    Vytvoreno,
    Zmeneno,
    // Loans overview only
    PujcenoDne,
    MaVratitDne,
    VracenoDne,
    CenaPujcky,
    CenaPujckyZaplacena,
    CeleJmeno,
    CisloPrukazu,
    Ulice,
    PSC,
    Obec,
    Okres,
    Kraj,
    Stat,
    Telefon,
    PevnaLinka,
    Email,
};

// Every kind that exists; no list has more columns than this.
inline constexpr int32_t kColumnKindCount = static_cast<int32_t>(ColumnKind::Email) + 1;

// The key a column of this kind carries, e.g. "slNazev".
std::string_view columnKindName(ColumnKind kind);
// Nothing for a key no kind has (a column from a damaged or foreign file).
std::optional<ColumnKind> columnKindFromName(std::string_view name);

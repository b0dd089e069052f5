/*
 * Describes the loans overview grid as a constant table and hands it to rebuildColumns, which adds
 * the columns in table order. Eight columns start visible; the rest are present but hidden. The
 * six contact columns from Okres to Email take two lines and cannot be sorted.
 */
#include "catalogue/LoansOverviewColumns.h"

#include <array>

#include "catalogue/PresetColumn.h"

namespace {
// Short names keep the four flags of a table row readable side by side.
constexpr bool yes = true;
constexpr bool no = false;
using K = ColumnKind;

// kind, caption, hint, width, visible, resizable, align left, min row height, lines, sortable
constexpr std::array<PresetColumn, 26> kOverview = {{
    {K::ID, "ID", "ID záznamu v databázi", 60, no, yes, no, 0, 1, yes},
    {K::Typ, "", "Typ média", 22, yes, no, yes, 22, 1, yes},
    {K::Kod, "Kód", "Označení záznamu", 50, no, yes, yes, 0, 1, yes},
    {K::Nazev, "Název", "", 185, yes, yes, yes, 0, 1, yes},
    {K::PuvodniNazev, "Originální název", "", 160, no, yes, yes, 0, 1, yes},
    {K::Interpret, "Interpret", "", 100, no, yes, yes, 0, 1, yes},
    {K::DatumVydani, "Vydáno dne", "Datum vydání", 60, no, yes, no, 0, 1, yes},
    {K::RokVydani, "Rok", "Rok vydání", 40, no, yes, no, 0, 1, yes},
    {K::PujcenoDne, "Půjčeno dne", "", 75, yes, yes, no, 0, 1, yes},
    {K::MaVratitDne, "Má vrátit", "", 75, yes, yes, no, 0, 1, yes},
    {K::VracenoDne, "Vráceno dne", "", 75, yes, yes, no, 0, 1, yes},
    {K::CenaPujcky, "Půjčovné", "", 60, yes, yes, no, 0, 1, yes},
    {K::CenaPujckyZaplacena, "Splaceno", "Splacená částka z půjčovného", 60, no, yes, no, 0, 1, yes},
    {K::CeleJmeno, "Celé jméno", "", 145, yes, yes, yes, 0, 1, yes},
    {K::CisloPrukazu, "Průkaz č.", "Číslo průkazu", 80, yes, yes, no, 0, 1, yes},
    {K::Ulice, "Ulice", "", 70, no, yes, yes, 0, 1, yes},
    {K::PSC, "PSČ", "", 28, no, yes, yes, 0, 1, yes},
    {K::Obec, "Obec", "", 70, no, yes, no, 0, 1, yes},
    {K::Okres, "Okres", "", 70, no, yes, no, 0, 2, no},
    {K::Kraj, "Kraj", "", 70, no, yes, no, 0, 2, no},
    {K::Stat, "Stát", "", 70, no, yes, no, 0, 2, no},
    {K::Telefon, "Telefon", "", 70, no, yes, no, 0, 2, no},
    {K::PevnaLinka, "Pevná linka", "", 70, no, yes, no, 0, 2, no},
    {K::Email, "E-mail", "", 70, no, yes, no, 0, 2, no},
    {K::Vytvoreno, "Přidáno", "Datum přidání záznamu do databáze", 60, no, yes, no, 0, 1, yes},
    {K::Zmeneno, "Změněno", "Datum poslední změny záznamu", 60, no, yes, no, 0, 1, yes},
}};
}  // namespace

// The sort column has to be a kind present in kOverview, otherwise no column is marked as sorted.
// When adding a row, raise the array size with it: too small does not compile, too large leaves a
// zeroed row whose caption and hint are null pointers.
bool buildLoansOverviewColumns(TNSloupce& set) { return rebuildColumns(set, kOverview, ColumnKind::Nazev); }

/*
 * Produces the default columns of the catalogue list for each preset, along with the preset's
 * name. One constant table describes the basic preset; presetTable copies it and changes the few
 * cells in which another preset differs, and buildCataloguePreset passes the result to
 * rebuildColumns. A column added to kBasic therefore appears in every preset, with the same values
 * unless presetTable changes them. Preset numbers from outside are checked before they are used as
 * an enum value or an index.
 */
#include "catalogue/CataloguePresets.h"

#include <algorithm>
#include <array>

#include "catalogue/PresetColumn.h"
#include "core/Cp1250.h"

namespace {
constexpr bool yes = true;
constexpr bool no = false;
using K = ColumnKind;

// Preset 0 "Základní s náhledy"; the other presets differ from it in a few cells.
// kind, caption, hint, width, visible, resizable, align left, min row height, lines, sortable
constexpr std::array<PresetColumn, 27> kBasic = {{
    {K::ID, "ID", "ID záznamu v databázi", 60, no, yes, no, 0, 1, yes},
    {K::Typ, "", "Typ záznamu", 22, yes, no, yes, 22, 1, yes},
    {K::Nahled, "Náhled", "Náhled obalu nebo fotografie", 44, yes, no, yes, 44, 0, no},
    {K::Kod, "Kód", "Označení záznamu", 50, no, yes, yes, 0, 1, yes},
    {K::Nazev, "Název/Původní", "", 160, yes, yes, yes, 0, 2, yes},
    {K::Nazev2, "Název", "", 160, no, yes, yes, 0, 1, yes},
    {K::PuvodniNazev, "Originální název", "", 160, no, yes, yes, 0, 1, yes},
    {K::Interpret, "Interpret", "", 100, yes, yes, yes, 0, 1, yes},
    {K::DatumPorizeni, "Pořízeno", "Datum pořízení předmětu záznamu", 60, no, yes, no, 0, 1, yes},
    {K::PorizovaciCena, "Cena", "Pořizovací cena", 60, no, yes, no, 0, 1, yes},
    {K::DatumVydani, "Vydáno dne", "Datum vydání", 60, no, yes, no, 0, 1, yes},
    {K::RokVydani, "Rok", "Rok vydání", 40, yes, yes, no, 0, 1, yes},
    {K::Jazyk, "Jazyk", "", 80, no, yes, yes, 0, 1, yes},
    {K::Zeme, "Země", "Země původu", 80, no, yes, yes, 0, 1, yes},
    {K::Original, "Orig.", "Originální médium nebo kopie", 50, yes, yes, yes, 0, 1, yes},
    {K::Hodnoceni, "Hodnocení", "", 70, yes, yes, no, 0, 1, yes},
    {K::Pujceno, "Půjčeno", "Půjčeno od - do", 60, yes, yes, no, 0, 2, no},
    {K::Pujceno2, "Půjčeno", "Půjčeno od", 60, no, yes, no, 0, 1, no},
    {K::Pujcovne, "Půjčovné", "", 60, no, yes, no, 0, 1, yes},
    {K::Pujcujici, "Půjčující", "Jméno osoby, která má půjčeno dané médium", 120, no, yes, yes, 0, 1, no},
    {K::Homepage, "Www", "Domovská www stránka", 120, no, yes, yes, 0, 1, yes},
    {K::FanClubHomepage, "Fanklub", "Domovská www stránka fanklubu", 120, no, yes, yes, 0, 1, yes},
    {K::EAN, "EAN", "Čárový kód EAN", 80, no, yes, no, 0, 1, yes},
    {K::MamShlednuto, "Shlédnuto", "Informace, zda máte médium poslechnuté, shlédnuté nebo přečtené", 50, no, yes, no,
     0, 1, yes},
    {K::Umisteni, "Umístění", "Místo, kde je médium fyzicky umístěno", 80, no, yes, no, 0, 1, yes},
    {K::Vytvoreno, "Přidáno", "Datum přidání záznamu do databáze", 60, no, yes, no, 0, 1, yes},
    {K::Zmeneno, "Změněno", "Datum poslední změny záznamu", 60, no, yes, no, 0, 1, yes},
}};

// The position is the preset number, so 1 gives "Bez náhledů". Raising kCataloguePresetCount
// without adding a name would leave a null pointer at the end.
constexpr std::array<const char*, kCataloguePresetCount> kPresetNames = {"Základní s náhledy", "Bez náhledů",
                                                                         "Půjčovna", "Vlastní"};

using Table = std::array<PresetColumn, kBasic.size()>;

// The result of the search is not tested, so the kind must have a row in kBasic. Removing a row
// there means removing its changes in presetTable too.
PresetColumn& row(Table& table, ColumnKind kind) {
    return *std::find_if(table.begin(), table.end(), [kind](const PresetColumn& r) { return r.kind == kind; });
}

// Works on its own copy of kBasic, so the changes for one preset do not reach another.
Table presetTable(CataloguePreset preset) {
    Table table = kBasic;
    switch (preset) {
        case CataloguePreset::BezNahledu:
            // The one-line name and loan columns take the place of the two-line ones.
            row(table, K::Nazev).caption = "Název";
            row(table, K::Nazev).lines = 1;
            // Only captions, hints and line counts are exchanged. The visible flags stay as in
            // kBasic, so K::Nazev is still shown, now with one line instead of two, and K::Nazev2
            // stays hidden with two.
            row(table, K::Nazev2).caption = "Název/Původní";
            row(table, K::Nazev2).lines = 2;
            row(table, K::Pujceno).hint = "Půjčeno od";
            row(table, K::Pujceno).lines = 1;
            row(table, K::Pujceno2).hint = "Půjčeno od - do";
            row(table, K::Pujceno2).lines = 2;
            break;
        case CataloguePreset::Pujcovna:
            // Two columns of 50 and 70 give way to two of 60 and 120, so the visible widths grow
            // from 546 to 606 in total.
            row(table, K::Original).visible = false;
            row(table, K::Hodnoceni).visible = false;
            row(table, K::Pujcovne).visible = true;
            row(table, K::Pujcujici).visible = true;
            break;
        // Both presets start with the unchanged basic table and differ only in name.
        case CataloguePreset::ZakladniSNahledy:
        case CataloguePreset::Vlastni:
            break;
    }
    return table;
}

bool validPreset(int32_t preset) { return preset >= 0 && preset < kCataloguePresetCount; }
}  // namespace

// A number outside the range returns false before the set is touched; otherwise the result is that
// of rebuildColumns.
bool buildCataloguePreset(TNSloupce& set, int32_t preset) {
    if (!validPreset(preset)) return false;
    return rebuildColumns(set, presetTable(static_cast<CataloguePreset>(preset)), ColumnKind::Nazev);
}

TNString cataloguePresetName(int32_t preset) {
    // The check comes before the cast, since -1 as size_t would index far beyond the array. An
    // unknown preset gets an empty name.
    return validPreset(preset) ? cz(kPresetNames[static_cast<size_t>(preset)]) : TNString();
}

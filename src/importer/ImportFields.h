#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The record fields a column of an imported table can fill.
enum class ImportField {
    Nic,  // the column is left out
    Typ,
    Nazev,
    NazevAPuvodni,  // two lines: the name, then the original name (the main list's cell)
    PuvodniNazev,
    Interpret,
    Rok,
    Jazyk,
    Zeme,
    Poznamka,
    Popis,
    Kod,
    EAN,
    Hodnoceni,
    Cena,
    Kategorie,
    KlicovaSlova,
    DalsiInterpreti,  // added to the artist, director or author after a comma
    Vydavatel,        // the label of music, the publisher of a book
    ISBN,
    PocetStran,
    Nosic,          // a book's binding, the medium of music or a film
    DatumPorizeni,  // a date, the day the item was acquired
    Shlednuto,      // read, seen or heard: a yes, the shelf "read" or the date it was
    Web,
};

struct ImportFieldInfo {
    ImportField field;
    std::string_view key;      // as lumidex-cli names it
    std::string_view caption;  // as the import page shows it (UTF-8)
};

std::span<const ImportFieldInfo> importFields();
const ImportFieldInfo& importFieldInfo(ImportField field);
std::optional<ImportField> importFieldByKey(std::string_view key);

// The field a column header names: our own captions and keys, the export's captions and
// common English and Czech names, apart from case and Czech accents; Nic when none fits.
ImportField guessImportField(std::string_view header);

// The kind a cell names ("AUDIO", "film", "3", …), or 0.
int kindFromText(std::string_view text);

// Lower case A-Z and Czech letters without accents, spaces trimmed (UTF-8 in and out).
std::string foldedName(std::string_view text);

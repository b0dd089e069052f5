/*
 * Ties the columns of an imported table to record fields and reads the kind of item from a cell.
 * One table gives each field its key and caption and is indexed by the enum; two others map
 * further header names to fields and names of kinds to numbers. Headers and kind cells first go
 * through foldedName, so those two tables hold plain lower-case names compared byte for byte,
 * while importFieldByKey takes the key exactly as given. A name that fits nothing is no error: it
 * gives Nic, 0 or an empty optional.
 */
#include "importer/ImportFields.h"

#include <algorithm>
#include <array>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace {

using F = ImportField;

// The entries stand in the order of the enum, because importFieldInfo uses the field's number as
// the index. A field added to ImportField needs its entry at the same position and the array size
// raised, or later fields would get each other's captions.
constexpr std::array<ImportFieldInfo, 25> kFields{{
    {F::Nic, "nic", "(nepřevádět)"},
    {F::Typ, "typ", "Typ záznamu"},
    {F::Nazev, "nazev", "Název"},
    {F::NazevAPuvodni, "nazev/puvodni", "Název/Původní (dva řádky)"},
    {F::PuvodniNazev, "puvodni-nazev", "Originální název"},
    {F::Interpret, "interpret", "Interpret / režisér / autor"},
    {F::Rok, "rok", "Rok vydání"},
    {F::Jazyk, "jazyk", "Jazyk"},
    {F::Zeme, "zeme", "Země původu"},
    {F::Poznamka, "poznamka", "Poznámka"},
    {F::Popis, "popis", "Popis"},
    {F::Kod, "kod", "Kód (označení)"},
    {F::EAN, "ean", "EAN"},
    {F::Hodnoceni, "hodnoceni", "Hodnocení (%)"},
    {F::Cena, "cena", "Pořizovací cena"},
    {F::Kategorie, "kategorie", "Kategorie (oddělené středníkem)"},
    {F::KlicovaSlova, "klicova-slova", "Klíčová slova (oddělená středníkem)"},
    {F::DalsiInterpreti, "dalsi-interpreti", "Další interpreti / autoři"},
    {F::Vydavatel, "vydavatel", "Vydavatel / nakladatelství"},
    {F::ISBN, "isbn", "ISBN"},
    {F::PocetStran, "pocet-stran", "Počet stran"},
    {F::Nosic, "nosic", "Nosič / vazba"},
    {F::DatumPorizeni, "datum-porizeni", "Datum pořízení"},
    {F::Shlednuto, "shlednuto", "Přečteno / zhlédnuto"},
    {F::Web, "web", "Webová stránka"},
}};

// `folded` must be spelled the way foldedName returns it: lower case, no accents, no outer spaces.
// An entry with a capital letter would not be matched.
struct Alias {
    std::string_view folded;
    ImportField field;
};

// Headers other programs and our own export write.
constexpr Alias kAliases[] = {
    {"nazev/puvodni", F::NazevAPuvodni},
    {"title", F::Nazev},
    {"name", F::Nazev},
    {"titul", F::Nazev},
    {"originalni nazev", F::PuvodniNazev},
    {"puvodni nazev", F::PuvodniNazev},
    {"original title", F::PuvodniNazev},
    {"autor", F::Interpret},
    {"autori", F::Interpret},
    {"rezie", F::Interpret},
    {"reziser", F::Interpret},
    {"umelec", F::Interpret},
    {"artist", F::Interpret},
    {"author", F::Interpret},
    {"authors", F::Interpret},
    {"creator", F::Interpret},
    {"creators", F::Interpret},
    {"director", F::Interpret},
    {"additional authors", F::DalsiInterpreti},
    {"dalsi autori", F::DalsiInterpreti},
    {"year", F::Rok},
    {"rok vydani", F::Rok},
    {"released", F::Rok},
    {"year published", F::Rok},
    {"publication year", F::Rok},
    {"language", F::Jazyk},
    {"languages", F::Jazyk},
    {"country", F::Zeme},
    {"zeme puvodu", F::Zeme},
    {"nationality", F::Zeme},
    {"note", F::Poznamka},
    {"notes", F::Poznamka},
    {"comments", F::Poznamka},
    {"review", F::Poznamka},
    {"description", F::Popis},
    {"plot", F::Popis},
    {"summary", F::Popis},
    {"oznaceni", F::Kod},
    {"barcode", F::EAN},
    {"upc", F::EAN},
    {"rating", F::Hodnoceni},
    {"my rating", F::Hodnoceni},
    {"price", F::Cena},
    {"cena", F::Cena},
    {"porizovaci cena", F::Cena},
    {"zanr", F::Kategorie},
    {"zanry", F::Kategorie},
    {"genre", F::Kategorie},
    {"genres", F::Kategorie},
    {"keywords", F::KlicovaSlova},
    {"klicova slova", F::KlicovaSlova},
    {"tags", F::KlicovaSlova},
    {"stitky", F::KlicovaSlova},
    {"publisher", F::Vydavatel},
    {"label", F::Vydavatel},
    {"nakladatel", F::Vydavatel},
    {"nakladatelstvi", F::Vydavatel},
    {"isbn13", F::ISBN},
    {"pages", F::PocetStran},
    {"number of pages", F::PocetStran},
    {"page count", F::PocetStran},
    {"pocet stran", F::PocetStran},
    {"binding", F::Nosic},
    {"format", F::Nosic},
    {"medium", F::Nosic},
    {"media", F::Nosic},
    {"vazba", F::Nosic},
    {"date added", F::DatumPorizeni},
    {"acquired", F::DatumPorizeni},
    {"purchase date", F::DatumPorizeni},
    {"datum porizeni", F::DatumPorizeni},
    {"read", F::Shlednuto},
    {"seen", F::Shlednuto},
    {"watched", F::Shlednuto},
    {"precteno", F::Shlednuto},
    {"zhlednuto", F::Shlednuto},
    {"url", F::Web},
    {"www", F::Web},
    {"homepage", F::Web},
    {"type", F::Typ},
    {"kind", F::Typ},
    {"item type", F::Typ},
    {"item_type", F::Typ},
    {"druh", F::Typ},
};

struct KindName {
    std::string_view folded;
    int kind;
};

// 0 stays out of this table, since kindFromText returns it for a cell that names no kind.
constexpr KindName kKindNames[] = {
    {"audio", 1},  {"hudba", 1}, {"music", 1}, {"cd", 1},    {"album", 1}, {"vinyl", 1},
    {"lp", 1},     {"video", 2}, {"film", 2},  {"movie", 2}, {"dvd", 2},   {"blu-ray", 2},
    {"bluray", 2}, {"vhs", 2},   {"kniha", 3}, {"book", 3},  {"knihy", 3}, {"ebook", 3},
};

}  // namespace

std::span<const ImportFieldInfo> importFields() { return kFields; }

// The index is not checked, so the field must be one of the enum's named values.
const ImportFieldInfo& importFieldInfo(ImportField field) { return kFields[static_cast<size_t>(field)]; }

// Case counts here: "rok" gives Rok, "Rok" gives nothing.
std::optional<ImportField> importFieldByKey(std::string_view key) {
    for (const ImportFieldInfo& info : kFields)
        if (info.key == key) return info.field;
    return std::nullopt;
}

std::string foldedName(std::string_view text) {
    auto bytes = cp1250::fromUtf8(text);
    // Text with no Windows-1250 form comes back as it was, neither lowered nor trimmed.
    if (!bytes) return std::string(text);
    stripDiacritics(*bytes);
    std::string folded(bytes->view());
    // Accents are stripped first because only A-Z is lowered: "Žánr" becomes "Zanr", then "zanr".
    // The other way round, the Ž would be passed over here and end as a capital Z.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto first = folded.find_first_not_of(" \t");
    // Blank text ends here; substr would throw when started at npos.
    if (first == std::string::npos) return {};
    return folded.substr(first, folded.find_last_not_of(" \t") - first + 1);
}

ImportField guessImportField(std::string_view header) {
    const std::string folded = foldedName(header);
    if (folded.empty()) return F::Nic;
    for (const ImportFieldInfo& info : kFields) {
        if (info.field == F::Nic) continue;
        // The keys are already in folded form, the captions are not: "Originální název" has to
        // become "originalni nazev" before a header can equal it. This loop runs before the
        // aliases, so our own names win over them.
        if (folded == info.key || folded == foldedName(info.caption)) return info.field;
    }
    for (const Alias& alias : kAliases)
        if (folded == alias.folded) return alias.field;
    return F::Nic;
}

int kindFromText(std::string_view text) {
    const std::string folded = foldedName(text);
    // Just the single digit counts: "3" gives '3' - '0' = 3, while "03" or "4" goes on to the
    // names and ends as 0.
    if (folded == "1" || folded == "2" || folded == "3") return folded[0] - '0';
    for (const KindName& name : kKindNames)
        if (folded == name.folded) return name.kind;
    return 0;
}

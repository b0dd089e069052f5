#include "importer/ImportFields.h"

#include <algorithm>
#include <array>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace {

using F = ImportField;

constexpr std::array<ImportFieldInfo, 17> kFields{{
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
}};

struct Alias {
    std::string_view folded;
    ImportField field;
};

// Headers other programs and our own export write.
constexpr std::array<Alias, 34> kAliases{{
    {"nazev/puvodni", F::NazevAPuvodni},
    {"title", F::Nazev},
    {"name", F::Nazev},
    {"originalni nazev", F::PuvodniNazev},
    {"puvodni nazev", F::PuvodniNazev},
    {"original title", F::PuvodniNazev},
    {"autor", F::Interpret},
    {"rezie", F::Interpret},
    {"reziser", F::Interpret},
    {"umelec", F::Interpret},
    {"artist", F::Interpret},
    {"author", F::Interpret},
    {"director", F::Interpret},
    {"year", F::Rok},
    {"rok vydani", F::Rok},
    {"language", F::Jazyk},
    {"country", F::Zeme},
    {"zeme puvodu", F::Zeme},
    {"nationality", F::Zeme},
    {"note", F::Poznamka},
    {"comments", F::Poznamka},
    {"description", F::Popis},
    {"plot", F::Popis},
    {"oznaceni", F::Kod},
    {"label", F::Kod},
    {"barcode", F::EAN},
    {"rating", F::Hodnoceni},
    {"price", F::Cena},
    {"porizovaci cena", F::Cena},
    {"zanr", F::Kategorie},
    {"genre", F::Kategorie},
    {"genres", F::Kategorie},
    {"keywords", F::KlicovaSlova},
    {"klicova slova", F::KlicovaSlova},
}};

struct KindName {
    std::string_view folded;
    int kind;
};

constexpr std::array<KindName, 9> kKindNames{{
    {"audio", 1},
    {"hudba", 1},
    {"music", 1},
    {"cd", 1},
    {"video", 2},
    {"film", 2},
    {"dvd", 2},
    {"kniha", 3},
    {"book", 3},
}};

}  // namespace

std::span<const ImportFieldInfo> importFields() { return kFields; }

const ImportFieldInfo& importFieldInfo(ImportField field) { return kFields[static_cast<size_t>(field)]; }

std::optional<ImportField> importFieldByKey(std::string_view key) {
    for (const ImportFieldInfo& info : kFields)
        if (info.key == key) return info.field;
    return std::nullopt;
}

std::string foldedName(std::string_view text) {
    auto bytes = cp1250::fromUtf8(text);
    if (!bytes) return std::string(text);
    stripDiacritics(*bytes);
    std::string folded(bytes->view());
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto first = folded.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return folded.substr(first, folded.find_last_not_of(" \t") - first + 1);
}

ImportField guessImportField(std::string_view header) {
    const std::string folded = foldedName(header);
    if (folded.empty()) return F::Nic;
    for (const ImportFieldInfo& info : kFields) {
        if (info.field == F::Nic) continue;
        if (folded == info.key || folded == foldedName(info.caption)) return info.field;
    }
    for (const Alias& alias : kAliases)
        if (folded == alias.folded) return alias.field;
    return F::Nic;
}

int kindFromText(std::string_view text) {
    const std::string folded = foldedName(text);
    if (folded == "1" || folded == "2" || folded == "3") return folded[0] - '0';
    for (const KindName& name : kKindNames)
        if (folded == name.folded) return name.kind;
    return 0;
}

/*
 * Holds the known CSV layouts of cataloguing services and programs and finds the one a header
 * belongs to. recognizePreset takes the first layout whose required headers are all present, and
 * presetField then gives the field of each column by its name. Required headers serve only to tell
 * layouts apart: one that is missing from the column list is not imported. Everything points into
 * constant arrays that last as long as the program, so a mapping may keep a pointer to its preset.
 */
#include "importer/CsvPresets.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "importer/ImportedValues.h"

namespace {

using F = ImportField;

// The column lists as the services publish them; the fields of those a record can hold.
constexpr std::string_view kGoodreadsRequired[] = {"Book Id", "Author l-f", "Exclusive Shelf"};
// "Book Id" and "Author l-f" are required but not listed, so they help to recognize the file and
// then map to Nic. ISBN13 goes to EAN, which leaves the ISBN field to the shorter number.
constexpr PresetColumn kGoodreads[] = {
    {"Title", F::Nazev},
    {"Author", F::Interpret},
    {"Additional Authors", F::DalsiInterpreti},
    {"ISBN", F::ISBN},
    {"ISBN13", F::EAN},
    {"My Rating", F::Hodnoceni},
    {"Publisher", F::Vydavatel},
    {"Binding", F::Nosic},
    {"Number of Pages", F::PocetStran},
    {"Year Published", F::Rok},
    {"Date Added", F::DatumPorizeni},
    {"Bookshelves", F::KlicovaSlova},
    {"Exclusive Shelf", F::Shlednuto},
    {"My Review", F::Poznamka},
    {"Private Notes", F::Popis},
};

// Shares "Book Id" with Goodreads; the other two names tell them apart.
constexpr std::string_view kLibraryThingRequired[] = {"Book Id", "Primary Author", "Publication"};
// "Barcode" becomes the record's label, and since the preset treats labels as identifiers, a row
// whose barcode is already taken is refused.
constexpr PresetColumn kLibraryThing[] = {
    {"Title", F::Nazev},
    {"Primary Author", F::Interpret},
    {"Secondary Author", F::DalsiInterpreti},
    {"Publication", F::Vydavatel},
    {"Date", F::Rok},
    {"Review", F::Poznamka},
    {"Rating", F::Hodnoceni},
    {"Comment", F::Popis},
    {"Media", F::Nosic},
    {"Page Count", F::PocetStran},
    {"Acquired", F::DatumPorizeni},
    {"Date Read", F::Shlednuto},
    {"Barcode", F::Kod},
    {"Tags", F::KlicovaSlova},
    {"Subjects", F::Kategorie},
    {"Languages", F::Jazyk},
    {"ISBN", F::ISBN},
};

// The tab-separated UTF-16 export.
constexpr std::string_view kLibraryThingTabsRequired[] = {"BOOK ID", "AUTHOR (first, last)", "PUBLICATION"};
// Headers are compared without regard to case, so "BOOK ID" and "PUBLICATION" also match the names
// required by the comma-separated layout; only the author column keeps the two apart. "ISBNS" may
// list several numbers, of which storeCell takes the first.
constexpr PresetColumn kLibraryThingTabs[] = {
    {"TITLE", F::Nazev},
    {"AUTHOR (first, last)", F::Interpret},
    {"OTHER AUTHORS", F::DalsiInterpreti},
    {"PUBLICATION", F::Vydavatel},
    {"DATE", F::Rok},
    {"ISBNS", F::ISBN},
    {"LANGUAGE 1", F::Jazyk},
    {"DATE ACQUIRED", F::DatumPorizeni},
    {"DATE READ", F::Shlednuto},
    {"TAGS", F::KlicovaSlova},
    {"RATING", F::Hodnoceni},
    {"REVIEW", F::Poznamka},
    {"COMMENTS", F::Popis},
};

constexpr std::string_view kLibibRequired[] = {"item_type", "ean_isbn13", "creators"};
// The one layout here that maps a column to Typ, as its rows may be of different kinds. For rows
// that are not books, "upc_isbn10" fills EAN only when no earlier column has done so.
constexpr PresetColumn kLibib[] = {
    {"item_type", F::Typ},    {"title", F::Nazev},         {"creators", F::Interpret},  {"ean_isbn13", F::EAN},
    {"upc_isbn10", F::ISBN},  {"description", F::Popis},   {"publisher", F::Vydavatel}, {"publish_date", F::Rok},
    {"group", F::Kategorie},  {"tags", F::KlicovaSlova},   {"notes", F::Poznamka},      {"rating", F::Hodnoceni},
    {"status", F::Shlednuto}, {"added", F::DatumPorizeni},
};

// Letterboxd: a film is in the diary, the watched list or the ratings only when seen.
constexpr std::string_view kLetterboxdDiaryRequired[] = {"Letterboxd URI", "Name", "Watched Date"};
// A diary with a rating column has these three as well, so this layout must be tried after the
// diary.
constexpr std::string_view kLetterboxdRatingsRequired[] = {"Letterboxd URI", "Name", "Rating"};
// The least particular of the three: a ratings file that also has a "Date" column would match it
// too, so it comes last.
constexpr std::string_view kLetterboxdWatchedRequired[] = {"Letterboxd URI", "Name", "Date"};
// Shared by all three Letterboxd layouts; an entry whose column the file lacks is simply never
// asked for. "Date" feeds the seen flag rather than a date field, and "Watched Date" is not
// listed, so it is ignored.
constexpr PresetColumn kLetterboxd[] = {
    {"Name", F::Nazev},       {"Year", F::Rok},          {"Letterboxd URI", F::Web},
    {"Rating", F::Hodnoceni}, {"Tags", F::KlicovaSlova}, {"Date", F::Shlednuto},
};

constexpr std::string_view kDiscogsRequired[] = {"Catalog#", "release_id", "Artist"};
// "Catalog#" goes to the label, which this preset does not treat as an identifier, so a second
// copy is imported without it. "Format" is added to the recording's media.
constexpr PresetColumn kDiscogs[] = {
    {"Catalog#", F::Kod},
    {"Artist", F::Interpret},
    {"Title", F::Nazev},
    {"Label", F::Vydavatel},
    {"Format", F::Nosic},
    {"Rating", F::Hodnoceni},
    {"Released", F::Rok},
    {"CollectionFolder", F::Kategorie},
    {"Date Added", F::DatumPorizeni},
    {"Collection Notes", F::Poznamka},
};

constexpr std::string_view kCalibreRequired[] = {"author_sort", "title_sort", "uuid"};
// "tags" become categories here, while the layouts above send a column of that name to keywords.
constexpr PresetColumn kCalibre[] = {
    {"title", F::Nazev},         {"authors", F::Interpret},
    {"comments", F::Popis},      {"isbn", F::ISBN},
    {"languages", F::Jazyk},     {"pubdate", F::Rok},
    {"publisher", F::Vydavatel}, {"rating", F::Hodnoceni},
    {"tags", F::Kategorie},      {"timestamp", F::DatumPorizeni},
};

// Tellico's CSV export names the columns by the fields' titles.
constexpr std::string_view kTellicoBooksRequired[] = {"Title", "Author", "ISBN#", "Date Created"};
// "Date Created" only marks the file as Tellico's; the day of purchase comes from "Purchase Date".
constexpr PresetColumn kTellicoBooks[] = {
    {"Title", F::Nazev},
    {"Author", F::Interpret},
    {"Binding", F::Nosic},
    {"Publisher", F::Vydavatel},
    {"Publication Year", F::Rok},
    {"ISBN#", F::ISBN},
    {"Pages", F::PocetStran},
    {"Language", F::Jazyk},
    {"Genre", F::Kategorie},
    {"Keywords", F::KlicovaSlova},
    {"Read", F::Shlednuto},
    {"Rating", F::Hodnoceni},
    {"Comments", F::Poznamka},
    {"Purchase Date", F::DatumPorizeni},
    {"Original Title", F::PuvodniNazev},
};
// "Director" and "Running Time" tell films from the other two Tellico layouts, which share "Title"
// and "Date Created". The running time itself is not imported.
constexpr std::string_view kTellicoVideosRequired[] = {"Title", "Director", "Running Time", "Date Created"};
constexpr PresetColumn kTellicoVideos[] = {
    {"Title", F::Nazev},
    {"Director", F::Interpret},
    {"Medium", F::Nosic},
    {"Production Year", F::Rok},
    {"Genre", F::Kategorie},
    {"Nationality", F::Zeme},
    {"Language Tracks", F::Jazyk},
    {"Keywords", F::KlicovaSlova},
    {"Rating", F::Hodnoceni},
    {"Plot Summary", F::Popis},
    {"Comments", F::Poznamka},
    {"Purchase Date", F::DatumPorizeni},
    {"Original Title", F::PuvodniNazev},
};
// "Artist" with "Label" marks music; neither is required by the book or film layout.
constexpr std::string_view kTellicoMusicRequired[] = {"Title", "Artist", "Label", "Date Created"};
constexpr PresetColumn kTellicoMusic[] = {
    {"Title", F::Nazev},
    {"Artist", F::Interpret},
    {"Label", F::Vydavatel},
    {"Medium", F::Nosic},
    {"Year", F::Rok},
    {"Genre", F::Kategorie},
    {"Keywords", F::KlicovaSlova},
    {"Rating", F::Hodnoceni},
    {"Comments", F::Poznamka},
    {"Purchase Date", F::DatumPorizeni},
};

// The more particular layouts first: a diary also has the ratings' columns.
constexpr CsvPreset kPresets[] = {
    {"Goodreads", kGoodreadsRequired, 3, 5, true, kGoodreads},
    {"LibraryThing", kLibraryThingRequired, 3, 5, true, kLibraryThing},
    {"LibraryThing (tabulátory, UTF-16)", kLibraryThingTabsRequired, 3, 5, true, kLibraryThingTabs},
    {"Libib", kLibibRequired, 0, 5, true, kLibib},
    {"Letterboxd – deník", kLetterboxdDiaryRequired, 2, 5, true, kLetterboxd},
    {"Letterboxd – hodnocení", kLetterboxdRatingsRequired, 2, 5, true, kLetterboxd},
    {"Letterboxd – zhlédnuté", kLetterboxdWatchedRequired, 2, 5, true, kLetterboxd},
    // A catalogue number names a pressing, shared by every copy of it.
    {"Discogs – sbírka", kDiscogsRequired, 1, 5, false, kDiscogs},
    {"calibre – katalog CSV", kCalibreRequired, 3, 0, true, kCalibre},
    {"Tellico – knihy", kTellicoBooksRequired, 3, 0, true, kTellicoBooks},
    {"Tellico – filmy", kTellicoVideosRequired, 2, 0, true, kTellicoVideos},
    {"Tellico – hudba", kTellicoMusicRequired, 1, 0, true, kTellicoMusic},
};

// Whole names are compared, not parts: " title " equals "Title", but "Original Title" does not.
bool sameHeader(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    // Both ends are given, so names of different length are unequal instead of being read past the
    // end. The casts matter for UTF-8 headers: tolower is undefined for negative values other than
    // EOF, which bytes above 127 become where char is signed.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const CsvPreset> csvPresets() { return kPresets; }

const CsvPreset* recognizePreset(const std::vector<std::string>& header) {
    // The order and number of the header's columns do not matter. "Name, Year, Letterboxd URI,
    // Rating, Date" fails the diary for want of "Watched Date" and stops at the ratings, before
    // the watched list is tried. Null means that no layout fits, and the caller guesses by header
    // names.
    for (const CsvPreset& preset : kPresets) {
        const bool all = std::all_of(preset.required.begin(), preset.required.end(), [&header](std::string_view name) {
            return std::any_of(header.begin(), header.end(),
                               [name](const std::string& h) { return sameHeader(h, name); });
        });
        if (all) return &preset;
    }
    return nullptr;
}

ImportField presetField(const CsvPreset& preset, std::string_view header) {
    // Two columns with the same header both get the same field; guessCsvMapping keeps the first
    // and ignores the other.
    for (const PresetColumn& column : preset.columns)
        if (sameHeader(column.header, header)) return column.field;
    return F::Nic;
}

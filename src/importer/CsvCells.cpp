/*
 * Turns the text of one CSV cell into a value of the record. storeCell strips a formula wrapping,
 * then picks the converter by field and, for some fields, by the record's kind. A returned reason
 * means the cell is refused; nullopt means it was stored or has no place in such a record. Texts
 * altered on the way are noted in the caller's ChangedTexts. Categories and keywords are not
 * stored here: the caller splits them with namesIn and finds their ids.
 */
#include "importer/CsvCells.h"

#include <string>

#include "core/Cp1250.h"
#include "importer/ImportedMedium.h"

namespace {

using F = ImportField;
using K = ImportedTextKind;

// The most pages storePages lets importNumber accept, 65535.
constexpr int32_t kMaxPages = 0xFFFF;
// The longest line of joined artists, in bytes.
constexpr size_t kLineBytes = 0xFF;

// The first number of an ISBN cell: LibraryThing brackets them, and lists several.
std::string_view firstIsbn(std::string_view cell) {
    // "[123, 456]" loses its bracket, then is cut at the comma, which leaves "123". A cell without
    // any of the separators is taken whole.
    cell = trimmed(cell);
    if (cell.starts_with('[')) cell.remove_prefix(1);
    return trimmed(cell.substr(0, cell.find_first_of(",; ]")));
}

// More artists after those the record has, as one line.
ImportReason addArtists(std::string_view cell, TNString& artists, ChangedTexts& changes) {
    TNString more;
    if (ImportReason bad = importText(trimmed(cell), K::Line, more, changes)) return bad;
    if (more.empty()) return std::nullopt;
    // Appends to what earlier columns have put in the field, so a blank cell returns above without
    // leaving a stray ", ".
    std::string joined(artists.view());
    if (!joined.empty()) joined += ", ";
    joined += more.view();
    // 250 bytes already there, ", " and 10 more make 262, which is cut to 255. Windows-1250 has
    // one byte per character, so the cut cannot split one. The full text is noted before the cut.
    if (joined.size() > kLineBytes) {
        changes.push_back({cp1250::toUtf8(joined), {}, kLineBytes, {}});
        joined.resize(kLineBytes);
    }
    artists = TNString(joined);
    return std::nullopt;
}

ImportReason storePages(std::string_view cell, TNMediaItem& r) {
    // A film or a recording has no page count, so the cell is passed over rather than refused.
    if (!r.kniha() || trimmed(cell).empty()) return std::nullopt;
    return importNumber(cell, "", kMaxPages, r.kniha()->PocetStran);
}

ImportReason storeMedium(std::string_view cell, TNMediaItem& r, ChangedTexts& changes) {
    if (TNMediaKniha* book = r.kniha()) {
        // The cell is used twice for a book: Desky gets the cover read from it, and FormatKnihy
        // keeps the wording itself.
        book->Desky = bookCoversOf(cell);
        return importText(trimmed(cell), K::Line, book->FormatKnihy, changes);
    }
    if (TNMediaAudio* audio = r.audio()) addMedium(audio->Media, cell, changes);
    if (TNMediaVideo* video = r.video()) addMedium(video->Media, cell, changes);
    return std::nullopt;
}

// A book's publisher, the label of music; a film's studio goes to its producers.
TNString* publisherOf(TNMediaItem& r) {
    // The pointer leads into the record itself, so it is good only as long as the record lives.
    if (TNMediaKniha* book = r.kniha()) return &book->Nakladatelstvi;
    if (TNMediaAudio* audio = r.audio()) return &audio->Vydavatel;
    if (TNMediaVideo* video = r.video()) return &video->Producent;
    return nullptr;
}

}  // namespace

std::vector<std::string_view> namesIn(std::string_view cell) {
    // The separator is chosen once for the whole cell, so commas inside names survive: "Rock, Pop;
    // Jazz" gives "Rock, Pop" and "Jazz". The names are views into the cell, whose text must
    // outlive them.
    const char separator = cell.find(';') != std::string_view::npos   ? ';'
                           : cell.find('|') != std::string_view::npos ? '|'
                                                                      : ',';
    std::vector<std::string_view> names;
    while (!cell.empty()) {
        const auto end = cell.find(separator);
        const std::string_view name = trimmed(cell.substr(0, end));
        // Blank parts are dropped, so "a,,b," gives just "a" and "b".
        if (!name.empty()) names.push_back(name);
        if (end == std::string_view::npos) break;
        cell.remove_prefix(end + 1);
    }
    return names;
}

ImportReason storeCell(F field, std::string_view cell, int32_t ratingScale, TNMediaItem& r, ChangedTexts& changes) {
    cell = unwrappedFormula(cell);
    const auto textInto = [&changes](std::string_view text, K kind, TNString& into) {
        return importText(text, kind, into, changes);
    };
    // Ratings, prices and media are skipped when blank, which leaves the record's own default
    // instead of asking the converter to read nothing.
    const bool empty = trimmed(cell).empty();
    switch (field) {
        case F::Nazev:
            return textInto(cell, K::Line, r.Nazev);
        case F::NazevAPuvodni: {
            // The first line is the title and everything after the line break the original title;
            // a cell of one line leaves PuvodniNazev alone.
            const auto lineEnd = cell.find('\n');
            if (ImportReason bad = textInto(cell.substr(0, lineEnd), K::Line, r.Nazev)) return bad;
            return lineEnd == std::string_view::npos ? std::nullopt
                                                     : textInto(cell.substr(lineEnd + 1), K::Line, r.PuvodniNazev);
        }
        case F::PuvodniNazev:
            return textInto(cell, K::Line, r.PuvodniNazev);
        case F::Interpret:
            return textInto(cell, K::Line, r.Interpret);
        case F::DalsiInterpreti:
            return addArtists(cell, r.Interpret, changes);
        case F::Rok:
            return importYear(cell, r.DatumVydani);
        case F::Jazyk:
            return textInto(cell, K::Line, r.Jazyk);
        case F::Zeme:
            return textInto(cell, K::Line, r.ZemePuvodu);
        case F::Poznamka:
            return textInto(cell, K::Memo, r.Poznamka);
        case F::Popis:
            return textInto(cell, K::Memo, r.Popis);
        case F::Kod:
            return textInto(trimmed(cell), K::Line, r.Kod);
        case F::EAN:
            return textInto(trimmed(cell), K::Line, r.EAN);
        case F::ISBN:
            if (r.kniha()) return textInto(firstIsbn(cell), K::Line, r.kniha()->ISBN);
            // Only a book has an ISBN field. Other kinds take the number as their EAN, but not
            // over one that is already stored.
            return r.EAN.empty() ? textInto(firstIsbn(cell), K::Line, r.EAN) : std::nullopt;
        case F::Hodnoceni:
            return empty ? std::nullopt : importRating(cell, ratingScale, r.Hodnoceni);
        case F::Cena:
            return empty ? std::nullopt : importPrice(cell, r.PorizovaciCena);
        case F::Vydavatel:
            if (TNString* publisher = publisherOf(r)) return textInto(trimmed(cell), K::Line, *publisher);
            return std::nullopt;
        case F::PocetStran:
            return storePages(cell, r);
        case F::Nosic:
            return empty ? std::nullopt : storeMedium(cell, r, changes);
        case F::DatumPorizeni:
            return importDate(cell, r.DatumPorizeni);
        case F::Shlednuto:
            // A cell that does not say the item was seen leaves the flag as it is; it is never set
            // to false here.
            if (seenIn(cell)) r.MamShlednuto = true;
            return std::nullopt;
        case F::Web:
            return textInto(trimmed(cell), K::Line, r.Homepage);
        // Nothing to store: importRow handles the kind before the record exists, and the two lists
        // after all other cells.
        case F::Nic:
        case F::Typ:
        case F::Kategorie:
        case F::KlicovaSlova:
            break;
    }
    return std::nullopt;
}

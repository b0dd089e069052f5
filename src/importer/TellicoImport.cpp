#include "importer/TellicoImport.h"

#include <pugixml.hpp>

#include <array>
#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "importer/ImportFields.h"
#include "importer/ImportedValues.h"

namespace {

using Reason = ImportReason;
using K = ImportedTextKind;

constexpr int64_t kProgressStep = 200;
constexpr int32_t kMaxMinutes = 99999;
constexpr int32_t kMaxPages = 0xFFFF;

// Tellico's collection types we take, and the record kind each becomes.
int kindOfCollection(int type) {
    switch (type) {
        case 2:  // books
        case 5:  // bibliography
        case 6:  // comic books
            return media_enums::kKniha;
        case 3:
            return media_enums::kVideo;
        case 4:
            return media_enums::kAudio;
        default:
            return 0;
    }
}

struct MediumName {
    std::string_view folded;
    int32_t typ;  // our medium type
};

constexpr std::array<MediumName, 12> kMedia{{
    {"compact disc", 1},
    {"cd", 1},
    {"vcd", 3},
    {"dvd", 4},
    {"blu-ray", 6},
    {"hd dvd", 7},
    {"minidisc", 8},
    {"vhs", 10},
    {"cassette", 11},
    {"vinyl", 12},
    {"8mm", 10},
    {"laserdisc", 0},
}};

std::string_view valueOf(pugi::xml_node entry, const char* name) { return entry.child(name).child_value(); }

// The values of a multiple-value field, whose list is named by the item's name and an s:
// <genres><genre>…</genre>…</genres>.
std::vector<std::string_view> valuesOf(pugi::xml_node entry, const std::string& item) {
    const char* single = item.c_str();
    std::vector<std::string_view> values;
    for (pugi::xml_node value : entry.child((item + "s").c_str()).children(single))
        values.push_back(value.child_value());
    // A field the collection defines as single-valued stands alone.
    if (values.empty() && !valueOf(entry, single).empty()) values.push_back(valueOf(entry, single));
    return values;
}

std::string joined(const std::vector<std::string_view>& values) {
    std::string text;
    for (const std::string_view value : values) {
        if (trimmed(value).empty()) continue;
        if (!text.empty()) text += ", ";
        text += trimmed(value);
    }
    return text;
}

// Tellico keeps paragraphs with HTML line breaks; the text has line breaks of its own here.
std::string plainParagraph(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size();) {
        bool brk = false;
        for (const std::string_view tag : {"<br/>", "<br />", "<br>", "<BR>"}) {
            if (text.substr(i).starts_with(tag)) {
                plain += '\n';
                i += tag.size();
                brk = true;
                break;
            }
        }
        if (!brk) plain += text[i++];
    }
    return plain;
}

Reason intoText(std::string_view caption, std::string_view value, K kind, TNString& field) {
    if (Reason bad = importText(value, kind, field)) return fieldReason(caption, *bad);
    return std::nullopt;
}

// A multiple-value field joined on one line of the record.
Reason intoJoinedLine(std::string_view caption, pugi::xml_node entry, const std::string& item, TNString& field) {
    return intoText(caption, joined(valuesOf(entry, item)), K::Line, field);
}

Reason intoNumber(std::string_view caption, std::string_view value, int32_t max, int32_t& field) {
    if (trimmed(value).empty()) return std::nullopt;
    if (Reason bad = importNumber(value, "", max, field)) return fieldReason(caption, *bad);
    return std::nullopt;
}

Reason rating(std::string_view value, int32_t& percent) {
    if (trimmed(value).empty()) return std::nullopt;
    int32_t stars = 0;
    if (importNumber(value, "", 5, stars) || stars < 1) return fieldReason("Hodnocení", "musí být od 1 do 5");
    percent = stars * 20;
    return std::nullopt;
}

// The medium the item is on, as the record's first medium.
template <class Media>
void addMedium(Media& media, std::string_view value) {
    const std::string name(trimmed(value));
    if (name.empty()) return;
    const std::string folded = foldedName(name);
    int32_t typ = 0;
    for (const MediumName& medium : kMedia)
        if (folded == medium.folded) typ = medium.typ;
    if (!media.resize(1)) return;
    media[0].Typ = typ;
    // A medium we have no type for keeps its name.
    if (typ == 0) importText(name, K::Line, media[0].Nazev);
}

Reason videoPart(pugi::xml_node entry, TNMediaItem& r) {
    TNMediaVideo& video = *r.video();
    if (Reason bad = intoNumber("Délka", valueOf(entry, "running-time"), kMaxMinutes, video.Delka)) return bad;
    int32_t count = 0;
    for ([[maybe_unused]] pugi::xml_node cast : entry.child("casts").children("cast")) ++count;
    if (count > static_cast<int32_t>(video.Postavy.kCapacity))
        return fieldReason("Postavy", "záznam jich pojme nejvýš " + std::to_string(video.Postavy.kCapacity));
    if (!video.Postavy.resize(count)) return "nedostatek paměti";
    int32_t i = 0;
    for (pugi::xml_node cast : entry.child("casts").children("cast")) {
        TNMediaVideoPostava& person = video.Postavy[i++];
        pugi::xml_node column = cast.child("column");
        if (Reason bad = intoText("Herec", column.child_value(), K::Line, person.Herec)) return bad;
        if (Reason bad = intoText("Postava", column.next_sibling("column").child_value(), K::Line, person.Postava))
            return bad;
    }
    if (Reason bad = intoJoinedLine("Producent", entry, "producer", video.Producent)) return bad;
    if (Reason bad = intoJoinedLine("Scénář", entry, "writer", video.Scenar)) return bad;
    if (Reason bad = intoJoinedLine("Hudba", entry, "composer", video.Hudba)) return bad;
    addMedium(video.Media, valueOf(entry, "medium"));
    return std::nullopt;
}

Reason audioPart(pugi::xml_node entry, TNMediaItem& r) {
    TNMediaAudio& audio = *r.audio();
    if (Reason bad = intoJoinedLine("Vydavatel", entry, "label", audio.Vydavatel)) return bad;
    addMedium(audio.Media, valueOf(entry, "medium"));
    return std::nullopt;
}

Reason bookPart(pugi::xml_node entry, TNMediaItem& r) {
    TNMediaKniha& book = *r.kniha();
    if (Reason bad = intoJoinedLine("Nakladatelství", entry, "publisher", book.Nakladatelstvi)) return bad;
    if (Reason bad = intoText("ISBN", valueOf(entry, "isbn"), K::Line, book.ISBN)) return bad;
    if (Reason bad = intoJoinedLine("Překladatel", entry, "translator", book.JmenoPrekladatele)) return bad;
    return intoNumber("Počet stran", valueOf(entry, "pages"), kMaxPages, book.PocetStran);
}

const char* peopleOf(int kind) {
    return kind == media_enums::kVideo ? "director" : kind == media_enums::kAudio ? "artist" : "author";
}

Reason commonPart(pugi::xml_node entry, int kind, TNMediaItem& r) {
    if (Reason bad = intoText("Název", valueOf(entry, "title"), K::Line, r.Nazev)) return bad;
    if (Reason bad = intoText("Originální název", valueOf(entry, "origtitle"), K::Line, r.PuvodniNazev)) return bad;
    const std::string people = peopleOf(kind);
    if (Reason bad = intoJoinedLine("Interpret", entry, people, r.Interpret)) return bad;
    const std::string_view year = kind == media_enums::kKniha ? valueOf(entry, "pub_year") : valueOf(entry, "year");
    if (Reason bad = importYear(year, r.DatumVydani)) return fieldReason("Rok vydání", *bad);
    if (Reason bad = intoJoinedLine("Jazyk", entry, "language", r.Jazyk)) return bad;
    if (Reason bad = intoJoinedLine("Země původu", entry, "nationality", r.ZemePuvodu)) return bad;
    if (Reason bad = intoText("Poznámka", plainParagraph(valueOf(entry, "comments")), K::Memo, r.Poznamka)) return bad;
    if (Reason bad = intoText("Popis", plainParagraph(valueOf(entry, "plot")), K::Memo, r.Popis)) return bad;
    return rating(valueOf(entry, "rating"), r.Hodnoceni);
}

Reason importEntry(pugi::xml_node entry, int kind, ImportBatch& batch, std::unique_ptr<TNMediaItem>& record) {
    record = batch.newRecord(kind);
    if (!record) return "nedostatek paměti";
    TNMediaItem& r = *record;
    if (Reason bad = commonPart(entry, kind, r)) return bad;
    Reason part = kind == media_enums::kVideo   ? videoPart(entry, r)
                  : kind == media_enums::kAudio ? audioPart(entry, r)
                                                : bookPart(entry, r);
    if (part) return part;
    const std::vector<std::string_view> genres = valuesOf(entry, "genre");
    const std::vector<std::string_view> keywords = valuesOf(entry, "keyword");
    if (Reason bad = checkNames(genres)) return fieldReason("Kategorie", *bad);
    if (Reason bad = checkNames(keywords)) return fieldReason("Klíčová slova", *bad);
    if (Reason bad = importNames(genres, r.Kategorie, [&batch](const TNString& n) { return batch.categoryId(n); }))
        return fieldReason("Kategorie", *bad);
    if (Reason bad = importNames(keywords, r.Keywords, [&batch](const TNString& n) { return batch.keywordId(n); }))
        return fieldReason("Klíčová slova", *bad);
    return std::nullopt;
}

bool addCover(const TellicoArchive& archive, std::string_view id, TNMediaItem& r, const CoverSink& covers) {
    const auto picture = archive.image(trimmed(id));
    if (!picture) return false;
    if (!r.Obaly.resize(1)) return false;
    if (covers(r.Obaly[0], *picture)) return true;
    r.Obaly.resize(0);
    return false;
}

bool parse(const TellicoArchive& archive, pugi::xml_document& xml, pugi::xml_node& collection) {
    // No DOCTYPE processing: entities other than XML's five are never expanded.
    const pugi::xml_parse_result parsed =
        xml.load_buffer(archive.xml().data(), archive.xml().size(), pugi::parse_default, pugi::encoding_utf8);
    collection = xml.child("tellico").child("collection");
    return parsed && collection;
}

}  // namespace

std::optional<TellicoSummary> summarizeTellico(const TellicoArchive& archive, size_t titles) {
    pugi::xml_document xml;
    pugi::xml_node collection;
    if (!parse(archive, xml, collection)) return std::nullopt;
    TellicoSummary summary;
    summary.kind = kindOfCollection(collection.attribute("type").as_int());
    for (pugi::xml_node entry : collection.children("entry")) {
        if (summary.firstTitles.size() < titles) summary.firstTitles.emplace_back(valueOf(entry, "title"));
        ++summary.entries;
    }
    return summary;
}

TellicoImportResult importTellico(const TellicoArchive& archive, ImportBatch& batch, const ImportProgress& progress,
                                  const CoverSink& covers) {
    using Status = TellicoImportResult::Status;
    TellicoImportResult result;
    pugi::xml_document xml;
    pugi::xml_node collection;
    if (!parse(archive, xml, collection)) {
        result.status = Status::NotTellico;
        result.problem = "Soubor není sbírka programu Tellico nebo je poškozený.";
        return result;
    }
    const int kind = kindOfCollection(collection.attribute("type").as_int());
    if (kind == 0) {
        result.status = Status::UnsupportedCollection;
        result.problem = "Importovat lze jen sbírku knih, filmů nebo hudby.";
        return result;
    }
    int64_t total = 0;
    for ([[maybe_unused]] pugi::xml_node entry : collection.children("entry")) ++total;
    int64_t done = 0;
    for (pugi::xml_node entry : collection.children("entry")) {
        if (progress && done % kProgressStep == 0 && !progress(done, total)) {
            result.status = Status::Cancelled;
            return result;
        }
        ++done;
        std::unique_ptr<TNMediaItem> record;
        if (Reason bad = importEntry(entry, kind, batch, record)) {
            batch.refuse(static_cast<int>(done), *bad);
            continue;
        }
        const std::string_view cover = valueOf(entry, "cover");
        if (!trimmed(cover).empty() && (!covers || !addCover(archive, cover, *record, covers))) ++result.coversLeftOut;
        batch.add(std::move(record));
    }
    if (progress && !progress(total, total)) result.status = Status::Cancelled;
    return result;
}

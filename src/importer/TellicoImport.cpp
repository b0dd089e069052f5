/*
 * Turns the entries of a Tellico collection into catalogue records, or only summarizes them.
 * readCollection feeds the archive's XML to a reader, which calls a handler with the collection
 * type and then with the entries; Summarizer counts them and EntryImporter makes records.
 * importTellico runs EntryImporter twice, first without a batch to count, then with it. For an
 * entry, importEntry fills the common fields, then those of its kind, then categories and
 * keywords. A Reason coming back from there refuses that entry alone, and the reading goes on with
 * the next.
 */
#include "importer/TellicoImport.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "document/CatalogueFile.h"
#include "importer/ImportFields.h"
#include "importer/ImportedMedium.h"
#include "importer/ImportedValues.h"
#include "importer/TellicoCollections.h"
#include "importer/TellicoTracks.h"
#include "importer/TellicoXml.h"

namespace {

using Reason = ImportReason;
using K = ImportedTextKind;

constexpr int32_t kMaxMinutes = 99999;
constexpr int32_t kMaxPages = 0xFFFF;

// How the entries of a collection become records: the collection's type and the kind its
// records take.
struct Shape {
    // Kept beside the kind because several types share one: books (2) and comics (6) are both
    // kKniha, yet only comics have their artist taken as the illustrator.
    int type = 0;
    int kind = 0;
    std::string_view maker;
};

std::string_view valueOf(const XmlElement& entry, std::string_view name) { return entry.childText(name); }

// The fields of an entry some record field takes (single or as the list of several), and
// those that only tell when the entry was made or changed.
bool isTakenField(std::string_view name) {
    // One list serves all kinds and is used only to tell what was left out. A field newly taken by
    // the import belongs here too, or it would still be reported as left out.
    static constexpr std::string_view kTaken[] = {
        "title",        "origtitle", "year",     "pub_year",  "language",  "languages",  "nationality", "nationalitys",
        "comments",     "plot",      "rating",   "genre",     "genres",    "keyword",    "keywords",    "cover",
        "author",       "authors",   "director", "directors", "artist",    "artists",    "writer",      "writers",
        "running-time", "cast",      "casts",    "producer",  "producers", "composer",   "composers",   "medium",
        "label",        "labels",    "track",    "tracks",    "publisher", "publishers", "isbn",        "translator",
        "translators",  "pages",     "cdate",    "mdate",     "id",        "description"};
    return std::find(std::begin(kTaken), std::end(kTaken), name) != std::end(kTaken);
}

// The values of a multiple-value field, whose list is named by the item's name and an s:
// <genres><genre>…</genre>…</genres>.
std::vector<std::string_view> valuesOf(const XmlElement& entry, const std::string& item) {
    // The values are views of the entry's text, not copies. Blank ones from the list are kept
    // here; joined skips them.
    std::vector<std::string_view> values;
    if (const XmlElement* list = entry.child(item + "s"))
        for (const XmlElement& value : list->children)
            if (value.name == item) values.push_back(value.text);
    // A field the collection defines as single-valued stands alone.
    if (values.empty() && !valueOf(entry, item).empty()) values.push_back(valueOf(entry, item));
    return values;
}

// Blank values leave no stray comma: "Jan", " " and " Petr " give "Jan, Petr".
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
    // Each turn passes either a whole tag or one byte, so "a<br/>b" becomes a, a line break and b.
    // Only these four spellings are known and other markup stays in the text. Copying by bytes
    // keeps UTF-8 letters whole, as the tags are plain ASCII.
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

// The reason from importText does not know its field, so the caption is put before it here, and
// callers pass the result on unchanged.
Reason intoText(std::string_view caption, std::string_view value, K kind, TNString& field, ChangedTexts& changes) {
    if (Reason bad = importText(value, kind, field, changes)) return fieldReason(caption, *bad);
    return std::nullopt;
}

// A multiple-value field joined on one line of the record.
Reason intoJoinedLine(std::string_view caption, const XmlElement& entry, const std::string& item, TNString& field,
                      ChangedTexts& changes) {
    return intoText(caption, joined(valuesOf(entry, item)), K::Line, field, changes);
}

Reason intoNumber(std::string_view caption, std::string_view value, int32_t max, int32_t& field) {
    // A missing number is no error: the field keeps the value the new record gave it.
    if (trimmed(value).empty()) return std::nullopt;
    if (Reason bad = importNumber(value, "", max, field)) return fieldReason(caption, *bad);
    return std::nullopt;
}

Reason rating(std::string_view value, int32_t& percent) {
    if (trimmed(value).empty()) return std::nullopt;
    int32_t stars = 0;
    // importNumber lets 0 through, so the lower bound is checked apart. Four stars become 80 per
    // cent.
    if (importNumber(value, "", 5, stars) || stars < 1) return fieldReason("Hodnocení", "musí být od 1 do 5");
    percent = stars * 20;
    return std::nullopt;
}

// Needs a record made as kVideo, since r.video() is used without a check; audioPart and bookPart
// rely on their kinds in the same way.
Reason videoPart(const XmlElement& entry, TNMediaItem& r, ChangedTexts& changes) {
    TNMediaVideo& video = *r.video();
    if (Reason bad = intoNumber("Délka", valueOf(entry, "running-time"), kMaxMinutes, video.Delka)) return bad;
    // The cast is gathered first because the record's array is sized once, before it is filled.
    std::vector<const XmlElement*> casts;
    if (const XmlElement* list = entry.child("casts"))
        for (const XmlElement& cast : list->children)
            if (cast.name == "cast") casts.push_back(&cast);
    const auto count = static_cast<int32_t>(casts.size());
    // Checked before resize, so that too long a cast is refused with the limit named and not as a
    // lack of memory.
    if (count > static_cast<int32_t>(video.Postavy.kCapacity))
        return fieldReason("Postavy", "záznam jich pojme nejvýš " + std::to_string(video.Postavy.kCapacity));
    if (!video.Postavy.resize(count)) return "nedostatek paměti";
    for (int32_t i = 0; i < count; ++i) {
        TNMediaVideoPostava& person = video.Postavy[i];
        std::vector<std::string_view> columns;
        for (const XmlElement& column : casts[static_cast<size_t>(i)]->children)
            if (column.name == "column") columns.push_back(column.text);
        // Makes sure of columns 0 and 1: an actor without a role gets an empty Postava. Columns
        // past the second are not used.
        columns.resize(std::max<size_t>(columns.size(), 2));
        if (Reason bad = intoText("Herec", columns[0], K::Line, person.Herec, changes)) return bad;
        if (Reason bad = intoText("Postava", columns[1], K::Line, person.Postava, changes)) return bad;
    }
    if (Reason bad = intoJoinedLine("Producent", entry, "producer", video.Producent, changes)) return bad;
    if (Reason bad = intoJoinedLine("Scénář", entry, "writer", video.Scenar, changes)) return bad;
    if (Reason bad = intoJoinedLine("Hudba", entry, "composer", video.Hudba, changes)) return bad;
    addMedium(video.Media, valueOf(entry, "medium"), changes);
    return std::nullopt;
}

Reason audioPart(const XmlElement& entry, TNMediaItem& r, ChangedTexts& changes) {
    TNMediaAudio& audio = *r.audio();
    if (Reason bad = intoJoinedLine("Vydavatel", entry, "label", audio.Vydavatel, changes)) return bad;
    // The medium goes in before the tracks, so importTracks gets Media with whatever addMedium has
    // put there.
    addMedium(audio.Media, valueOf(entry, "medium"), changes);
    return importTracks(entry, audio.Media, changes);
}

constexpr int kComics = 6;

// The pages of a bibliography's article, "123–145": the first one and how many; the count
// of a book otherwise.
Reason pages(std::string_view value, TNMediaKniha& book, const TNString& title) {
    // "123–145" gives first 123 and last 145, so 23 pages, and one chapter from page 123 of the
    // same length. Both ends count, so "12-12" is one page. A value with a dash must be a proper
    // range: "145-123" is refused and not read as a count.
    value = trimmed(value);
    for (const std::string_view dash : {"–", "-"}) {
        const auto at = value.find(dash);
        if (at == std::string_view::npos) continue;
        int32_t first = 0;
        int32_t last = 0;
        if (importNumber(value.substr(0, at), "", kMaxPages, first) ||
            importNumber(value.substr(at + dash.size()), "", kMaxPages, last) || last < first)
            return fieldReason("Počet stran", "není počet ani rozsah stran (například 123–145)");
        book.PocetStran = last - first + 1;
        if (!book.Kapitoly.resize(1)) return "nedostatek paměti";
        book.Kapitoly[0].Cislo = 1;
        book.Kapitoly[0].OdStranky = first;
        book.Kapitoly[0].PocetStran = book.PocetStran;
        // The chapter is named by the title as the record already stores it, which is why
        // commonPart has to run before bookPart.
        book.Kapitoly[0].Nazev = title;
        return std::nullopt;
    }
    return intoNumber("Počet stran", value, kMaxPages, book.PocetStran);
}

Reason bookPart(const XmlElement& entry, const Shape& shape, TNMediaItem& r, ChangedTexts& changes) {
    TNMediaKniha& book = *r.kniha();
    if (Reason bad = intoJoinedLine("Nakladatelství", entry, "publisher", book.Nakladatelstvi, changes)) return bad;
    if (Reason bad = intoText("ISBN", valueOf(entry, "isbn"), K::Line, book.ISBN, changes)) return bad;
    if (Reason bad = intoJoinedLine("Překladatel", entry, "translator", book.JmenoPrekladatele, changes)) return bad;
    // In comics the maker is the writer, so the artist has a field of its own; in other book
    // collections the artist is not read here.
    if (shape.type == kComics)
        if (Reason bad = intoJoinedLine("Ilustrátor", entry, "artist", book.JmenoIlustratora, changes)) return bad;
    return pages(valueOf(entry, "pages"), book, r.Nazev);
}

Reason commonPart(const XmlElement& entry, const Shape& shape, TNMediaItem& r, ChangedTexts& changes) {
    if (Reason bad = intoText("Název", valueOf(entry, "title"), K::Line, r.Nazev, changes)) return bad;
    if (Reason bad = intoText("Originální název", valueOf(entry, "origtitle"), K::Line, r.PuvodniNazev, changes))
        return bad;
    // Collections without a maker, such as coins or stamps, leave Interpret alone.
    if (!shape.maker.empty())
        if (Reason bad = intoJoinedLine("Interpret", entry, std::string(shape.maker), r.Interpret, changes)) return bad;
    // A bibliography gives its year as other collections do.
    const std::string_view bookYear = valueOf(entry, "pub_year");
    // pub_year counts only for books and only when filled in; otherwise the year field is used,
    // whatever the kind.
    const std::string_view year =
        shape.kind == media_enums::kKniha && !bookYear.empty() ? bookYear : valueOf(entry, "year");
    if (Reason bad = importYear(year, r.DatumVydani)) return fieldReason("Rok vydání", *bad);
    if (Reason bad = intoJoinedLine("Jazyk", entry, "language", r.Jazyk, changes)) return bad;
    if (Reason bad = intoJoinedLine("Země původu", entry, "nationality", r.ZemePuvodu, changes)) return bad;
    if (Reason bad = intoText("Poznámka", plainParagraph(valueOf(entry, "comments")), K::Memo, r.Poznamka, changes))
        return bad;
    // Games and the like describe what films tell the plot of.
    const std::string_view plot = valueOf(entry, "plot");
    // The description is taken only when the plot is empty, so an entry with both keeps just the
    // plot.
    if (Reason bad = intoText("Popis", plainParagraph(plot.empty() ? valueOf(entry, "description") : plot), K::Memo,
                              r.Popis, changes))
        return bad;
    return rating(valueOf(entry, "rating"), r.Hodnoceni);
}

// The record is set even when the entry is refused halfway, with some fields filled. The caller
// must look at the reason first and add the record only when there is none.
Reason importEntry(const XmlElement& entry, const Shape& shape, ImportBatch& batch,
                   std::unique_ptr<TNMediaItem>& record, ChangedTexts& changes) {
    const int kind = shape.kind;
    record = batch.newRecord(kind);
    if (!record) return "nedostatek paměti";
    TNMediaItem& r = *record;
    if (Reason bad = commonPart(entry, shape, r, changes)) return bad;
    // Whatever is neither video nor audio is handled as a book, so the kind must be one of the
    // three by now.
    Reason part = kind == media_enums::kVideo   ? videoPart(entry, r, changes)
                  : kind == media_enums::kAudio ? audioPart(entry, r, changes)
                                                : bookPart(entry, shape, r, changes);
    if (part) return part;
    // Categories and keywords come last because looking a name up can create it in the catalogue.
    // By then the fields above can no longer refuse the entry, and both lists are checked before
    // the first lookup, so a bad keyword does not leave new categories behind.
    const std::vector<std::string_view> genres = valuesOf(entry, "genre");
    const std::vector<std::string_view> keywords = valuesOf(entry, "keyword");
    if (Reason bad = checkNames(genres)) return fieldReason("Kategorie", *bad);
    if (Reason bad = checkNames(keywords)) return fieldReason("Klíčová slova", *bad);
    if (Reason bad = importNames(
            genres, r.Kategorie, [&batch](const TNString& n) { return batch.categoryId(n); }, changes))
        return fieldReason("Kategorie", *bad);
    if (Reason bad = importNames(
            keywords, r.Keywords, [&batch](const TNString& n) { return batch.keywordId(n); }, changes))
        return fieldReason("Klíčová slova", *bad);
    return std::nullopt;
}

// The picture the entry names as the record's first cover; the reason when it cannot be.
Reason addCover(const TellicoArchive& archive, std::string_view id, TNMediaItem& r, const CoverSink& covers) {
    // The id is trimmed as in the caller's test for a blank one; a collection of bare XML has no
    // pictures, so there it ends with this reason too.
    const auto picture = archive.image(trimmed(id));
    if (!picture) return "obrázek ve sbírce chybí nebo je příliš velký";
    if (!r.Obaly.resize(1)) return "nedostatek paměti";
    if (Reason bad = covers(r.Obaly[0], *picture)) {
        // Takes back the cover made for the picture, so the record does not keep an entry without
        // one.
        r.Obaly.resize(0);
        return bad;
    }
    return std::nullopt;
}

std::string tooManyEntries() {
    const std::string most = std::to_string(catalogue_file::kMaxRecords);
    return "Sbírka má více než " + most + " položek, databáze jich pojme nejvýše " + most + ".";
}

// Reads the collection of the archive's XML through the handler, telling progress by the bytes read.
TellicoImportResult readCollection(const TellicoArchive& archive, TellicoXmlReader::Handler& handler, bool keepEntries,
                                   const ImportProgress& progress, const std::function<std::string()>& stopReason) {
    using Status = TellicoImportResult::Status;
    TellicoXmlReader reader(handler, keepEntries);
    const auto total = static_cast<int64_t>(archive.xmlBytes());
    int64_t done = 0;
    bool cancelled = false;
    const auto read = archive.readXml([&](std::string_view piece, bool last) {
        // Progress is told before the piece is parsed, so done leaves that piece out. The total
        // may be 0 when a zip does not declare its size, and min keeps done from passing it.
        if (progress && !progress(std::min(done, total), total)) {
            cancelled = true;
            return false;
        }
        done += static_cast<int64_t>(piece.size());
        return reader.feed(piece, last);
    });
    TellicoImportResult result;
    // The order of the tests matters. A cancelled reading and one stopped by the handler both come
    // back from readXml as Stopped, so the flag and the reader are asked before read is looked at.
    // A stop without a reason counts as Done. A Stopped that neither explains ends as NotTellico,
    // as does a file read to its end without a collection in it.
    if (cancelled) {
        result.status = Status::Cancelled;
    } else if (reader.stopped()) {
        result.problem = stopReason();
        result.status = result.problem.empty() ? Status::Done : Status::Refused;
    } else if (read == TellicoArchive::XmlRead::TooLarge) {
        result.status = Status::Refused;
        result.problem = "Sbírka je příliš velká na import.";
    } else if (read != TellicoArchive::XmlRead::Ok || !reader.sawCollection()) {
        result.status = Status::NotTellico;
        result.problem = "Soubor není sbírka programu Tellico nebo je poškozený.";
    } else if (progress && !progress(total, total)) {
        result.status = Status::Cancelled;
    }
    return result;
}

// The first titles and the count of a collection's entries.
class Summarizer : public TellicoXmlReader::Handler {
public:
    explicit Summarizer(size_t titles) : titles_(titles) {}
    bool collection(int type) override {
        const TellicoCollectionType collection = tellicoCollectionType(type);
        summary.kind = collection.kind;
        summary.name = collection.name;
        return true;
    }
    bool entry(const XmlElement& entry, bool) override {
        // Titles stop at the number asked for while the count goes on to the end. An entry without
        // a title takes a place as well, so the titles match the first entries.
        if (summary.firstTitles.size() < titles_) summary.firstTitles.emplace_back(valueOf(entry, "title"));
        ++summary.entries;
        return true;
    }
    TellicoSummary summary;

private:
    size_t titles_;
};

// A record of every entry, into the batch; or, with no batch, the entries only counted.
class EntryImporter : public TellicoXmlReader::Handler {
public:
    // The archive and the cover sink are held by reference and must outlive the importer. A null
    // batch makes it only count.
    EntryImporter(const TellicoArchive& archive, ImportBatch* batch, const CoverSink& covers, int kindOfOthers)
        : archive_(archive), batch_(batch), covers_(covers), kindOfOthers_(kindOfOthers) {}

    bool collection(int type) override {
        const TellicoCollectionType collection = tellicoCollectionType(type);
        // The collection's own kind wins, and kindOfOthers fills in only for kind 0. When both are
        // 0 the answer is false, which ends the reading before the first entry, and kind() of 0
        // tells importTellico why.
        shape_ = {type, collection.kind != 0 ? collection.kind : kindOfOthers_, collection.maker};
        kind_ = shape_.kind;
        return kind_ != 0;
    }
    bool entry(const XmlElement& entry, bool tooLarge) override {
        // Refused entries count too, so the number is the entry's place in the collection, from 1.
        // It is the row number given with refusals, changes and left-out covers. The first entry
        // past kMaxRecords stops the reading.
        if (++entries_ > catalogue_file::kMaxRecords) {
            tooMany_ = true;
            return false;
        }
        if (!batch_) return true;
        std::unique_ptr<TNMediaItem> record;
        ChangedTexts changes;
        Reason bad =
            tooLarge ? Reason("položka je příliš velká") : importEntry(entry, shape_, *batch_, record, changes);
        const std::string title(trimmed(valueOf(entry, "title")));
        // The record is dropped here with its changes, and true lets the reading go on: one bad
        // entry does not spoil the rest.
        if (bad) {
            batch_->refuse(static_cast<int>(entries_), *bad, title);
            return true;
        }
        batch_->changed(static_cast<int>(entries_), title, std::move(changes));
        // Only fields with content are noted, and only for entries that became records.
        for (const XmlElement& field : entry.children)
            if (!field.text.empty() || !field.children.empty()) noteLeftOut(field.name);
        const std::string_view cover = valueOf(entry, "cover");
        if (!trimmed(cover).empty()) {
            // A cover that cannot be had does not refuse the entry: the record goes in without it
            // and the reason is listed. This has to come before the record is moved into the
            // batch.
            const Reason left = covers_ ? addCover(archive_, cover, *record, covers_) : Reason("obaly se nepřevádějí");
            if (left) leftOutCovers.push_back({static_cast<int>(entries_), *left, title});
        }
        batch_->add(std::move(record));
        return true;
    }
    int kind() const { return kind_; }
    bool tooMany() const { return tooMany_; }
    std::vector<RefusedRow> leftOutCovers;
    std::vector<std::string> leftOutFields;

private:
    void noteLeftOut(const std::string& name) {
        // Each name is listed once, in the order first met, however many entries have it.
        if (!isTakenField(name) && !isMakerField(name) &&
            std::find(leftOutFields.begin(), leftOutFields.end(), name) == leftOutFields.end())
            leftOutFields.push_back(name);
    }
    // The maker's field, single or as the list of several.
    bool isMakerField(std::string_view name) const {
        // For the maker "author" both "author" and "authors" match, while "authority" leaves "ity"
        // and does not. An empty maker is ruled out first, since every name starts with an empty
        // text.
        if (shape_.maker.empty() || !name.starts_with(shape_.maker)) return false;
        const std::string_view rest = name.substr(shape_.maker.size());
        return rest.empty() || rest == "s";
    }

    const TellicoArchive& archive_;
    ImportBatch* batch_;
    const CoverSink& covers_;
    int kindOfOthers_;
    Shape shape_;
    int kind_ = -1;  // -1 until the collection is read
    int64_t entries_ = 0;
    bool tooMany_ = false;
};

}  // namespace

std::optional<TellicoSummary> summarizeTellico(const TellicoArchive& archive, size_t titles,
                                               const ImportProgress& progress) {
    Summarizer summarizer(titles);
    // The entries are kept with their content because the titles are read from it. Summarizer does
    // not stop the reading itself, so its stop reason stays empty; a cancelled or failed reading
    // gives no summary at all.
    if (readCollection(archive, summarizer, true, progress, [] { return std::string(); }).status !=
        TellicoImportResult::Status::Done)
        return std::nullopt;
    return summarizer.summary;
}

TellicoImportResult importTellico(const TellicoArchive& archive, ImportBatch& batch, const ImportProgress& progress,
                                  const CoverSink& covers, int kindOfOthers) {
    // The entries are counted first, so a collection larger than a catalogue is refused before
    // any record is made; each reading is half of the progress.
    const auto half = [&progress](bool second) -> ImportProgress {
        // No progress stays an empty function, so readCollection can still test for it.
        if (!progress) return {};
        return [&progress, second](int64_t done, int64_t total) {
            // With a total of 1000 and 400 done, the first reading tells 200 and the second 700.
            return progress((second ? total / 2 : 0) + done / 2, total);
        };
    };
    TellicoImportResult result;
    // A null batch first, then the real one. Each reading has an importer of its own, so entry
    // numbers start again at 1 and the second finds the collection's kind anew.
    for (ImportBatch* into : {static_cast<ImportBatch*>(nullptr), &batch}) {
        EntryImporter importer(archive, into, covers, kindOfOthers);
        result =
            readCollection(archive, importer, into != nullptr, half(into != nullptr), [&importer]() -> std::string {
                if (importer.kind() == 0) return kChooseKind;
                return importer.tooMany() ? tooManyEntries() : std::string();
            });
        // readCollection knows only that the handler stopped with a reason; a kind of 0 sets a
        // collection that needs a kind chosen apart from one that is too large.
        if (result.status == TellicoImportResult::Status::Refused && importer.kind() == 0)
            result.status = TellicoImportResult::Status::UnsupportedCollection;
        result.leftOutCovers = std::move(importer.leftOutCovers);
        result.leftOutFields = std::move(importer.leftOutFields);
        // A failed or cancelled count ends here with the batch still untouched. If the second
        // reading ends early, the records added so far stay in the batch, so the caller has to
        // look at the status before using them.
        if (result.status != TellicoImportResult::Status::Done) break;
    }
    return result;
}

/*
 * Turns the fixed demo records and loans into a complete catalogue with dates, codes, covers and
 * borrowers. Each record passes through the common fields, then the part for its kind, then its
 * covers, whose full pictures are written to a folder while thumbnails stay in the record. Loans
 * come last, since they find their records by title and copy fields already filled. Invented
 * details follow from a record's position and dates count back from the clock's today, so moving a
 * record in the list changes them. The first failure stops the work and leaves the document partly
 * filled.
 */
#include "DemoCatalogue.h"

#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "CoverArt.h"
#include "DemoRecords.h"
#include "catalogue/CoverImages.h"
#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"

namespace {

constexpr int kFullPictureSide = 480;
constexpr std::array<std::string_view, 3> kCoverNames = {"Přední strana", "Zadní strana", "Vnitřní strana"};

// Splits at bars; the views point into the caller's text, which must outlive them. An empty list
// gives no parts, \"a||b\" keeps the empty middle part, and a trailing bar adds nothing.
std::vector<std::string_view> parts(std::string_view list) {
    std::vector<std::string_view> out;
    while (!list.empty()) {
        const size_t bar = list.find('|');
        out.push_back(list.substr(0, bar));
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
    return out;
}

// The date that many days before today (after it for a negative count).
TNDatumCas daysBefore(const LocalTime& today, int days) {
    using namespace std::chrono;
    // Counting in serial days lets the calendar handle month ends and leap years: one day before 1
    // March is 28 or 29 February.
    const year_month_day date{sys_days{year{today.year} / today.month / today.day} - std::chrono::days{days}};
    TNDatumCas d;
    d.year = static_cast<uint16_t>(static_cast<int>(date.year()));
    d.month = static_cast<uint16_t>(static_cast<unsigned>(date.month()));
    d.day = static_cast<uint16_t>(static_cast<unsigned>(date.day()));
    return d;
}

// Twelve digits and the EAN-13 check digit (ISBN-13 uses the same).
std::string withCheckDigit(std::string digits) {
    int sum = 0;
    // Weights alternate 1 and 3 from the left. For 978807100011 the sum is 88, so the digit is 2.
    // The outer remainder on the next line turns 10 into 0 when the sum is already a multiple of
    // ten.
    for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 ? 3 : 1);
    digits += static_cast<char>('0' + (10 - sum % 10) % 10);
    return digits;
}

std::string padded(int value, size_t width) {
    std::string text = std::to_string(value);
    // The comparison guards the unsigned subtraction. A value longer than the width is kept whole:
    // 7 at width 3 gives 007, but 1234 stays 1234.
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// A small spread of lengths and page counts that follows from the position, not a random one.
int spread(int seed, int range) { return (seed * 37 + 11) % range; }

void fillAudio(TNMediaAudio& audio, const DemoRecord& r, int n) {
    audio.Vydavatel = cz(r.publisher);
    const auto titles = parts(r.contents);
    // A record without contents gets no medium at all, rather than an empty disc.
    if (titles.empty()) return;
    audio.Media.resize(1);
    TNMediaAudioMedium& cd = audio.Media[0];
    cd.Typ = 1;  // CD
    cd.Oznaceni = "CD 1";
    cd.Nazev = cz(r.title);
    cd.Stopy.resize(static_cast<int32_t>(titles.size()));
    for (int32_t i = 0; i < cd.Stopy.count(); ++i) {
        TNMediaAudioStopa& track = cd.Stopy[i];
        track.Cislo = i + 1;
        track.Nazev = cz(titles[static_cast<size_t>(i)]);
        // Two to five minutes. The seconds below use another multiple of n, so they do not move in
        // step with the minutes.
        track.DelkaMinuty = 2 + spread(n + i, 4);
        track.DelkaSekundy = spread(n * 7 + i, 60);
    }
}

void fillVideo(TNMediaVideo& video, const DemoRecord& r, int n) {
    video.Distributor = cz(r.publisher);
    video.Delka = 80 + spread(n, 50);
    video.NormaObrazu = 1;    // PAL
    video.FormatObrazu = 2;   // 16:9
    video.KvalitaObrazu = 1;  // 100 %
    const auto cast = parts(r.contents);
    video.Postavy.resize(static_cast<int32_t>(cast.size()));
    for (int32_t i = 0; i < video.Postavy.count(); ++i) {
        const std::string_view entry = cast[static_cast<size_t>(i)];
        const size_t colon = entry.find(':');
        TNMediaVideoPostava& person = video.Postavy[i];
        person.Herec = cz(entry.substr(0, colon));
        // Entries read \"actor:role\". Without a colon the whole entry is the actor and the role
        // stays empty.
        person.Postava = cz(colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1));
        // The first two entries count as leading roles, so the demo data has to list the leads
        // first.
        person.HlavniRole = i < 2;
        person.Typ = 1;  // hero
    }
    video.Media.resize(1);
    video.Media[0].Typ = 4;  // DVD
    video.Media[0].Oznaceni = "DVD";
}

// Matches the category text exactly; a new or differently spelled category falls through to
// non-fiction.
int32_t bookType(std::string_view category) {
    if (category == "Román" || category == "Detektivka") return 2;
    if (category == "Pro děti") return 4;
    if (category == "Poezie") return 16;  // other
    return 8;                             // non-fiction
}

void fillBook(TNMediaKniha& book, const DemoRecord& r, int n) {
    book.TypKnihy = bookType(r.category);
    book.Nakladatelstvi = cz(r.publisher);
    // Adding 100000 keeps the number at six digits, which with the prefix makes the twelve the
    // check digit needs. Record 0 gets 978807100011 and the digit 2.
    book.ISBN = withCheckDigit("978807" + padded(spread(n, 900000) + 100000, 6));
    book.PocetStran = 120 + spread(n, 380);
    book.Desky = 1;      // hard
    book.Vazba = 1;      // bound
    book.Papir = 1;      // plain white
    book.StavKnihy = 2;  // excellent
    const auto chapters = parts(r.contents);
    book.Kapitoly.resize(static_cast<int32_t>(chapters.size()));
    int32_t page = 7;
    for (int32_t i = 0; i < book.Kapitoly.count(); ++i) {
        TNMediaKnihaKapitola& chapter = book.Kapitoly[i];
        chapter.Cislo = i + 1;
        chapter.Nazev = cz(chapters[static_cast<size_t>(i)]);
        chapter.OdStranky = page;
        // One share more than there are chapters leaves pages over at the end. A book of 131 pages
        // with four chapters gives 26 each, starting at 7, 33, 59 and 85.
        chapter.PocetStran = book.PocetStran / (book.Kapitoly.count() + 1);
        page += chapter.PocetStran;
    }
}

struct KindLook {
    std::string_view codePrefix, place;
};

KindLook kindLook(int32_t typ) {
    if (typ == media_enums::kAudio) return {"CD-", "Obývák, police u okna"};
    if (typ == media_enums::kVideo) return {"DVD-", "Obývák, skříňka pod televizí"};
    return {"KN-", "Pracovna, knihovna"};
}

void fillCommon(TNMediaItem& item, const DemoRecord& r, int n, int ofKind, TNMediaList& list, const LocalTime& today) {
    const KindLook look = kindLook(r.typ);
    item.Nazev = cz(r.title);
    // Without an original title the Czech one is repeated, so the field is filled either way.
    item.PuvodniNazev = cz(r.originalTitle.empty() ? r.title : r.originalTitle);
    item.Interpret = cz(r.artist);
    item.DatumVydani.year = static_cast<uint16_t>(r.year);
    item.Jazyk = cz(r.language);
    item.ZemePuvodu = cz(r.country);
    item.Hodnoceni = r.rating;
    item.PorizovaciCena = r.price * 100;
    item.Poznamka = cz(r.note);
    item.NaSeznamuPrani = r.place == DemoPlace::WishList;
    item.Smazano = r.place == DemoPlace::RecycleBin;
    item.Original = 1;
    item.Kod = TNString(std::string(look.codePrefix) + padded(ofKind, 3));
    item.Umisteni = cz(look.place);
    // Books carry an ISBN instead. Eight digits and four make the twelve needed, which holds up to
    // n = 769; beyond that n * 13 has five digits.
    if (r.typ != media_enums::kKniha) item.EAN = withCheckDigit("85901234" + padded(n * 13, 4));
    // Bought one after another over the last years, the newest last.
    const int age = (40 - n) * 23;
    // Record 0 was bought 920 days ago and each later one 23 days after the one before. Record 40
    // falls on today, and any after it would get dates in the future.
    item.DatumPorizeni = daysBefore(today, age);
    item.Vytvoreno = item.DatumPorizeni;
    item.Vytvoreno.hour = static_cast<uint16_t>(9 + n % 12);
    item.Vytvoreno.minute = static_cast<uint16_t>(spread(n, 60));
    // Copied after the hour and minute are set, so a record counts as unchanged since it was made.
    item.Zmeneno = item.Vytvoreno;
    const int32_t category = list.kategorie.list.findByName(cz(r.category), false);
    // A category the list does not know leaves the record's categories as they were.
    if (category >= 0) item.Kategorie = {list.kategorie.list.idAt(category)};
}

bool writeBytes(const std::filesystem::path& file, const TNString& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), bytes.length());
    return static_cast<bool>(out);
}

// The record's covers: a thumbnail in the record and the full picture in the covers folder,
// each cover a design and colours of its own.
bool giveCovers(TNMediaItem& item, int count, int n, int64_t& fileNumber, const std::filesystem::path& folder) {
    item.Obaly.resize(count);
    for (int32_t c = 0; c < count; ++c) {
        // Covers of one record are three designs apart, so record 0 uses designs 0, 3 and 6.
        const int design = n + c * 3;
        // Each record has four variants to itself, record 2 having 1008 to 1011; a fifth cover
        // would share one with the next record.
        const auto variant = static_cast<uint32_t>(1000 + n * 4 + c);
        const TNString full = jpegBytes(paintCoverArt(design, variant, coverArtSize(item.Typ, kFullPictureSide)));
        TNMediaObal& cover = item.Obaly[c];
        cover.Nahled = jpegBytes(paintCoverArt(design, variant, coverArtSize(item.Typ, kThumbnailSide)));
        cover.Nazev = cz(kCoverNames[static_cast<size_t>(c) % kCoverNames.size()]);
        // The counter belongs to the caller and runs on across records, so no two covers of a run
        // get the same file name.
        cover.Soubor = TNString("img" + std::to_string(fileNumber++) + ".jpg");
        if (full.empty() || cover.Nahled.empty() || !writeBytes(folder / std::string(cover.Soubor.view()), full))
            return false;
    }
    return true;
}

int32_t indexOfTitle(const TNMediaList& list, std::string_view title) {
    // Converted once, so that the loop compares titles in the catalogue's own encoding. The first
    // match wins, so a title used twice would always lend the earlier record.
    const TNString name = cz(title);
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.view(i).Nazev() == name) return i;
    return -1;
}

void setBorrower(TNPujcujici& b, const DemoBorrower& d) {
    b.fullName = cz(d.fullName);
    b.street = cz(d.street);
    b.postcode = cz(d.postcode);
    b.town = cz(d.town);
    b.country = cz("Česká republika");
    b.phone = cz(d.phone);
    b.email = cz(d.email);
}

// Lends through the loans list, so the record's IDPujcky is the id the list gave.
bool lend(CatalogueDocument& doc, const DemoLoan& d, const LocalTime& today) {
    const int32_t record = indexOfTitle(doc.list, d.title);
    // The loan is added only once the record is found, so an unknown title leaves no empty loan
    // behind.
    const int32_t index = record < 0 ? -1 : doc.loans.add();
    if (index < 0) return false;
    TNMediaItem& item = doc.list.record(record);
    TNMediaPujcka& loan = doc.loans[index];
    loan.kind = item.Typ;
    loan.code = item.Kod;
    loan.name = item.Nazev;
    loan.originalName = item.PuvodniNazev;
    loan.artist = item.Interpret;
    loan.releaseDate = item.DatumVydani;
    loan.lentOn = daysBefore(today, d.lentDaysAgo);
    // Negative when the loan is still running: lent 10 days ago for 30 days gives -20, a date 20
    // days ahead.
    loan.due = daysBefore(today, d.lentDaysAgo - d.days);
    loan.fee = d.fee * 100;
    setBorrower(loan.borrower, d.borrower);
    if (d.returned) {
        loan.returned = true;
        // Returned two days after it was due.
        loan.returnedOn = daysBefore(today, d.lentDaysAgo - d.days + 2);
        loan.paid = loan.fee;
        // Leaves before the record is marked as lent, so a finished loan stays only in the loans
        // list.
        return true;
    }
    item.Pujceno = true;
    item.IDPujcky = loan.id;
    item.Pujcovne = loan.fee;
    return true;
}

}  // namespace

bool fillDemoCatalogue(CatalogueDocument& doc, const Clock& clock, const std::filesystem::path& coversFolder) {
    doc.makeNew();
    const LocalTime today = clock.now();
    // File names start from the current time in seconds and count up from there.
    int64_t fileNumber = today.unixSeconds;
    std::array<int, 4> ofKind{};
    int n = 0;
    for (const DemoRecord& r : demoRecords()) {
        const int32_t index = doc.list.addRecord(r.typ);
        if (index < 0) return false;
        TNMediaItem& item = doc.list.record(index);
        // The count is indexed by kind, so kinds must stay within 0 to 3. It is raised before use,
        // so the codes of each kind start at 001, while n runs over all kinds together.
        fillCommon(item, r, n, ++ofKind[static_cast<size_t>(r.typ)], doc.list, today);
        if (TNMediaAudio* audio = item.audio()) fillAudio(*audio, r, n);
        if (TNMediaVideo* video = item.video()) fillVideo(*video, r, n);
        if (TNMediaKniha* book = item.kniha()) fillBook(*book, r, n);
        if (!giveCovers(item, r.covers, n, fileNumber, coversFolder)) return false;
        ++n;
    }
    for (const DemoLoan& loan : demoLoans())
        if (!lend(doc, loan, today)) return false;
    doc.list.name = cz("Moje sbírka");
    doc.list.owner = cz("Kristýna Válková");
    doc.list.note = cz("Ukázková sbírka pro snímky obrazovky a zkoušení programu.");
    return true;
}

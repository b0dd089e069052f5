#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "catalogue/IdList.h"
#include "catalogue/TNMediaAudio.h"
#include "catalogue/TNMediaKniha.h"
#include "catalogue/TNMediaObaly.h"
#include "catalogue/TNMediaVideo.h"
#include "core/Clock.h"
#include "core/FieldIO.h"
#include "core/FoldedSearch.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"
#include "core/TextHelpers.h"

// One catalogue record: common fields, covers and the part of its kind (music, film or book).
// A new object holds the new-record values; dates stored as Date4 keep only their date part in the file.
class TNMediaItem {
public:
    // The record form this program writes; version 1 is still read.
    static constexpr int kFileVersion = 2;

    int32_t ID = 0;
    bool Smazano = false;
    bool NaSeznamuPrani = false;
    TNDatumCas Vytvoreno;
    TNDatumCas Zmeneno;
    int32_t Typ = 0;  // media_enums::Kind; change it through setType so the kind part follows
    bool MamShlednuto = false;
    TNString Kod;
    std::array<uint32_t, 3> reservedTriple{255, 255, 255};
    TNString Nazev;
    TNString PuvodniNazev;
    TNString Interpret;
    TNDatumCas DatumPorizeni;
    int32_t PorizovaciCena = 0;  // hellers
    TNDatumCas DatumVydani;      // year 0: no release date
    TNString Jazyk;
    TNString ZemePuvodu;
    TNString Poznamka;
    TNString Popis;
    TNString EAN;
    int32_t Original = 0;
    bool reservedFlag = false;
    bool PovolitOdeslaniNaInternet = true;
    int32_t Hodnoceni = 0;  // per cent
    int32_t reservedByte = 0;
    int32_t IDZaznamu = -1;    // the server's identifier; -1 none
    int32_t StavOdeslani = 1;  // 1 waiting; above 1 the time of the last sending (Unix seconds)
    int32_t reservedWord = 0;
    TNIdList Kategorie;
    TNIdList Keywords;
    bool Pujceno = false;
    int32_t IDPujcky = -1;  // stored only while Pujceno
    int32_t Pujcovne = 0;   // hellers
    TNMediaObaly Obaly;
    TNString Homepage;
    TNString FanClubHomepage;
    TNString Umisteni;

    // New-record values, then Vytvoreno is now, DatumPorizeni today and DatumVydani has no year.
    void reset(const Clock& clock);
    // Discards the kind part; 1, 2 or 3 get an empty part of that kind.
    void setType(int32_t typ);
    // Deep copy. Without identifiers this record keeps its own ID and IDPujcky.
    // False when memory runs out; this record is then unchanged.
    bool copyFrom(const TNMediaItem& source, bool withIdentifiers);

    // The caller fills every entry; false for a negative count or when memory runs out.
    bool setCategoryCount(int32_t count) { return resizeIdList(Kategorie, count); }
    bool setKeywordCount(int32_t count) { return resizeIdList(Keywords, count); }

    // Search scopes of the main window: 1 Nazev, 2 PuvodniNazev, 3 Interpret, 4 Popis,
    // 5 Poznamka, 6 Jazyk, 7 ZemePuvodu; 0 any of them. Case-insensitive for A-Z.
    bool containsText(std::string_view text, int selector) const;
    // The same with the text prepared once for a search over many records.
    bool containsText(const FoldedSearch& search, int selector) const;

    // The kind part, or null when the record is of another kind.
    TNMediaAudio* audio() { return std::get_if<TNMediaAudio>(&part_); }
    const TNMediaAudio* audio() const { return std::get_if<TNMediaAudio>(&part_); }
    TNMediaVideo* video() { return std::get_if<TNMediaVideo>(&part_); }
    const TNMediaVideo* video() const { return std::get_if<TNMediaVideo>(&part_); }
    TNMediaKniha* kniha() { return std::get_if<TNMediaKniha>(&part_); }
    const TNMediaKniha* kniha() const { return std::get_if<TNMediaKniha>(&part_); }

    // The record in its catalogue-file form. Reading starts from new-record values, so fields
    // a version-1 record lacks keep them; any damage fails the read (and the reader).
    bool read(FieldReader& r, int version);
    // Passes over a record of the current version with every check read() makes, keeping nothing.
    template <class Reader>
    static bool skip(Reader& r);
    // Always the current version. A record whose amounts the file cannot hold fails the
    // writer instead of being stored with other amounts.
    void write(FieldWriter& w) const;
    // False when PorizovaciCena or Pujcovne is above what the file keeps (655,35 Kč).
    bool moneyStorable() const { return moneyFits(PorizovaciCena) && moneyFits(Pujcovne); }

    // Every member, the time parts of date-only fields included.
    friend bool operator==(const TNMediaItem&, const TNMediaItem&) = default;

private:
    bool readKindPart(FieldReader& r, int version);
    void writeKindPart(FieldWriter& w) const;

    // The alternative's index is the kind code: 1 audio, 2 video, 3 book.
    std::variant<std::monostate, TNMediaAudio, TNMediaVideo, TNMediaKniha> part_;
};

// The texts the main window's search scopes look in, scope 1 first (see containsText).
inline constexpr std::array<TNString TNMediaItem::*, 7> kSearchScopes = {
    &TNMediaItem::Nazev,    &TNMediaItem::PuvodniNazev, &TNMediaItem::Interpret, &TNMediaItem::Popis,
    &TNMediaItem::Poznamka, &TNMediaItem::Jazyk,        &TNMediaItem::ZemePuvodu};

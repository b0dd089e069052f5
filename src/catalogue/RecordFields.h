/*
 * Describes a catalogue record as constant tuples of field descriptors, each tying a stored form
 * to a member and its options. kItem holds what all kinds share, and kAudio, kVideo or kBook
 * continues it. A field of form Items holds a sub-list whose entries have a table of their own,
 * found through tableOf: an audio record leads to kAudioMedium and from there to kAudioTrack. Typ
 * is set through setType and comes before the kind part. Since tuple order is file order, moving,
 * removing or inserting an entry changes where all later data is found.
 */
#pragma once

#include <tuple>

#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaItem.h"
#include "core/FieldTable.h"

// Every field of a catalogue record, part by part, in the order of the catalogue file.
// Adding a field here adds it to the file, the dump and (with a server name) the server's requests.
namespace record_fields {

using fields::field;
using fields::Server;
using fields::setBy;
using fields::storedIf;
using enum fields::Stored;

// Limit for the record's Poznamka. Its Text16 form has a 16-bit length prefix, which could count
// up to 65535, so this number and not the form is the tighter bound. The Poznamka of a cover has
// no such limit.
inline constexpr int64_t kNoteLength = 2048;
// Shared by the record's Popis and the book's UdajeOAutorovi, both Text16, so changing it affects
// the two together. It has to stay within the 65535 a 16-bit prefix can count.
inline constexpr int64_t kLongText = 32000;

// One entry of the record's Obaly list. No field here has a server name, so covers stay out of the
// server's requests. Soubor and Nahled also lack a caption, while the dump still names both.
inline constexpr auto kCover = std::tuple{
    field<Text16>(&TNMediaObal::Soubor, {.dump = "Soubor"}),
    field<Bytes32>(&TNMediaObal::Nahled, {.dump = "NahledBytes"}),  // the dump shows only the size
    field<Text16>(&TNMediaObal::Nazev, {.dump = "Nazev", .caption = "Název"}),
    field<Text16>(&TNMediaObal::Poznamka, {.dump = "Poznamka", .caption = "Poznámka"}),
};

// The common beginning of audio and video media, joined in front of both medium tables, so a field
// added here moves the data behind it in both. reservedBytes has neither a dump name nor a caption
// but still takes its place in the file; dropping such an entry would make Oznaceni start at the
// wrong byte.
inline constexpr auto kMediumHead = std::tuple{
    field<U1>(&TNMediaMediumHead::Typ, {.dump = "Typ", .caption = "Typ média"}),
    field<U1>(&TNMediaMediumHead::reservedBytes),
    field<Text8>(&TNMediaMediumHead::Oznaceni, {.dump = "Oznaceni", .caption = "Označení"}),
    field<Text8>(&TNMediaMediumHead::Nazev, {.dump = "Nazev", .caption = "Název"}),
    field<Text8>(&TNMediaMediumHead::Obsah, {.dump = "Obsah", .caption = "Obsah"}),
};

// The playing time is split into two one-byte fields, so a track of 3:45 is stored as 3 and 45,
// and the total has to be computed as 3 * 60 + 45 = 225 seconds. Units carry their own leading
// space: set straight after the number they give "128 kbit/s", whereas the record's Hodnoceni uses
// a bare "%" and gives "85%".
inline constexpr auto kAudioTrack = std::tuple{
    field<U1>(&TNMediaAudioStopa::Typ, {.dump = "Typ", .caption = "Typ stopy"}),
    field<U2>(&TNMediaAudioStopa::Cislo, {.dump = "Cislo", .caption = "Číslo"}),
    field<U1>(&TNMediaAudioStopa::reservedByte),
    field<U1>(&TNMediaAudioStopa::DelkaMinuty, {.dump = "DelkaMinuty", .caption = "Délka (minuty)"}),
    field<U1>(&TNMediaAudioStopa::DelkaSekundy, {.dump = "DelkaSekundy", .caption = "Délka (sekundy)"}),
    field<Text8>(&TNMediaAudioStopa::Nazev, {.dump = "Nazev", .caption = "Název"}),
    field<Text8>(&TNMediaAudioStopa::Interpret, {.dump = "Interpret", .caption = "Interpret"}),
    field<Text8>(&TNMediaAudioStopa::Text, {.dump = "Text", .caption = "Text"}),
    field<Text8>(&TNMediaAudioStopa::Hudba, {.dump = "Hudba", .caption = "Hudba"}),
    field<Text16>(&TNMediaAudioStopa::Popis, {.dump = "Popis", .caption = "Popis"}),
    field<I4>(&TNMediaAudioStopa::DatovyTok, {.dump = "DatovyTok", .caption = "Datový tok", .unit = " kbit/s"}),
    field<I4>(&TNMediaAudioStopa::VelikostSouboru,
              {.dump = "VelikostSouboru", .caption = "Velikost souboru", .unit = " MB"}),
    field<Text8>(&TNMediaAudioStopa::Komprese, {.dump = "Komprese", .caption = "Komprese"}),
};

// tuple_cat makes one flat table: the five head fields, then reservedText, then the tracks. The
// reserved text exists only for audio, so from the sixth field on the layout differs from
// kVideoMedium and the two cannot stand in for each other.
inline constexpr auto kAudioMedium =
    std::tuple_cat(kMediumHead, std::tuple{
                                    field<Text16>(&TNMediaAudioMedium::reservedText),
                                    field<Items>(&TNMediaAudioMedium::Stopy, {.dump = "Stopy", .caption = "Stopy"}),
                                });

// The kind part of an audio record. Only the first three texts have server names; the copy
// protection flag and the media stay local. reservedTexts keeps its place between the flag and the
// media list although neither the dump nor a caption shows it.
inline constexpr auto kAudio = std::tuple{
    field<Text8>(&TNMediaAudio::Vydavatel, {.dump = "Vydavatel", .server = "Vydavatel", .caption = "Vydavatel"}),
    field<Text8>(
        &TNMediaAudio::WwwStrankyVydavatele,
        {.dump = "WwwStrankyVydavatele", .server = "WwwStrankyVydavatele", .caption = "Www stránky vydavatele"}),
    field<Text8>(&TNMediaAudio::OSA, {.dump = "OSA", .server = "OSA", .caption = "OSA"}),
    field<Flag>(&TNMediaAudio::OchranaProtiKopirovani,
                {.dump = "OchranaProtiKopirovani", .caption = "Ochrana proti kopírování"}),
    field<Text8>(&TNMediaAudio::reservedTexts),
    field<Items>(&TNMediaAudio::Media, {.dump = "Media", .caption = "Média"}),
};

// Delka is one byte of whole minutes, so a track can hold at most 255; a 300-minute recording fits
// only in the I4 Delka of kVideo. Unlike an audio track there is no seconds field and no track
// number. The picture and sound streams each have their own compression and data rate.
inline constexpr auto kVideoTrack = std::tuple{
    field<U1>(&TNMediaVideoStopa::Typ, {.dump = "Typ", .caption = "Typ stopy"}),
    field<U1>(&TNMediaVideoStopa::Delka, {.dump = "Delka", .caption = "Délka", .unit = " minut"}),
    field<Text8>(&TNMediaVideoStopa::Nazev, {.dump = "Nazev", .caption = "Název"}),
    field<Text16>(&TNMediaVideoStopa::Popis, {.dump = "Popis", .caption = "Popis"}),
    field<Text8>(&TNMediaVideoStopa::Komprese, {.dump = "Komprese", .caption = "Komprese"}),
    field<I4>(&TNMediaVideoStopa::DatovyTok, {.dump = "DatovyTok", .caption = "Datový tok", .unit = " kbit/s"}),
    field<Text8>(&TNMediaVideoStopa::KompreseZvuku, {.dump = "KompreseZvuku", .caption = "Komprese zvuku"}),
    field<I4>(&TNMediaVideoStopa::DatovyTokZvuku,
              {.dump = "DatovyTokZvuku", .caption = "Datový tok zvuku", .unit = " kbit/s"}),
    field<I4>(&TNMediaVideoStopa::VelikostSouboru,
              {.dump = "VelikostSouboru", .caption = "Velikost souboru", .unit = " MB"}),
    field<U1>(&TNMediaVideoStopa::FormatObrazu, {.dump = "FormatObrazu", .caption = "Formát obrazu"}),
    field<Text8>(&TNMediaVideoStopa::Rozliseni, {.dump = "Rozliseni", .caption = "Rozlišení"}),
};

// The track list follows the head directly, as the sixth and last field.
inline constexpr auto kVideoMedium = std::tuple_cat(
    kMediumHead, std::tuple{field<Items>(&TNMediaVideoMedium::Stopy, {.dump = "Stopy", .caption = "Stopy"})});

// Typ is a position in the character types, where media_enums::kCharacterSeparator (7) marks the
// border between cast and crew. An entry may therefore be a divider and not a person, and the
// order of the Postavy list carries meaning.
inline constexpr auto kCastMember = std::tuple{
    field<Flag>(&TNMediaVideoPostava::HlavniRole, {.dump = "HlavniRole", .caption = "Hlavní role"}),
    field<Text8>(&TNMediaVideoPostava::Herec, {.dump = "Herec", .caption = "Herec"}),
    field<Text8>(&TNMediaVideoPostava::Postava, {.dump = "Postava", .caption = "Postava"}),
    field<U1>(&TNMediaVideoPostava::Typ, {.dump = "Typ", .caption = "Typ postavy"}),
};

// The kind part of a video record. KvalitaObrazu stores a choice and not a percentage: 3 means
// 80%, as 110 - 10 * 3. It has no .choices here, and neither do NormaObrazu and FormatObrazu. Each
// Ids list is a four-byte count followed by four bytes for each identifier, so two regions take 4
// + 2 * 4 = 12 bytes and an empty list still takes 4. The two sub-lists come last, the cast before
// the media.
inline constexpr auto kVideo = std::tuple{
    field<Text8>(&TNMediaVideo::Distributor,
                 {.dump = "Distributor", .server = "Distributor", .caption = "Distributor"}),
    field<Text8>(
        &TNMediaVideo::WwwStrankyDistributora,
        {.dump = "WwwStrankyDistributora", .server = "WwwStrankyDistributora", .caption = "Www stránky distributora"}),
    field<Text8>(&TNMediaVideo::Producent, {.dump = "Producent", .server = "Producent", .caption = "Producent"}),
    field<Text8>(&TNMediaVideo::Namet, {.dump = "Namet", .server = "Namet", .caption = "Námět"}),
    field<Text8>(&TNMediaVideo::Scenar, {.dump = "Scenar", .server = "Scenar", .caption = "Scénář"}),
    field<Text8>(&TNMediaVideo::Kamera, {.dump = "Kamera", .server = "Kamera", .caption = "Kamera"}),
    field<Text8>(&TNMediaVideo::Hudba, {.dump = "Hudba", .server = "Hudba", .caption = "Hudba"}),
    field<Text8>(&TNMediaVideo::Zvuk, {.dump = "Zvuk", .server = "Zvuk", .caption = "Zvuk"}),
    field<Text8>(&TNMediaVideo::OSA, {.dump = "OSA", .server = "OSA", .caption = "OSA"}),
    field<Text8>(&TNMediaVideo::WwwStrankyIMDB,
                 {.dump = "WwwStrankyIMDB", .server = "WwwStrankyIMDB", .caption = "Www stránky IMDB"}),
    field<Flag>(&TNMediaVideo::OchranaProtiKopirovani,
                {.dump = "OchranaProtiKopirovani", .caption = "Ochrana proti kopírování"}),
    field<I4>(&TNMediaVideo::Delka,
              {.dump = "Delka", .server = "Delka", .caption = "Délka", .limit = 99999, .unit = " minut"}),
    field<Flag>(&TNMediaVideo::Barevny, {.dump = "Barevny", .server = "Barevny", .caption = "Barevný"}),
    field<Flag>(&TNMediaVideo::ObsahujeMenu, {.dump = "ObsahujeMenu", .caption = "Obsahuje menu"}),
    field<U1>(&TNMediaVideo::NormaObrazu, {.dump = "NormaObrazu", .caption = "Norma obrazu"}),
    field<U1>(&TNMediaVideo::FormatObrazu, {.dump = "FormatObrazu", .caption = "Formát obrazu"}),
    field<U1>(&TNMediaVideo::KvalitaObrazu, {.dump = "KvalitaObrazu", .caption = "Kvalita obrazu"}),
    field<Ids>(&TNMediaVideo::Regiony, {.dump = "Regiony", .caption = "Regiony"}),
    field<Ids>(&TNMediaVideo::Zvuky, {.dump = "Zvuky", .caption = "Zvukové verze"}),
    field<Ids>(&TNMediaVideo::Titulky, {.dump = "Titulky", .caption = "Titulky"}),
    field<Items>(&TNMediaVideo::Postavy, {.dump = "Postavy", .caption = "Obsazení"}),
    field<Items>(&TNMediaVideo::Media, {.dump = "Media", .caption = "Média"}),
};

// A chapter stores its first page and a page count, not its last page: from page 10 with 5 pages
// it ends on page 14. Popis is the one Text32 field in these tables, so its length prefix is wider
// than that of the Text16 descriptions elsewhere.
inline constexpr auto kChapter = std::tuple{
    field<U2>(&TNMediaKnihaKapitola::Cislo, {.dump = "Cislo", .caption = "Číslo"}),
    field<U2>(&TNMediaKnihaKapitola::OdStranky, {.dump = "OdStranky", .caption = "Od stránky"}),
    field<U2>(&TNMediaKnihaKapitola::PocetStran, {.dump = "PocetStran", .caption = "Počet stran"}),
    field<Text8>(&TNMediaKnihaKapitola::Nazev, {.dump = "Nazev", .caption = "Název"}),
    field<Text32>(&TNMediaKnihaKapitola::Popis, {.dump = "Popis", .caption = "Popis"}),
};

// The kind part of a book record. Five fields carry .choices and hold a position in the named
// table, so a Desky of 2 stands for "Měkké"; reordering such a table changes what both stored
// books and the server's values mean. StavKnihy is a number without .choices or a server name.
// PocetSvazku is a plain field, present in the file even when ViceSvazkovaKniha is false, unlike
// IDPujcky in kItem, which is stored only under its flag. MistoNarozeniAutora and the chapters are
// not exchanged with the server either.
inline constexpr auto kBook = std::tuple{
    field<U1>(&TNMediaKniha::TypKnihy,
              {.dump = "TypKnihy", .server = "TypKnihy", .caption = "Typ knihy", .choices = media_enums::kBookType}),
    field<Text8>(&TNMediaKniha::WwwStrankyAutora,
                 {.dump = "WwwStrankyAutora", .server = "WwwStrankyAutora", .caption = "Www stránky autora"}),
    field<Text8>(&TNMediaKniha::NarodnostAutora,
                 {.dump = "NarodnostAutora", .server = "NarodnostAutora", .caption = "Národnost autora"}),
    field<Date4>(&TNMediaKniha::DatumNarozeniAutora,
                 {.dump = "DatumNarozeniAutora", .server = "DatumNarozeniAutora", .caption = "Datum narození autora"}),
    field<Text8>(&TNMediaKniha::MistoNarozeniAutora,
                 {.dump = "MistoNarozeniAutora", .caption = "Místo narození autora"}),
    field<Text16>(
        &TNMediaKniha::UdajeOAutorovi,
        {.dump = "UdajeOAutorovi", .server = "UdajeOAutorovi", .caption = "Údaje o autorovi", .limit = kLongText}),
    field<Text8>(&TNMediaKniha::JmenoPrekladatele,
                 {.dump = "JmenoPrekladatele", .server = "JmenoPrekladatele", .caption = "Jméno překladatele"}),
    field<Text8>(&TNMediaKniha::JmenoIlustratora,
                 {.dump = "JmenoIlustratora", .server = "JmenoIlustratora", .caption = "Jméno ilustrátora"}),
    field<Text8>(&TNMediaKniha::Nakladatelstvi,
                 {.dump = "Nakladatelstvi", .server = "Nakladatelstvi", .caption = "Nakladatelství"}),
    // Stored with a 16-bit prefix, but as long as any other web address.
    field<Text16>(&TNMediaKniha::WwwStrankyNakladatelstvi, {.dump = "WwwStrankyNakladatelstvi",
                                                            .server = "WwwStrankyNakladatelstvi",
                                                            .caption = "Www stránky nakladatelství",
                                                            .limit = 255}),
    field<Text8>(&TNMediaKniha::ISBN, {.dump = "ISBN", .server = "ISBN", .caption = "ISBN"}),
    field<U2>(&TNMediaKniha::CisloVydani, {.dump = "CisloVydani", .server = "CisloVydani", .caption = "Číslo vydání"}),
    field<Date4>(
        &TNMediaKniha::DatumVydaniOriginalu,
        {.dump = "DatumVydaniOriginalu", .server = "DatumVydaniOriginalu", .caption = "Datum vydání originálu"}),
    field<Text8>(&TNMediaKniha::FormatKnihy,
                 {.dump = "FormatKnihy", .server = "FormatKnihy", .caption = "Formát knihy"}),
    field<U2>(&TNMediaKniha::PocetStran, {.dump = "PocetStran", .server = "PocetStran", .caption = "Počet stran"}),
    field<U1>(&TNMediaKniha::Desky,
              {.dump = "Desky", .server = "Desky", .caption = "Desky", .choices = media_enums::kCovers}),
    field<U1>(&TNMediaKniha::Vazba,
              {.dump = "Vazba", .server = "Vazba", .caption = "Vazba", .choices = media_enums::kBinding}),
    field<U1>(&TNMediaKniha::Papir,
              {.dump = "Papir", .server = "Papir", .caption = "Papír", .choices = media_enums::kPaper}),
    field<Flag>(&TNMediaKniha::PapirovaObalka,
                {.dump = "PapirovaObalka", .server = "PapirovaObalka", .caption = "Papírová obálka"}),
    field<Flag>(&TNMediaKniha::Zalozka, {.dump = "Zalozka", .server = "Zalozka", .caption = "Záložka"}),
    field<Flag>(&TNMediaKniha::ViceSvazkovaKniha,
                {.dump = "ViceSvazkovaKniha", .server = "ViceSvazkovaKniha", .caption = "Vícesvazková kniha"}),
    field<U2>(&TNMediaKniha::PocetSvazku, {.dump = "PocetSvazku", .server = "PocetSvazku", .caption = "Počet svazků"}),
    field<U1>(&TNMediaKniha::ObsahujeObrazky, {.dump = "ObsahujeObrazky",
                                               .server = "ObsahujeObrazky",
                                               .caption = "Obsahuje obrázky",
                                               .choices = media_enums::kPictures}),
    field<Flag>(&TNMediaKniha::KnihaJeBarevna,
                {.dump = "KnihaJeBarevna", .server = "KnihaJeBarevna", .caption = "Kniha je barevná"}),
    field<U1>(&TNMediaKniha::StavKnihy, {.dump = "StavKnihy", .caption = "Stav knihy"}),
    field<Items>(&TNMediaKniha::Kapitoly, {.dump = "Kapitoly", .caption = "Kapitoly"}),
};

// The common fields; the kind part follows them in the file.
inline constexpr auto kItem = std::tuple{
    field<I4>(&TNMediaItem::ID, {.dump = "ID"}),
    field<Flag>(&TNMediaItem::Smazano, {.dump = "Smazano", .caption = "Smazáno"}),
    field<Flag>(&TNMediaItem::NaSeznamuPrani, {.dump = "NaSeznamuPrani", .caption = "Na seznamu přání"}),
    field<Stamp7>(&TNMediaItem::Vytvoreno, {.dump = "Vytvoreno", .caption = "Vytvořeno"}),
    field<Stamp7>(&TNMediaItem::Zmeneno, {.dump = "Zmeneno", .caption = "Změněno"}),
    setBy<U2>(&TNMediaItem::setType, &TNMediaItem::Typ,
              {.dump = "Typ", .server = "Typ", .way = Server::SendOnly, .caption = "Typ", .sendRank = -1}),
    field<Flag>(&TNMediaItem::MamShlednuto, {.dump = "MamShlednuto", .caption = "Mám shlédnuto", .since = 2}),
    field<Text8>(&TNMediaItem::Kod, {.dump = "Kod", .caption = "Kód"}),
    field<U1>(&TNMediaItem::reservedTriple),
    field<Text8>(&TNMediaItem::Nazev, {.dump = "Nazev", .server = "Nazev", .caption = "Název"}),
    field<Text8>(&TNMediaItem::PuvodniNazev,
                 {.dump = "PuvodniNazev", .server = "PuvodniNazev", .caption = "Původní název"}),
    // The caption follows the kind: "Interpret", "Režie" or "Autor".
    field<Text8>(&TNMediaItem::Interpret,
                 {.dump = "Interpret", .server = "Interpret", .caption = "Interpret", .gapAfter = true}),
    field<Date4>(&TNMediaItem::DatumPorizeni, {.dump = "DatumPorizeni", .caption = "Datum pořízení"}),
    field<U2>(&TNMediaItem::PorizovaciCena,
              {.dump = "PorizovaciCena", .caption = "Pořizovací cena", .since = 2, .unit = " hal."}),
    field<Date4>(&TNMediaItem::DatumVydani,
                 {.dump = "DatumVydani", .server = "DatumVydani", .caption = "Datum vydání"}),
    field<Text8>(&TNMediaItem::Jazyk, {.dump = "Jazyk", .server = "Jazyk", .caption = "Jazyk"}),
    field<Text8>(&TNMediaItem::ZemePuvodu, {.dump = "ZemePuvodu", .server = "ZemePuvodu", .caption = "Země původu"}),
    field<Text16>(&TNMediaItem::Poznamka,
                  {.dump = "Poznamka", .server = "Poznamka", .caption = "Poznámka", .limit = kNoteLength}),
    field<Text16>(&TNMediaItem::Popis,
                  {.dump = "Popis", .server = "Popis", .caption = "Popis", .since = 2, .limit = kLongText}),
    field<Text8>(&TNMediaItem::EAN, {.dump = "EAN", .caption = "EAN"}),
    field<U1>(&TNMediaItem::Original, {.dump = "Original", .caption = "Originál"}),
    field<Flag>(&TNMediaItem::reservedFlag),
    field<Flag>(&TNMediaItem::PovolitOdeslaniNaInternet,
                {.dump = "PovolitOdeslaniNaInternet", .caption = "Povolit odeslání na internet"}),
    field<U1>(&TNMediaItem::Hodnoceni, {.dump = "Hodnoceni",
                                        .server = "Hodnoceni",
                                        .way = Server::FillOnly,
                                        .caption = "Hodnocení",
                                        .limit = 100,
                                        .unit = "%"}),
    field<U1>(&TNMediaItem::reservedByte),
    field<I4>(&TNMediaItem::IDZaznamu,
              {.dump = "IDZaznamu", .server = "IDZaznamu", .way = Server::SendOnly, .sendRank = -2}),
    field<I4>(&TNMediaItem::StavOdeslani, {.dump = "StavOdeslani", .since = 2}),
    field<I4>(&TNMediaItem::reservedWord, {.since = 2}),
    field<Ids>(&TNMediaItem::Kategorie,
               {.dump = "Kategorie", .server = "Kategorie", .caption = "Kategorie", .sendRank = 1}),
    field<Ids>(&TNMediaItem::Keywords,
               {.dump = "Keywords", .server = "Keywords", .caption = "Klíčová slova", .sendRank = 1}),
    field<Flag>(&TNMediaItem::Pujceno, {.dump = "Pujceno", .caption = "Půjčeno"}),
    storedIf<I4>(&TNMediaItem::Pujceno, &TNMediaItem::IDPujcky, {.dump = "IDPujcky"}),
    field<U2>(&TNMediaItem::Pujcovne, {.dump = "Pujcovne", .caption = "Půjčovné", .unit = " hal."}),
    field<Items>(&TNMediaItem::Obaly, {.dump = "Obaly", .caption = "Obaly", .since = 2}),
    field<Text8>(&TNMediaItem::Homepage, {.dump = "Homepage", .server = "Homepage", .caption = "Www stránka"}),
    field<Text8>(
        &TNMediaItem::FanClubHomepage,
        {.dump = "FanClubHomepage", .server = "FanClubHomepage", .caption = "Www stránka fanklubu", .gapAfter = true}),
    field<Text8>(&TNMediaItem::Umisteni, {.dump = "Umisteni", .caption = "Umístění", .since = 2}),
};

// A stored record begins with fields of fixed sizes: reading one of them goes straight to it,
// and walks start after them.
inline constexpr auto kItemStart = fields::fixedStart(kItem, TNMediaItem::kFileVersion);
// A walk that starts after the fixed-size fields has not read them. If the flag of a storedIf
// field were among them, the walk could not tell whether the dependent value is in the file and
// would misplace everything behind it. Pujceno decides about IDPujcky and holds this rule because
// it comes after Kod, the first text of varying length, where the fixed part ends at the latest.
// Moving Pujceno up among the first fields stops the build here.
static_assert(!fields::storedIfFlagAmongFirst(kItem, kItemStart.fields));

// The table of a sub-list's items, for walks that go down into them.
constexpr const auto& tableOf(const TNMediaObal*) { return kCover; }
// Only the pointer's type selects the table; the unnamed argument is never read, so a null pointer
// of the right type is enough. The returned reference stays valid because the tables are
// namespace-scope constants.
constexpr const auto& tableOf(const TNMediaAudioStopa*) { return kAudioTrack; }
// Leads one level deeper, since this table ends in a track list with its own overload above.
// Covers, cast members and chapters contain no further lists.
constexpr const auto& tableOf(const TNMediaAudioMedium*) { return kAudioMedium; }
constexpr const auto& tableOf(const TNMediaVideoStopa*) { return kVideoTrack; }
// Audio and video media need separate overloads in spite of their common head, because what
// follows the head differs.
constexpr const auto& tableOf(const TNMediaVideoMedium*) { return kVideoMedium; }
constexpr const auto& tableOf(const TNMediaVideoPostava*) { return kCastMember; }
// A new kind of sub-list needs its table and an overload here; without the overload a walk into it
// does not compile.
constexpr const auto& tableOf(const TNMediaKnihaKapitola*) { return kChapter; }

}  // namespace record_fields

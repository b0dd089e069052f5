/*
 * Builds catalogue records filled with random values, drawn from one seeded generator. record()
 * picks or takes a kind, sets it on the item, fills the common fields and then the audio, video or
 * book section if the item has one. The small helpers shape a draw to the width a field is stored
 * in, and fill() sizes a list and hands its items to a lambda, which may call fill() again for
 * nested lists. Random numbers come from upTo() alone, so the order of the calls decides which
 * value lands in which field.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "catalogue/TNMediaItem.h"
#include "core/TextHelpers.h"

// How large the random records grow; every count is drawn from minItems to its maximum.
struct RandomRecordSizes {
    // Applies to lists only: text lengths and thumbnail sizes still start at 0 when this is 1.
    int minItems = 0;       // raise to 1 so every list and identifier list holds something
    int maxText = 24;       // Text8 fields (at most 255 are stored)
    int maxLongText = 300;  // Text16 and Text32 fields
    int maxIds = 6;         // each identifier list
    int maxCovers = 3;
    int maxThumbnailBytes = 2048;
    int maxMedia = 3;
    int maxTracks = 6;
    int maxCast = 8;
    int maxChapters = 6;
};

// Random records of every kind for round trips, hostile-input tests and benchmarks. Every value
// fits its stored width and survives a write and a read: stamps have no milliseconds, date-only
// fields keep the default time of day, IDPujcky is -1 unless the item is lent.
class RandomRecords {
public:
    // The same seed, sizes and sequence of calls give the same records with the same standard
    // library. None of the sizes may be negative, because they are cast to unsigned before the
    // draw.
    explicit RandomRecords(uint32_t seed, RandomRecordSizes sizes = {}) : rng_(seed), sizes_(sizes) {}

    // A record of a random kind, 0 (none) included.
    TNMediaItem record() { return record(static_cast<int32_t>(upTo(3))); }

    // Fields are drawn one after another, so a field added or moved here changes all values after
    // it for a given seed. setType() must run before the accessors at the end, which decide by
    // null or not null which section gets filled.
    TNMediaItem record(int32_t typ) {
        TNMediaItem m;
        m.ID = i32();
        m.Smazano = flag();
        m.NaSeznamuPrani = flag();
        m.Vytvoreno = stamp();
        m.Zmeneno = stamp();
        m.setType(typ);
        m.MamShlednuto = flag();
        m.Kod = text();
        // The elements are 32 bits wide in memory, yet the values stay within one byte.
        for (uint32_t& b : m.reservedTriple) b = upTo(255);
        m.Nazev = text();
        m.PuvodniNazev = text();
        m.Interpret = text();
        m.DatumPorizeni = date();
        m.PorizovaciCena = static_cast<int32_t>(upTo(kMaxStoredMoney));
        m.DatumVydani = date();
        m.Jazyk = text();
        m.ZemePuvodu = text();
        m.Poznamka = longText();
        m.Popis = longText();
        m.EAN = text();
        m.Original = u1();
        m.reservedFlag = flag();
        m.PovolitOdeslaniNaInternet = flag();
        m.Hodnoceni = u1();
        m.reservedByte = u1();
        m.IDZaznamu = i32();
        m.StavOdeslani = i32();
        m.reservedWord = i32();
        m.Kategorie = ids();
        m.Keywords = ids();
        m.Pujceno = flag();
        // Reads the flag drawn just before, so the two lines must keep their order. An item that
        // is not lent uses up no draw here.
        m.IDPujcky = m.Pujceno ? i32() : -1;
        m.Pujcovne = static_cast<int32_t>(upTo(kMaxStoredMoney));
        fill(m.Obaly, sizes_.maxCovers, [this](TNMediaObal& o) { cover(o); });
        m.Homepage = text();
        m.FanClubHomepage = text();
        m.Umisteni = text();
        if (TNMediaAudio* a = m.audio()) audio(*a);
        if (TNMediaVideo* v = m.video()) video(*v);
        if (TNMediaKniha* k = m.kniha()) kniha(*k);
        return m;
    }

    // 1..255 bytes only, so the text is also a usable C string.
    TNString text(int maxLength) {
        // The length runs from 0 to maxLength inclusive, so empty texts occur. The bytes are
        // independent draws and need not form valid UTF-8.
        TNString s;
        s.resize(static_cast<int32_t>(upTo(static_cast<uint32_t>(maxLength))));
        for (int32_t i = 0; i < s.length(); ++i) s.bytes()[i] = static_cast<uint8_t>(1 + upTo(254));
        return s;
    }

    // Both ends are included: upTo(1) gives 0 or 1, and upTo(0) gives 0.
    uint32_t upTo(uint32_t max) { return std::uniform_int_distribution<uint32_t>(0, max)(rng_); }

private:
    // The cap holds whatever the sizes say: with maxText at 1000 the length is still 0 to 255.
    TNString text() { return text(std::min(sizes_.maxText, 255)); }
    TNString longText() { return text(std::min(sizes_.maxLongText, 65535)); }
    bool flag() { return upTo(1) == 1; }
    int32_t u1() { return static_cast<int32_t>(upTo(255)); }
    int32_t u2() { return static_cast<int32_t>(upTo(65535)); }
    // Covers the whole 32-bit range, so about half of the values are negative; a draw of
    // UINT32_MAX becomes -1.
    int32_t i32() { return static_cast<int32_t>(upTo(UINT32_MAX)); }

    // With minItems 1 and max 3, low is 1 and the result is 1 + (0..2), so 1 to 3. A max below
    // minItems wins: max 0 makes low 0 and the result 0, and the subtraction cannot wrap.
    uint32_t count(int max) {
        const auto low = static_cast<uint32_t>(std::min(sizes_.minItems, max));
        return low + upTo(static_cast<uint32_t>(max) - low);
    }

    // The identifiers are independent draws: they may repeat, be negative or name nothing that
    // exists.
    TNIdList ids() {
        TNIdList list(count(sizes_.maxIds));
        for (int32_t& id : list) id = i32();
        return list;
    }

    // Days stop at 28 so that the date exists in every month. About one date in five gets year 0
    // while keeping its day and month; the others fall in 1900 to 2030.
    TNDatumCas date() {
        TNDatumCas d;
        d.day = static_cast<uint16_t>(1 + upTo(27));
        d.month = static_cast<uint16_t>(1 + upTo(11));
        d.year = static_cast<uint16_t>(upTo(4) == 0 ? 0 : 1900 + upTo(130));
        return d;
    }

    // Builds on date(), so year 0 turns up here too.
    TNDatumCas stamp() {
        TNDatumCas d = date();
        d.hour = static_cast<uint16_t>(upTo(23));
        d.minute = static_cast<uint16_t>(upTo(59));
        d.second = static_cast<uint16_t>(upTo(59));
        return d;
    }

    // The list's own capacity limits the count even when the sizes ask for more. The list is
    // resized first, and fillItem then gets a reference to an item in place, in index order.
    template <class List, class Fill>
    void fill(List& list, int max, Fill fillItem) {
        list.resize(static_cast<int32_t>(count(std::min<int>(max, static_cast<int>(List::kCapacity)))));
        for (int32_t i = 0; i < list.count(); ++i) fillItem(list[i]);
    }

    // Thumbnail bytes include 0, unlike those of text(), and do not form a real picture.
    void cover(TNMediaObal& o) {
        o.Soubor = text();
        o.Nahled.resize(static_cast<int32_t>(upTo(static_cast<uint32_t>(sizes_.maxThumbnailBytes))));
        for (int32_t i = 0; i < o.Nahled.length(); ++i) o.Nahled.bytes()[i] = static_cast<uint8_t>(upTo(255));
        o.Nazev = text();
        o.Poznamka = longText();
    }

    // Fills the part that audio and video media have in common; their own fields and tracks are
    // left to the caller.
    void mediumHead(TNMediaMediumHead& h) {
        h.Typ = u1();
        for (int32_t& b : h.reservedBytes) b = u1();
        h.Oznaceni = text();
        h.Nazev = text();
        h.Obsah = text();
    }

    // Values fit the width and not the meaning: DelkaSekundy may be 200. Tracks multiply with
    // media, so the default sizes allow up to 3 * 6 = 18 tracks in a record.
    void audio(TNMediaAudio& a) {
        a.Vydavatel = text();
        a.WwwStrankyVydavatele = text();
        a.OSA = text();
        a.OchranaProtiKopirovani = flag();
        for (TNString& t : a.reservedTexts) t = text();
        fill(a.Media, sizes_.maxMedia, [this](TNMediaAudioMedium& m) {
            mediumHead(m);
            m.reservedText = longText();
            fill(m.Stopy, sizes_.maxTracks, [this](TNMediaAudioStopa& s) {
                s.Typ = u1();
                s.Cislo = u2();
                s.reservedByte = u1();
                s.DelkaMinuty = u1();
                s.DelkaSekundy = u1();
                s.Nazev = text();
                s.Interpret = text();
                s.Text = text();
                s.Hudba = text();
                s.Popis = longText();
                s.DatovyTok = i32();
                s.VelikostSouboru = i32();
                s.Komprese = text();
            });
        });
    }

    void video(TNMediaVideo& v) {
        // The loop goes through pointers so that the fields themselves are assigned, in the order
        // listed.
        for (TNString* t : {&v.Distributor, &v.WwwStrankyDistributora, &v.Producent, &v.Namet, &v.Scenar, &v.Kamera,
                            &v.Hudba, &v.Zvuk, &v.OSA, &v.WwwStrankyIMDB})
            *t = text();
        v.OchranaProtiKopirovani = flag();
        v.Delka = i32();
        v.Barevny = flag();
        v.ObsahujeMenu = flag();
        v.NormaObrazu = u1();
        v.FormatObrazu = u1();
        v.KvalitaObrazu = u1();
        v.Regiony = ids();
        v.Zvuky = ids();
        v.Titulky = ids();
        fill(v.Postavy, sizes_.maxCast, [this](TNMediaVideoPostava& p) {
            p.HlavniRole = flag();
            p.Herec = text();
            p.Postava = text();
            p.Typ = u1();
        });
        fill(v.Media, sizes_.maxMedia, [this](TNMediaVideoMedium& m) {
            mediumHead(m);
            fill(m.Stopy, sizes_.maxTracks, [this](TNMediaVideoStopa& s) {
                s.Typ = u1();
                s.Delka = u1();
                s.Nazev = text();
                s.Popis = longText();
                s.Komprese = text();
                s.DatovyTok = i32();
                s.KompreseZvuku = text();
                s.DatovyTokZvuku = i32();
                s.VelikostSouboru = i32();
                s.FormatObrazu = u1();
                s.Rozliseni = text();
            });
        });
    }

    // The choice between text() and longText() follows the field's stored width, not its name: the
    // two web addresses here differ in it. Related fields are drawn apart, so PocetSvazku can be
    // large while ViceSvazkovaKniha is false.
    void kniha(TNMediaKniha& k) {
        k.TypKnihy = u1();
        k.WwwStrankyAutora = text();
        k.NarodnostAutora = text();
        k.DatumNarozeniAutora = date();
        k.MistoNarozeniAutora = text();
        k.UdajeOAutorovi = longText();
        k.JmenoPrekladatele = text();
        k.JmenoIlustratora = text();
        k.Nakladatelstvi = text();
        k.WwwStrankyNakladatelstvi = longText();
        k.ISBN = text();
        k.CisloVydani = u2();
        k.DatumVydaniOriginalu = date();
        k.FormatKnihy = text();
        k.PocetStran = u2();
        k.Desky = u1();
        k.Vazba = u1();
        k.Papir = u1();
        k.PapirovaObalka = flag();
        k.Zalozka = flag();
        k.ViceSvazkovaKniha = flag();
        k.PocetSvazku = u2();
        k.ObsahujeObrazky = u1();
        k.KnihaJeBarevna = flag();
        k.StavKnihy = u1();
        fill(k.Kapitoly, sizes_.maxChapters, [this](TNMediaKnihaKapitola& c) {
            c.Cislo = u2();
            c.OdStranky = u2();
            c.PocetStran = u2();
            c.Nazev = text();
            c.Popis = longText();
        });
    }

    std::mt19937 rng_;
    RandomRecordSizes sizes_;
};

// The record in the catalogue file. Version 2 adds MamShlednuto, PorizovaciCena, Popis,
// StavOdeslani, the reserved word, the covers, Umisteni and the kind part.
#include "catalogue/TNMediaItem.h"

#include "catalogue/MediaEnums.h"

bool TNMediaItem::read(FieldReader& r, int version) {
    if (version != 1 && version != 2) {
        r.fail();
        return false;
    }
    const bool v2 = version == 2;
    *this = TNMediaItem();
    ID = r.i4();
    Smazano = r.boolean();
    NaSeznamuPrani = r.boolean();
    r.stamp7(Vytvoreno);
    r.stamp7(Zmeneno);
    setType(r.u2());
    if (v2) MamShlednuto = r.boolean();
    r.text8(Kod);
    for (uint32_t& b : reservedTriple) b = r.u1();
    r.text8(Nazev);
    r.text8(PuvodniNazev);
    r.text8(Interpret);
    r.date4(DatumPorizeni);
    if (v2) PorizovaciCena = r.u2();
    r.date4(DatumVydani);
    r.text8(Jazyk);
    r.text8(ZemePuvodu);
    r.text16(Poznamka);
    if (v2) r.text16(Popis);
    r.text8(EAN);
    Original = r.u1();
    reservedFlag = r.boolean();
    PovolitOdeslaniNaInternet = r.boolean();
    Hodnoceni = r.u1();
    reservedByte = r.u1();
    IDZaznamu = r.i4();
    if (v2) {
        StavOdeslani = r.i4();
        reservedWord = r.i4();
    }
    if (!readIdList(r, Kategorie) || !readIdList(r, Keywords)) return false;
    Pujceno = r.boolean();
    if (Pujceno) IDPujcky = r.i4();
    Pujcovne = r.u2();
    if (v2 && !Obaly.read(r)) return false;
    r.text8(Homepage);
    r.text8(FanClubHomepage);
    if (v2) r.text8(Umisteni);
    return readKindPart(r, version);
}

void TNMediaItem::write(FieldWriter& w) const {
    if (!moneyStorable()) {
        w.fail();
        return;
    }
    w.i4(ID);
    w.boolean(Smazano);
    w.boolean(NaSeznamuPrani);
    w.stamp7(Vytvoreno);
    w.stamp7(Zmeneno);
    w.u2(Typ);
    w.boolean(MamShlednuto);
    w.text8(Kod);
    for (const uint32_t b : reservedTriple) w.u1(b);
    w.text8(Nazev);
    w.text8(PuvodniNazev);
    w.text8(Interpret);
    w.date4(DatumPorizeni);
    w.u2(PorizovaciCena);
    w.date4(DatumVydani);
    w.text8(Jazyk);
    w.text8(ZemePuvodu);
    w.text16(Poznamka);
    w.text16(Popis);
    w.text8(EAN);
    w.u1(Original);
    w.boolean(reservedFlag);
    w.boolean(PovolitOdeslaniNaInternet);
    w.u1(Hodnoceni);
    w.u1(reservedByte);
    w.i4(IDZaznamu);
    w.i4(StavOdeslani);
    w.i4(reservedWord);
    writeIdList(w, Kategorie);
    writeIdList(w, Keywords);
    w.boolean(Pujceno);
    if (Pujceno) w.i4(IDPujcky);
    w.u2(Pujcovne);
    Obaly.write(w);
    w.text8(Homepage);
    w.text8(FanClubHomepage);
    w.text8(Umisteni);
    writeKindPart(w);
}

// A record of no kind stores nothing here, so the presence byte exists only for kinds 1-3;
// reading it for every record would take the next record's first byte.
bool TNMediaItem::readKindPart(FieldReader& r, int version) {
    if (version == 1) {
        r.u1();  // version 1 kept no kind data, only this byte
        return r.ok();
    }
    if (std::holds_alternative<std::monostate>(part_)) return r.ok();
    // Without the part the record keeps an empty one of its kind.
    if (!r.boolean()) return r.ok();
    if (TNMediaAudio* part = audio()) return part->read(r);
    if (TNMediaVideo* part = video()) return part->read(r);
    return kniha()->read(r);
}

void TNMediaItem::writeKindPart(FieldWriter& w) const {
    // Decided by the Typ the reader will see, which keeps only the low two bytes.
    const int32_t storedTyp = static_cast<uint16_t>(Typ);
    if (storedTyp < media_enums::kAudio || storedTyp > media_enums::kKniha) return;
    // A part that does not match Typ (set without setType) is left out as the reader allows.
    const bool held = static_cast<int32_t>(part_.index()) == storedTyp;
    w.boolean(held);
    if (!held) return;
    if (const TNMediaAudio* part = audio()) part->write(w);
    if (const TNMediaVideo* part = video()) part->write(w);
    if (const TNMediaKniha* part = kniha()) part->write(w);
}

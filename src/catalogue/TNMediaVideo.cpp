#include "catalogue/TNMediaVideo.h"

#include <array>

namespace {
// The ten texts at the start of the film part, in their file order.
constexpr std::array<TNString TNMediaVideo::*, 10> kLeadingTexts = {
    &TNMediaVideo::Distributor, &TNMediaVideo::WwwStrankyDistributora,
    &TNMediaVideo::Producent,   &TNMediaVideo::Namet,
    &TNMediaVideo::Scenar,      &TNMediaVideo::Kamera,
    &TNMediaVideo::Hudba,       &TNMediaVideo::Zvuk,
    &TNMediaVideo::OSA,         &TNMediaVideo::WwwStrankyIMDB,
};
}  // namespace

bool TNMediaVideoStopa::read(FieldReader& r) {
    Typ = r.u1();
    Delka = r.u1();
    r.text8(Nazev);
    r.text16(Popis);
    r.text8(Komprese);
    DatovyTok = r.i4();
    r.text8(KompreseZvuku);
    DatovyTokZvuku = r.i4();
    VelikostSouboru = r.i4();
    FormatObrazu = r.u1();
    r.text8(Rozliseni);
    return r.ok();
}

void TNMediaVideoStopa::write(FieldWriter& w) const {
    w.u1(Typ);
    w.u1(Delka);
    w.text8(Nazev);
    w.text16(Popis);
    w.text8(Komprese);
    w.i4(DatovyTok);
    w.text8(KompreseZvuku);
    w.i4(DatovyTokZvuku);
    w.i4(VelikostSouboru);
    w.u1(FormatObrazu);
    w.text8(Rozliseni);
}

bool TNMediaVideoMedium::read(FieldReader& r) {
    readHead(r);
    return Stopy.read(r);
}

void TNMediaVideoMedium::write(FieldWriter& w) const {
    writeHead(w);
    Stopy.write(w);
}

bool TNMediaVideoPostava::read(FieldReader& r) {
    HlavniRole = r.boolean();
    r.text8(Herec);
    r.text8(Postava);
    Typ = r.u1();
    return r.ok();
}

void TNMediaVideoPostava::write(FieldWriter& w) const {
    w.boolean(HlavniRole);
    w.text8(Herec);
    w.text8(Postava);
    w.u1(Typ);
}

void TNMediaVideoPostavy::sortBy(int selector, const CharacterOrder& order) {
    TNString TNMediaVideoPostava::*field = nullptr;
    if (selector == kSortByHerec) field = &TNMediaVideoPostava::Herec;
    if (selector == kSortByPostava) field = &TNMediaVideoPostava::Postava;
    if (!field) return;
    // a goes before b exactly when b compares greater: the test by which swapping neighbours
    // until nothing moves orders the list, so the result is the same.
    stableSort([&order, field](const TNMediaVideoPostava& a, const TNMediaVideoPostava& b) {
        return order.compare((b.*field).view(), (a.*field).view()) > 0;
    });
}

bool TNMediaVideo::read(FieldReader& r) {
    for (const auto text : kLeadingTexts) r.text8(this->*text);
    OchranaProtiKopirovani = r.boolean();
    Delka = r.i4();
    Barevny = r.boolean();
    ObsahujeMenu = r.boolean();
    NormaObrazu = r.u1();
    FormatObrazu = r.u1();
    KvalitaObrazu = r.u1();
    if (!readIdList(r, Regiony) || !readIdList(r, Zvuky) || !readIdList(r, Titulky)) return false;
    return Postavy.read(r) && Media.read(r);
}

void TNMediaVideo::write(FieldWriter& w) const {
    for (const auto text : kLeadingTexts) w.text8(this->*text);
    w.boolean(OchranaProtiKopirovani);
    w.i4(Delka);
    w.boolean(Barevny);
    w.boolean(ObsahujeMenu);
    w.u1(NormaObrazu);
    w.u1(FormatObrazu);
    w.u1(KvalitaObrazu);
    writeIdList(w, Regiony);
    writeIdList(w, Zvuky);
    writeIdList(w, Titulky);
    Postavy.write(w);
    Media.write(w);
}

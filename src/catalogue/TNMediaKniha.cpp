#include "catalogue/TNMediaKniha.h"

bool TNMediaKnihaKapitola::read(FieldReader& r) {
    Cislo = r.u2();
    OdStranky = r.u2();
    PocetStran = r.u2();
    r.text8(Nazev);
    r.text32(Popis);
    return r.ok();
}

void TNMediaKnihaKapitola::write(FieldWriter& w) const {
    w.u2(Cislo);
    w.u2(OdStranky);
    w.u2(PocetStran);
    w.text8(Nazev);
    w.text32(Popis);
}

bool TNMediaKniha::read(FieldReader& r) {
    TypKnihy = r.u1();
    r.text8(WwwStrankyAutora);
    r.text8(NarodnostAutora);
    r.date4(DatumNarozeniAutora);
    r.text8(MistoNarozeniAutora);
    r.text16(UdajeOAutorovi);
    r.text8(JmenoPrekladatele);
    r.text8(JmenoIlustratora);
    r.text8(Nakladatelstvi);
    r.text16(WwwStrankyNakladatelstvi);
    r.text8(ISBN);
    CisloVydani = r.u2();
    r.date4(DatumVydaniOriginalu);
    r.text8(FormatKnihy);
    PocetStran = r.u2();
    Desky = r.u1();
    Vazba = r.u1();
    Papir = r.u1();
    PapirovaObalka = r.boolean();
    Zalozka = r.boolean();
    ViceSvazkovaKniha = r.boolean();
    PocetSvazku = r.u2();
    ObsahujeObrazky = r.u1();
    KnihaJeBarevna = r.boolean();
    StavKnihy = r.u1();
    return Kapitoly.read(r);
}

void TNMediaKniha::write(FieldWriter& w) const {
    w.u1(TypKnihy);
    w.text8(WwwStrankyAutora);
    w.text8(NarodnostAutora);
    w.date4(DatumNarozeniAutora);
    w.text8(MistoNarozeniAutora);
    w.text16(UdajeOAutorovi);
    w.text8(JmenoPrekladatele);
    w.text8(JmenoIlustratora);
    w.text8(Nakladatelstvi);
    w.text16(WwwStrankyNakladatelstvi);
    w.text8(ISBN);
    w.u2(CisloVydani);
    w.date4(DatumVydaniOriginalu);
    w.text8(FormatKnihy);
    w.u2(PocetStran);
    w.u1(Desky);
    w.u1(Vazba);
    w.u1(Papir);
    w.boolean(PapirovaObalka);
    w.boolean(Zalozka);
    w.boolean(ViceSvazkovaKniha);
    w.u2(PocetSvazku);
    w.u1(ObsahujeObrazky);
    w.boolean(KnihaJeBarevna);
    w.u1(StavKnihy);
    Kapitoly.write(w);
}

#include "catalogue/TNMediaAudio.h"

bool TNMediaAudioStopa::read(FieldReader& r) {
    Typ = r.u1();
    Cislo = r.u2();
    reservedByte = r.u1();
    DelkaMinuty = r.u1();
    DelkaSekundy = r.u1();
    r.text8(Nazev);
    r.text8(Interpret);
    r.text8(Text);
    r.text8(Hudba);
    r.text16(Popis);
    DatovyTok = r.i4();
    VelikostSouboru = r.i4();
    r.text8(Komprese);
    return r.ok();
}

void TNMediaAudioStopa::write(FieldWriter& w) const {
    w.u1(Typ);
    w.u2(Cislo);
    w.u1(reservedByte);
    w.u1(DelkaMinuty);
    w.u1(DelkaSekundy);
    w.text8(Nazev);
    w.text8(Interpret);
    w.text8(Text);
    w.text8(Hudba);
    w.text16(Popis);
    w.i4(DatovyTok);
    w.i4(VelikostSouboru);
    w.text8(Komprese);
}

bool TNMediaAudioMedium::read(FieldReader& r) {
    readHead(r);
    r.text16(reservedText);
    return Stopy.read(r);
}

void TNMediaAudioMedium::write(FieldWriter& w) const {
    writeHead(w);
    w.text16(reservedText);
    Stopy.write(w);
}

bool TNMediaAudio::read(FieldReader& r) {
    r.text8(Vydavatel);
    r.text8(WwwStrankyVydavatele);
    r.text8(OSA);
    OchranaProtiKopirovani = r.boolean();
    for (TNString& text : reservedTexts) r.text8(text);
    return Media.read(r);
}

void TNMediaAudio::write(FieldWriter& w) const {
    w.text8(Vydavatel);
    w.text8(WwwStrankyVydavatele);
    w.text8(OSA);
    w.boolean(OchranaProtiKopirovani);
    for (const TNString& text : reservedTexts) w.text8(text);
    Media.write(w);
}

#include "cli/RecordDump.h"

namespace {

void dumpCovers(JsonWriter& j, const TNMediaObaly& covers) {
    j.arrayField("Obaly");
    for (int32_t i = 0; i < covers.count(); ++i) {
        const TNMediaObal& o = covers[i];
        j.beginObject();
        j.field("Soubor", o.Soubor);
        j.field("NahledBytes", o.Nahled.length());
        j.field("Nazev", o.Nazev);
        j.field("Poznamka", o.Poznamka);
        j.endObject();
    }
    j.endArray();
}

void dumpMediumHead(JsonWriter& j, const TNMediaMediumHead& h) {
    j.field("Typ", h.Typ);
    j.field("Oznaceni", h.Oznaceni);
    j.field("Nazev", h.Nazev);
    j.field("Obsah", h.Obsah);
}

void dumpAudio(JsonWriter& j, const TNMediaAudio& a) {
    j.objectField("Audio");
    j.field("Vydavatel", a.Vydavatel);
    j.field("WwwStrankyVydavatele", a.WwwStrankyVydavatele);
    j.field("OSA", a.OSA);
    j.field("OchranaProtiKopirovani", a.OchranaProtiKopirovani);
    j.arrayField("Media");
    for (int32_t i = 0; i < a.Media.count(); ++i) {
        const TNMediaAudioMedium& m = a.Media[i];
        j.beginObject();
        dumpMediumHead(j, m);
        j.arrayField("Stopy");
        for (int32_t t = 0; t < m.Stopy.count(); ++t) {
            const TNMediaAudioStopa& s = m.Stopy[t];
            j.beginObject();
            j.field("Typ", s.Typ);
            j.field("Cislo", s.Cislo);
            j.field("DelkaMinuty", s.DelkaMinuty);
            j.field("DelkaSekundy", s.DelkaSekundy);
            j.field("Nazev", s.Nazev);
            j.field("Interpret", s.Interpret);
            j.field("Text", s.Text);
            j.field("Hudba", s.Hudba);
            j.field("Popis", s.Popis);
            j.field("DatovyTok", s.DatovyTok);
            j.field("VelikostSouboru", s.VelikostSouboru);
            j.field("Komprese", s.Komprese);
            j.endObject();
        }
        j.endArray();
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

void dumpVideo(JsonWriter& j, const TNMediaVideo& v) {
    j.objectField("Video");
    j.field("Distributor", v.Distributor);
    j.field("WwwStrankyDistributora", v.WwwStrankyDistributora);
    j.field("Producent", v.Producent);
    j.field("Namet", v.Namet);
    j.field("Scenar", v.Scenar);
    j.field("Kamera", v.Kamera);
    j.field("Hudba", v.Hudba);
    j.field("Zvuk", v.Zvuk);
    j.field("OSA", v.OSA);
    j.field("WwwStrankyIMDB", v.WwwStrankyIMDB);
    j.field("OchranaProtiKopirovani", v.OchranaProtiKopirovani);
    j.field("Delka", v.Delka);
    j.field("Barevny", v.Barevny);
    j.field("ObsahujeMenu", v.ObsahujeMenu);
    j.field("NormaObrazu", v.NormaObrazu);
    j.field("FormatObrazu", v.FormatObrazu);
    j.field("KvalitaObrazu", v.KvalitaObrazu);
    j.idsField("Regiony", v.Regiony);
    j.idsField("Zvuky", v.Zvuky);
    j.idsField("Titulky", v.Titulky);
    j.arrayField("Postavy");
    for (int32_t i = 0; i < v.Postavy.count(); ++i) {
        const TNMediaVideoPostava& p = v.Postavy[i];
        j.beginObject();
        j.field("HlavniRole", p.HlavniRole);
        j.field("Herec", p.Herec);
        j.field("Postava", p.Postava);
        j.field("Typ", p.Typ);
        j.endObject();
    }
    j.endArray();
    j.arrayField("Media");
    for (int32_t i = 0; i < v.Media.count(); ++i) {
        const TNMediaVideoMedium& m = v.Media[i];
        j.beginObject();
        dumpMediumHead(j, m);
        j.arrayField("Stopy");
        for (int32_t t = 0; t < m.Stopy.count(); ++t) {
            const TNMediaVideoStopa& s = m.Stopy[t];
            j.beginObject();
            j.field("Typ", s.Typ);
            j.field("Delka", s.Delka);
            j.field("Nazev", s.Nazev);
            j.field("Popis", s.Popis);
            j.field("Komprese", s.Komprese);
            j.field("DatovyTok", s.DatovyTok);
            j.field("KompreseZvuku", s.KompreseZvuku);
            j.field("DatovyTokZvuku", s.DatovyTokZvuku);
            j.field("VelikostSouboru", s.VelikostSouboru);
            j.field("FormatObrazu", s.FormatObrazu);
            j.field("Rozliseni", s.Rozliseni);
            j.endObject();
        }
        j.endArray();
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

void dumpKniha(JsonWriter& j, const TNMediaKniha& k) {
    j.objectField("Kniha");
    j.field("TypKnihy", k.TypKnihy);
    j.field("WwwStrankyAutora", k.WwwStrankyAutora);
    j.field("NarodnostAutora", k.NarodnostAutora);
    j.dateField("DatumNarozeniAutora", k.DatumNarozeniAutora);
    j.field("MistoNarozeniAutora", k.MistoNarozeniAutora);
    j.field("UdajeOAutorovi", k.UdajeOAutorovi);
    j.field("JmenoPrekladatele", k.JmenoPrekladatele);
    j.field("JmenoIlustratora", k.JmenoIlustratora);
    j.field("Nakladatelstvi", k.Nakladatelstvi);
    j.field("WwwStrankyNakladatelstvi", k.WwwStrankyNakladatelstvi);
    j.field("ISBN", k.ISBN);
    j.field("CisloVydani", k.CisloVydani);
    j.dateField("DatumVydaniOriginalu", k.DatumVydaniOriginalu);
    j.field("FormatKnihy", k.FormatKnihy);
    j.field("PocetStran", k.PocetStran);
    j.field("Desky", k.Desky);
    j.field("Vazba", k.Vazba);
    j.field("Papir", k.Papir);
    j.field("PapirovaObalka", k.PapirovaObalka);
    j.field("Zalozka", k.Zalozka);
    j.field("ViceSvazkovaKniha", k.ViceSvazkovaKniha);
    j.field("PocetSvazku", k.PocetSvazku);
    j.field("ObsahujeObrazky", k.ObsahujeObrazky);
    j.field("KnihaJeBarevna", k.KnihaJeBarevna);
    j.field("StavKnihy", k.StavKnihy);
    j.arrayField("Kapitoly");
    for (int32_t i = 0; i < k.Kapitoly.count(); ++i) {
        const TNMediaKnihaKapitola& c = k.Kapitoly[i];
        j.beginObject();
        j.field("Cislo", c.Cislo);
        j.field("OdStranky", c.OdStranky);
        j.field("PocetStran", c.PocetStran);
        j.field("Nazev", c.Nazev);
        j.field("Popis", c.Popis);
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

}  // namespace

void dumpRecord(JsonWriter& j, const TNMediaItem& m) {
    j.beginObject();
    j.field("ID", m.ID);
    j.field("Typ", m.Typ);
    j.field("Smazano", m.Smazano);
    j.field("NaSeznamuPrani", m.NaSeznamuPrani);
    j.stampField("Vytvoreno", m.Vytvoreno);
    j.stampField("Zmeneno", m.Zmeneno);
    j.field("MamShlednuto", m.MamShlednuto);
    j.field("Kod", m.Kod);
    j.field("Nazev", m.Nazev);
    j.field("PuvodniNazev", m.PuvodniNazev);
    j.field("Interpret", m.Interpret);
    j.dateField("DatumPorizeni", m.DatumPorizeni);
    j.field("PorizovaciCena", m.PorizovaciCena);
    j.dateField("DatumVydani", m.DatumVydani);
    j.field("Jazyk", m.Jazyk);
    j.field("ZemePuvodu", m.ZemePuvodu);
    j.field("Poznamka", m.Poznamka);
    j.field("Popis", m.Popis);
    j.field("EAN", m.EAN);
    j.field("Original", m.Original);
    j.field("PovolitOdeslaniNaInternet", m.PovolitOdeslaniNaInternet);
    j.field("Hodnoceni", m.Hodnoceni);
    j.field("IDZaznamu", m.IDZaznamu);
    j.field("StavOdeslani", m.StavOdeslani);
    j.idsField("Kategorie", m.Kategorie);
    j.idsField("Keywords", m.Keywords);
    j.field("Pujceno", m.Pujceno);
    j.field("IDPujcky", m.IDPujcky);
    j.field("Pujcovne", m.Pujcovne);
    dumpCovers(j, m.Obaly);
    j.field("Homepage", m.Homepage);
    j.field("FanClubHomepage", m.FanClubHomepage);
    j.field("Umisteni", m.Umisteni);
    if (const TNMediaAudio* a = m.audio()) dumpAudio(j, *a);
    if (const TNMediaVideo* v = m.video()) dumpVideo(j, *v);
    if (const TNMediaKniha* k = m.kniha()) dumpKniha(j, *k);
    j.endObject();
}

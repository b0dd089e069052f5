// The byte layout of records, written out field by field, so files of other writers read right.
#include <gtest/gtest.h>

#include "RecordBytes.h"
#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaItem.h"

namespace {

using namespace media_enums;

// Sets the fields to values that mostly differ from their neighbours and from the defaults, so a
// swapped or skipped field changes the bytes. It also serves as the fully filled target that a
// version 1 read must overwrite.
TNMediaItem bookRecord() {
    TNMediaItem m;
    m.ID = 0x01020304;
    m.Smazano = true;
    m.Vytvoreno = {.day = 5, .month = 3, .year = 2009, .hour = 10, .minute = 20, .second = 30};
    m.Zmeneno = {.day = 6, .month = 4, .year = 2010, .hour = 11, .minute = 21, .second = 31};
    // This creates the book part, so it must come before m.kniha() is dereferenced below.
    m.setType(kKniha);
    m.MamShlednuto = true;
    m.Kod = "K1";
    m.reservedTriple = {1, 2, 3};
    m.Nazev = "Name";
    m.PuvodniNazev = "Orig";
    m.Interpret = "Author";
    m.DatumPorizeni = {.day = 7, .month = 5, .year = 2011};
    m.PorizovaciCena = 12345;
    m.DatumVydani = {.day = 8, .month = 6, .year = 0};
    m.Jazyk = "cs";
    m.ZemePuvodu = "CZ";
    m.Poznamka = "note";
    m.Popis = "about";
    m.EAN = "859";
    m.Original = 2;
    m.reservedFlag = true;
    m.PovolitOdeslaniNaInternet = false;
    m.Hodnoceni = 80;
    m.reservedByte = 9;
    // Written as 0xFFFFFFFF, which shows that negative identifiers keep all four bytes.
    m.IDZaznamu = -1;
    m.StavOdeslani = 1234567890;
    m.reservedWord = 77;
    m.Kategorie = {5};
    m.Keywords = {6, -7};
    // Without this flag IDPujcky would not be written and every later byte would move up by four.
    m.Pujceno = true;
    m.IDPujcky = 42;
    m.Pujcovne = 500;
    m.Obaly.add();
    m.Obaly[0].Soubor = "img1.jpg";
    // The length is given because the data holds a zero byte, at which a plain C string would end
    // after two bytes.
    m.Obaly[0].Nahled = TNString(std::string_view("\xFF\xD8\x00\x01", 4));
    m.Obaly[0].Nazev = "Front";
    m.Homepage = "h";
    m.FanClubHomepage = "f";
    m.Umisteni = "shelf";
    TNMediaKniha& k = *m.kniha();
    k.TypKnihy = 2;
    k.WwwStrankyAutora = "wa";
    k.NarodnostAutora = "na";
    k.DatumNarozeniAutora = {.day = 1, .month = 2, .year = 1950};
    k.MistoNarozeniAutora = "mn";
    k.UdajeOAutorovi = "ua";
    k.JmenoPrekladatele = "jp";
    k.JmenoIlustratora = "ji";
    k.Nakladatelstvi = "nk";
    k.WwwStrankyNakladatelstvi = "wn";
    k.ISBN = "isbn";
    k.CisloVydani = 3;
    k.DatumVydaniOriginalu = {.day = 9, .month = 10, .year = 1990};
    k.FormatKnihy = "A5";
    k.PocetStran = 320;
    k.Desky = 1;
    k.Vazba = 2;
    k.Papir = 3;
    k.PapirovaObalka = true;
    k.ViceSvazkovaKniha = true;
    k.PocetSvazku = 2;
    k.ObsahujeObrazky = 4;
    k.StavKnihy = 5;
    k.Kapitoly.add(TNString("One"));
    k.Kapitoly[0].Cislo = 1;
    k.Kapitoly[0].OdStranky = 11;
    k.Kapitoly[0].PocetStran = 20;
    k.Kapitoly[0].Popis = "first";
    return m;
}

TEST(RecordLayout, BookRecordIsWrittenFieldByField) {
    Bytes expected;
    // Smazano is the first flag and NaSeznamuPrani, left false, the second. The stamps have no
    // place for milliseconds.
    expected.u4(0x01020304).u1(1).u1(0).stamp7(5, 3, 2009, 10, 20, 30).stamp7(6, 4, 2010, 11, 21, 31);
    // The type takes two bytes. The three reserved values are 32 bits wide in memory but take one
    // byte each here.
    expected.u2(3).u1(1).t8("K1").u1(1).u1(2).u1(3).t8("Name").t8("Orig").t8("Author");
    expected.date4(7, 5, 2011).u2(12345).date4(8, 6, 0).t8("cs").t8("CZ").t16("note").t16("about").t8("859");
    expected.u1(2).u1(1).u1(0).u1(80).u1(9).u4(0xFFFFFFFF).u4(1234567890).u4(77);
    // Each identifier list is a four-byte count followed by its identifiers: one category, 5, then
    // two keywords, 6 and -7.
    expected.u4(1).u4(5).u4(2).u4(6).u4(static_cast<uint32_t>(-7));
    // The loan flag decides whether the four-byte IDPujcky follows; Pujcovne is stored either way.
    expected.u1(1).u4(42).u2(500);
    // A sub-list starts with a two-byte version and a four-byte count. The thumbnail has a
    // four-byte length of its own before its raw bytes, and the closing empty text is a cover
    // field that bookRecord leaves unset.
    expected.u2(1).u4(1).t16("img1.jpg").u4(4).u1(0xFF).u1(0xD8).u1(0).u1(1).t16("Front").t16("");
    expected.t8("h").t8("f").t8("shelf");
    expected.u1(1);  // the kind part follows
    expected.u1(2).t8("wa").t8("na").date4(1, 2, 1950).t8("mn").t16("ua").t8("jp").t8("ji").t8("nk").t16("wn");
    // Every value bookRecord sets in this part is nonzero, so the zero bytes here and in the next
    // row are places it leaves alone.
    expected.t8("isbn").u2(3).date4(9, 10, 1990).t8("A5").u2(320).u1(1).u1(2).u1(3).u1(1).u1(0).u1(1).u2(2);
    expected.u1(4).u1(0).u1(5);
    // A chapter stores its numbers before its title, although the title is what add receives. The
    // description has a 32-bit length, unlike the 8-bit one of the title.
    expected.u2(1).u4(1).u2(1).u2(11).u2(20).t8("One").t32("first");

    const TNMediaItem m = bookRecord();
    EXPECT_EQ(bytesOf(m), expected.bytes());
    TNMediaItem back;
    // Reading starts from the handwritten bytes and not from the writer's output, so an error that
    // writer and reader share would still show.
    const ReadOutcome outcome = readFrom(expected.bytes(), back, 2);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.remaining, 0u);
    EXPECT_EQ(back, m);
}

// The flag alone decides about the identifier: a lent record stores it even while it is -1, and a
// record not lent drops even a real value such as 42.
TEST(RecordLayout, IDPujckyIsStoredOnlyWhileLent) {
    TNMediaItem lent;
    lent.Pujceno = true;
    TNMediaItem notLent;
    notLent.IDPujcky = 42;  // not stored, reads back as none
    // Nothing else differs in length between the two records, so the gap is exactly the four-byte
    // identifier.
    EXPECT_EQ(bytesOf(lent).size(), bytesOf(notLent).size() + 4);
    TNMediaItem back;
    ASSERT_TRUE(readFrom(bytesOf(notLent), back, 2).ok);
    EXPECT_EQ(back.IDPujcky, -1);
}

// Writes the part on its own, without the record around it, so the expected bytes begin at its
// first field with no presence byte.
TEST(RecordLayout, MusicPartIsWrittenFieldByField) {
    TNMediaAudio a;
    a.Vydavatel = "v";
    a.WwwStrankyVydavatele = "w";
    a.OSA = "o";
    a.OchranaProtiKopirovani = true;
    a.reservedTexts = {TNString("r1"), TNString("r2")};
    a.Media.add(TNString("Disc"));
    TNMediaAudioMedium& medium = a.Media[0];
    medium.Typ = 1;
    medium.reservedBytes = {4, 5, 6};
    medium.Oznaceni = "CD 1";
    medium.Obsah = "all";
    medium.reservedText = "rt";
    medium.Stopy.add(TNString("Intro"));
    TNMediaAudioStopa& track = medium.Stopy[0];
    // The whole track is replaced, including the title that add had set, so Nazev is given again.
    track = {.Typ = 2,
             .Cislo = 300,
             .reservedByte = 7,
             .DelkaMinuty = 3,
             .DelkaSekundy = 59,
             .Nazev = "Intro",
             .Interpret = "i",
             .Text = "t",
             .Hudba = "h",
             .Popis = "p",
             .DatovyTok = 192,
             .VelikostSouboru = 5,
             .Komprese = "mp3"};

    Bytes expected;
    expected.t8("v").t8("w").t8("o").u1(1).t8("r1").t8("r2");
    // The disc title passed to add comes after Oznaceni in the file, and the reserved text is the
    // one with a 16-bit length.
    expected.u2(1).u4(1).u1(1).u1(4).u1(5).u1(6).t8("CD 1").t8("Disc").t8("all").t16("rt");
    // The tracks form a sub-list inside the medium, with a version and count of their own.
    expected.u2(1).u4(1).u1(2).u2(300).u1(7).u1(3).u1(59).t8("Intro").t8("i").t8("t").t8("h").t16("p");
    expected.u4(192).u4(5).t8("mp3");
    EXPECT_EQ(bytesOf(a), expected.bytes());
}

TEST(RecordLayout, FilmPartIsWrittenFieldByField) {
    TNMediaVideo v;
    v.Distributor = "d";
    v.WwwStrankyDistributora = "wd";
    v.Producent = "p";
    v.Namet = "n";
    v.Scenar = "s";
    v.Kamera = "k";
    v.Hudba = "h";
    v.Zvuk = "z";
    v.OSA = "o";
    v.WwwStrankyIMDB = "i";
    v.Delka = 120;
    // The default is true, so only false proves that the field itself is written.
    v.ObsahujeMenu = false;
    v.NormaObrazu = 1;
    v.FormatObrazu = 2;
    v.KvalitaObrazu = 3;
    v.Regiony = {2};
    v.Titulky = {8, 9};
    v.Postavy.add();
    v.Postavy[0] = {.HlavniRole = true, .Herec = "actor", .Postava = "hero", .Typ = 1};
    v.Media.add(TNString("DVD"));
    v.Media[0].Typ = 4;
    v.Media[0].Stopy.add(TNString("Film"));
    // A track's Delka takes one byte, while the film's own Delka above takes four.
    v.Media[0].Stopy[0] = {.Typ = 8,
                           .Delka = 90,
                           .Nazev = "Film",
                           .Popis = "ds",
                           .Komprese = "mpeg2",
                           .DatovyTok = 5000,
                           .KompreseZvuku = "ac3",
                           .DatovyTokZvuku = 384,
                           .VelikostSouboru = 4000,
                           .FormatObrazu = 2,
                           .Rozliseni = "720x576"};

    Bytes expected;
    expected.t8("d").t8("wd").t8("p").t8("n").t8("s").t8("k").t8("h").t8("z").t8("o").t8("i");
    // Barevny is not set above, so its default of true shows up as a one.
    expected.u1(0).u4(120).u1(1).u1(0).u1(1).u1(2).u1(3);
    // Region 2 has a count of one before it, and subtitles 8 and 9 a count of two. The four-byte
    // zero between them is for something this test leaves unset.
    expected.u4(1).u4(2).u4(0).u4(2).u4(8).u4(9);
    expected.u2(1).u4(1).u1(1).t8("actor").t8("hero").u1(1);
    // The medium's unset reserved bytes and texts still take their places, as zeros and empty
    // texts, around the title.
    expected.u2(1).u4(1).u1(4).u1(0).u1(0).u1(0).t8("").t8("DVD").t8("");
    expected.u2(1).u4(1).u1(8).u1(90).t8("Film").t16("ds").t8("mpeg2").u4(5000).t8("ac3").u4(384).u4(4000);
    expected.u1(2).t8("720x576");
    EXPECT_EQ(bytesOf(v), expected.bytes());
}

// Version 1 lacks MamShlednuto, PorizovaciCena, Popis, StavOdeslani, the reserved word, the covers,
// Umisteni and the kind data (one unused byte stands for it).
TEST(RecordLayout, VersionOneRecordTakesNewRecordValuesForWhatItLacks) {
    Bytes v1;
    v1.u4(17).u1(0).u1(1).stamp7(5, 3, 2009, 10, 20, 30).stamp7(6, 4, 2010, 11, 21, 31);
    // The code follows the type directly, since this version has no MamShlednuto byte between
    // them.
    v1.u2(2).t8("K").u1(10).u1(20).u1(30).t8("Film").t8("Orig").t8("Director");
    // The two dates touch because the two-byte price is absent, and a single text, the note,
    // stands between the country and the EAN.
    v1.date4(7, 5, 2011).date4(8, 6, 1999).t8("en").t8("US").t16("note").t8("ean");
    v1.u1(1).u1(0).u1(1).u1(60).u1(4).u4(555);
    // Categories 3 and 4 follow their count; the final zero is the count of an empty keyword list.
    v1.u4(2).u4(3).u4(4).u4(0);
    // The loan flag works as in version 2: it is set, so identifier 8 follows before the fee of
    // 250.
    v1.u1(1).u4(8).u2(250);
    v1.t8("home").t8("fans");
    v1.u1(0);

    TNMediaItem expected;
    expected.ID = 17;
    expected.NaSeznamuPrani = true;
    expected.Vytvoreno = {.day = 5, .month = 3, .year = 2009, .hour = 10, .minute = 20, .second = 30};
    expected.Zmeneno = {.day = 6, .month = 4, .year = 2010, .hour = 11, .minute = 21, .second = 31};
    expected.setType(kVideo);
    expected.Kod = "K";
    expected.reservedTriple = {10, 20, 30};
    expected.Nazev = "Film";
    expected.PuvodniNazev = "Orig";
    expected.Interpret = "Director";
    expected.DatumPorizeni = {.day = 7, .month = 5, .year = 2011};
    expected.DatumVydani = {.day = 8, .month = 6, .year = 1999};
    expected.Jazyk = "en";
    expected.ZemePuvodu = "US";
    expected.Poznamka = "note";
    expected.EAN = "ean";
    expected.Original = 1;
    expected.PovolitOdeslaniNaInternet = true;
    expected.Hodnoceni = 60;
    expected.reservedByte = 4;
    expected.IDZaznamu = 555;
    expected.Kategorie = {3, 4};
    expected.Pujceno = true;
    expected.IDPujcky = 8;
    expected.Pujcovne = 250;
    expected.Homepage = "home";
    expected.FanClubHomepage = "fans";

    // The target starts as a full book record, so a price, description, cover, shelf or book part
    // that survives the read would break the comparison.
    TNMediaItem back = bookRecord();
    const ReadOutcome outcome = readFrom(v1.bytes(), back, 1);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.remaining, 0u);
    EXPECT_EQ(back, expected);
    // Version 1 does not store this value, so it has to come from the new-record default and not
    // from the 1234567890 held before.
    EXPECT_EQ(back.StavOdeslani, 1);
    // The kind is known from the type but its data is not, so the video part exists with its
    // defaults.
    EXPECT_TRUE(back.video() && back.video()->Barevny);
}

}  // namespace

/*
 * Keeps the demo content in two compile-time tables, one of records and one of loans, and hands
 * them out as read-only spans. A loan has no index or pointer to its record: it repeats the
 * record's title, so the tables are tied together by text alone and the compiler cannot notice
 * when they drift apart. Borrowers are constants of their own, copied whole into the loans that
 * name them. The tables sit in an unnamed namespace, so other files reach them only through the
 * two functions at the end.
 */
#include "DemoRecords.h"

#include <array>

#include "catalogue/MediaEnums.h"

namespace {

using media_enums::kAudio;
using media_enums::kKniha;
using media_enums::kVideo;

// Records hold the language as plain text, not as a code, so one constant per name keeps the
// spelling equal in the rows that share it. A string_view does not own its characters; that is
// enough here because string literals live as long as the program.
constexpr std::string_view kCzech = "čeština", kSlovak = "slovenština", kEnglish = "angličtina";
// Country follows language in a record and has the same type, so swapping kCzech and kCzechia
// would still compile. The two are independent values: the one film in English pairs kEnglish with
// "USA", written out in its row.
constexpr std::string_view kCzechia = "Česká republika", kSlovakia = "Slovensko";

// The length is deduced from the rows, so no count needs updating, but each row must then spell
// out DemoRecord. Values go by position and neighbours often share a type, so a swapped pair
// compiles: in the first row 90, 349 is 90 per cent and 349 crowns. A row that ends with the
// covers count gets DemoPlace::Shelf by default. Each kind has one wish-list row, with zero rating
// and price and no contents, and one recycle-bin row without covers. Price 0 alone does not mean a
// wish: "Staré fotografie" is a gift on the shelf.
constexpr std::array kRecords = {
    // Music: the performer, the label and the tracks of one disc.
    DemoRecord{kAudio, "Světla nad Vltavou", "", "Noční tramvaj", 2018, kCzech, kCzechia, 90, 349, "Rock",
               "Pražská deska", "Podepsáno celou kapelou po koncertě v Lucerně.",
               "Světla nad Vltavou|Poslední spoj|Karlín ve tři ráno|Holešovická|Mosty|Domů přes Letnou", 3},
    DemoRecord{kAudio, "Dlouhá zima", "", "Marta Skálová", 2015, kCzech, kCzechia, 80, 279, "Folk", "Lesní zvuk", "",
               "Dlouhá zima|Sníh na parapetu|Kamna|Dopis mámě|Jaro přijde", 1},
    DemoRecord{kAudio, "Jazz u Zlaté studny", "", "Trio Karla Vávry", 2011, kCzech, kCzechia, 85, 320, "Jazz",
               "Studio Dlouhá", "Živá nahrávka.", "Úvod|Studna|Malostranské blues|Pozdní kávička|Přídavek", 2},
    DemoRecord{kAudio, "Ozvěny lesa", "", "Smyčcový soubor Javor", 2009, kCzech, kCzechia, 75, 199, "Klasika",
               "Lesní zvuk", "", "Ranní rosa|Šumění|Bouřka nad pasekou|Večerní klid", 0},
    DemoRecord{kAudio, "Tančírna", "", "Elektrické sestry", 2021, kCzech, kCzechia, 60, 259, "Dance", "Neon Records",
               "", "Tančírna|Sobota|Světla města|Do rána|Tančírna (remix)", 1},
    DemoRecord{kAudio, "Cesta na sever", "", "Vojtěch Mráček", 2020, kCzech, kCzechia, 70, 299, "Pop", "Pražská deska",
               "", "Cesta na sever|Polární noc|Fjord|Vrať se|Sever", 2},
    DemoRecord{kAudio, "Staré fotografie", "", "Hana Kubíčková a Jiří Lhota", 2005, kCzech, kCzechia, 95, 0, "Folk",
               "Lesní zvuk", "Dárek od sestry.", "Staré fotografie|Babiččin sad|Nádraží|Listí", 1},
    DemoRecord{kAudio, "Ulice bez mena", "", "Betónový sad", 2013, kSlovak, kSlovakia, 65, 249, "Hip Hop",
               "Bratislavský beat", "", "Intro|Ulice bez mena|Panelák|Noc v meste|Outro", 0},
    DemoRecord{kAudio, "Večerní zprávy", "", "Modrá hodina", 2022, kCzech, kCzechia, 0, 0, "Rock", "Neon Records",
               "Chci na vinylu.", "", 1, DemoPlace::WishList},
    DemoRecord{kAudio, "Koncert pro čtyři ruce", "", "Lucie a Tomáš Benešovi", 2017, kCzech, kCzechia, 85, 389,
               "Klasika", "Studio Dlouhá", "", "Allegro|Andante|Scherzo|Finale", 2},
    DemoRecord{kAudio, "Mokré asfalty", "", "Polední stín", 1998, kCzech, kCzechia, 55, 150, "Hard rock",
               "Garáž Records", "Kupováno v bazaru, obal trochu odřený.", "Mokré asfalty|Benzín|Motorka|Dálnice D1", 0},
    DemoRecord{kAudio, "Písně z Pálavy", "", "Cimbálová muzika Modrý hrozen", 2012, kCzech, kCzechia, 80, 229,
               "World Music", "Moravský zvuk", "", "Pod Pálavú|Vínečko bílé|Na hrázi|Dolní Věstonice", 1},
    DemoRecord{kAudio, "Na konci léta", "", "Sandra Veselá", 2019, kCzech, kCzechia, 40, 199, "Pop", "Neon Records", "",
               "Na konci léta|Slunce|Zůstaň", 0, DemoPlace::RecycleBin},
    DemoRecord{kAudio, "Slunovrat", "", "Ansámbl Kruh", 2023, kCzech, kCzechia, 70, 310, "New Age", "Lesní zvuk", "",
               "Slunovrat|Nejdelší den|Kruh|Svítání", 2},

    // Films: the director, the distributor and the leading cast.
    DemoRecord{kVideo, "Poslední vlak do Tábora", "", "Martin Jelínek", 2016, kCzech, kCzechia, 85, 249, "Drama",
               "Filmový klub Praha", "", "Karel Dvořáček:Josef|Anna Rybová:Marie|Pavel Krejčí:výpravčí", 2},
    DemoRecord{kVideo, "Kocour z půdy", "", "Alena Dvořáková", 2010, kCzech, kCzechia, 75, 199, "Rodinný",
               "Filmový klub Praha", "Dětem se líbí.", "Eliška Tichá:Terezka|Milan Horák:táta|Bořivoj:kocour", 1},
    DemoRecord{kVideo, "Stín nad městem", "", "Radek Pokorný", 2019, kCzech, kCzechia, 80, 299, "Krimi", "Vltava Film",
               "", "Jan Kos:inspektor Malina|Petra Lišková:Hana|Viktor Sýkora:Ryba", 2},
    DemoRecord{kVideo, "Hvězdný přístav", "Star Harbour", "Daniel Šimek", 2024, kEnglish, "USA", 0, 0, "Sci-Fi",
               "Vltava Film", "Vyjde na Blu-ray v zimě.", "", 1, DemoPlace::WishList},
    DemoRecord{kVideo, "Zahrada mého dědečka", "", "Ivana Šťastná", 2014, kCzech, kCzechia, 90, 229, "Rodinný",
               "Filmový klub Praha", "", "Josef Hanák:dědeček|Klára Hanáková:Anička", 1},
    DemoRecord{kVideo, "Mlha nad Šumavou", "", "Petr Hruška", 2012, kCzech, kCzechia, 70, 179, "Krimi", "Vltava Film",
               "", "Ondřej Musil:hajný|Lenka Brázdová:Věra", 0},
    DemoRecord{kVideo, "Tři dny v Brně", "", "Kateřina Malá", 2018, kCzech, kCzechia, 65, 249, "Romantika",
               "Moravia Film", "", "Tereza Novotná:Lucie|Adam Beneš:Filip", 2},
    DemoRecord{kVideo, "Ledová cesta", "", "Jakub Bartoš", 2008, kCzech, kCzechia, 75, 150, "Dobrodružný",
               "Moravia Film", "", "Roman Havel:Vašek|Igor Kovář:Tonda|Jana Zemanová:Ola", 1},
    DemoRecord{kVideo, "Zvonař", "", "Lukáš Fiala", 2003, kCzech, kCzechia, 85, 120, "Historický", "Filmový klub Praha",
               "Sběratelská edice.", "František Bláha:mistr Jakub|Dana Vlčková:Markéta", 3},
    DemoRecord{kVideo, "Malý velký hrdina", "", "Zuzana Kratochvílová", 2020, kCzech, kCzechia, 80, 199, "Animovaný",
               "Moravia Film", "", "", 1},
    DemoRecord{kVideo, "Noční směna", "", "Ondřej Čermák", 2021, kCzech, kCzechia, 35, 99, "Komedie", "Vltava Film", "",
               "Michal Zelený:Standa|Iva Kadlecová:vrátná", 0, DemoPlace::RecycleBin},
    DemoRecord{kVideo, "Řeka bez břehů", "Rieka bez brehov", "Miroslav Kopecký", 1995, kSlovak, kSlovakia, 70, 89,
               "Dokument", "Tatra Film", "", "", 0},
    DemoRecord{kVideo, "Tajemství starého mlýna", "", "Eva Marešová", 2017, kCzech, kCzechia, 85, 219, "Rodinný",
               "Filmový klub Praha", "", "Vojta Kalina:mlynář|Bára Holá:Madla", 2},

    // Books: the author, the publishing house and the chapters.
    DemoRecord{kKniha, "Dům u tří lip", "", "Jaroslava Horáčková", 2017, kCzech, kCzechia, 90, 349, "Román",
               "Nakladatelství Lípa", "", "Příjezd|Stará zahrada|Dopisy z půdy|Svatba|Návrat", 2},
    DemoRecord{kKniha, "Krátké dějiny dlouhých zim", "", "Pavel Kroupa", 2019, kCzech, kCzechia, 75, 399, "Naučný",
               "Akademie knih", "", "Doba ledová|Malá doba ledová|Zima roku 1929|Zimy dneška", 1},
    DemoRecord{kKniha, "Vaříme s babičkou", "", "Ludmila Hájková", 2015, kCzech, kCzechia, 80, 299, "Kuchařka",
               "Nakladatelství Lípa", "Nejlepší buchty na straně 84.",
               "Polévky|Hlavní jídla|Buchty a koláče|Zavařování", 1},
    DemoRecord{kKniha, "Stopy ve sněhu", "", "Tomáš Řezníček", 2013, kCzech, kCzechia, 85, 279, "Detektivka",
               "Černá řada", "", "Nález|Výslech|Chata pod Sněžkou|Druhá stopa|Rozuzlení", 2},
    DemoRecord{kKniha, "Po horách a dolinách", "", "Miloš Straka", 2010, kSlovak, kSlovakia, 70, 259, "Cestopis",
               "Tatranské vydavateľstvo", "", "Malá Fatra|Vysoké Tatry|Slovenský raj", 1},
    DemoRecord{kKniha, "Zahrada po celý rok", "", "Irena Pospíšilová", 2021, kCzech, kCzechia, 80, 449, "Zahrada",
               "Akademie knih", "", "Jaro|Léto|Podzim|Zima", 3},
    DemoRecord{kKniha, "Kluk, který chytal vítr", "", "Adam Kolář", 2016, kCzech, kCzechia, 95, 229, "Pro děti",
               "Pohádkové nakladatelství", "", "Drak|Vítr z hor|Kluk na kopci|Let", 1},
    DemoRecord{kKniha, "Světlo v okně", "", "Veronika Sýkorová", 2022, kCzech, kCzechia, 0, 0, "Román",
               "Nakladatelství Lípa", "Doporučila Jana.", "", 0, DemoPlace::WishList},
    DemoRecord{kKniha, "Básně do kapsy", "", "Filip Vondráček", 2008, kCzech, kCzechia, 60, 149, "Poezie",
               "Pohádkové nakladatelství", "", "", 0},
    DemoRecord{kKniha, "Programujeme v klidu", "", "Roman Dušek", 2020, kCzech, kCzechia, 75, 549, "Počítače",
               "Akademie knih", "", "Začínáme|Proměnné|Funkce|Testy|Když to nejde", 1},
    DemoRecord{kKniha, "Hrady a zámky Vysočiny", "", "Karel Mach", 2014, kCzech, kCzechia, 70, 389, "Naučný",
               "Akademie knih", "", "Sever|Jih|Západ|Východ", 2},
    DemoRecord{kKniha, "Mezi řádky", "", "Simona Procházková", 2011, kCzech, kCzechia, 30, 119, "Psychologie",
               "Černá řada", "", "", 0, DemoPlace::RecycleBin},
    DemoRecord{kKniha, "Atlas ptáků našich zahrad", "", "Jan Sova", 2018, kCzech, kCzechia, 90, 499, "Naučný",
               "Akademie knih", "", "Pěvci|Dravci|Sovy|Vodní ptáci", 2},
};

// Used by two open loans, a disc and a book; sharing the constant keeps the name and address the
// same in both. All six values are string_view given by position, so a phone number put in the
// postcode's place would not be caught by the compiler.
constexpr DemoBorrower kJan{"Jan Malý", "Jiráskova 12", "602 00", "Brno", "603 111 222", "jan.maly@example.cz"};
// Named by a single loan, the overdue one, so this constant loses its only use if that row goes.
constexpr DemoBorrower kPetra{"Petra Nová",       "U Lesa 5",    "370 01",
                              "České Budějovice", "721 333 444", "petra.nova@example.cz"};
// The last value, the email, is empty: this is the one borrower without it, so code that takes
// borrowers from the demo has to accept an empty text there.
constexpr DemoBorrower kTomas{"Tomáš Černý", "Nádražní 8", "500 02", "Hradec Králové", "777 555 666", ""};
// Has one loan still open and one returned, so the same person occurs among both current and past
// loans.
constexpr DemoBorrower kLenka{"Lenka Dvořáková", "Polní 3", "779 00", "Olomouc", "604 777 888", "lenka.d@example.cz"};

// Ages are counted back from today, so a loan keeps its state whenever the catalogue is made. A
// loan is late once lentDaysAgo exceeds days: 41 against 30 is 11 days over, while 12 against 30
// leaves 18 and 5 against 14 leaves 9. Each title must equal one in kRecords letter for letter,
// diacritics included, so renaming a record means renaming it here too. Moving a lent record off
// the shelf breaks the rule for titles. Without the final true, the last two rows (90 and 60 days
// against 30) would count as overdue as well.
constexpr std::array kLoans = {
    DemoLoan{"Světla nad Vltavou", kJan, 12, 30, 0},
    DemoLoan{"Stín nad městem", kPetra, 41, 30, 20},  // overdue
    DemoLoan{"Ledová cesta", kTomas, 5, 14, 20},
    DemoLoan{"Tajemství starého mlýna", kLenka, 20, 60, 0},
    DemoLoan{"Vaříme s babičkou", kJan, 3, 21, 0},
    // Returned, so only the loans overview remembers them.
    DemoLoan{"Dlouhá zima", kLenka, 90, 30, 0, true},
    DemoLoan{"Stopy ve sněhu", kTomas, 60, 30, 0, true},
};

}  // namespace

// The span points into kRecords and copies nothing. The array lasts as long as the program, so a
// caller may keep the span or the texts in it. The length travels with the span, which keeps the
// number of rows out of the header. Rows come in table order: music, films, books.
std::span<const DemoRecord> demoRecords() { return kRecords; }
// Also a view of a lasting table, with the open loans before the returned ones. A loan names its
// record only by title, so whoever resolves it needs the records from demoRecords() first.
std::span<const DemoLoan> demoLoans() { return kLoans; }

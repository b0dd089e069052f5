#include <gtest/gtest.h>

#include "catalogue/TNMediaList.h"
#include "core/CharacterOrder.h"
#include "core/Cp1250.h"
#include "online/RecordAutoFill.h"
#include "support/CaseName.h"

namespace {

struct AutoFill : ::testing::Test {
    // The body is written in UTF-8, unless it is to hold raw bytes.
    AutoFillOutcome read(const std::string& body, int32_t kind, bool utf8 = true) {
        TNWebData answer;
        answer.parse(utf8 ? cz(body).view() : std::string_view(body));
        return readAutoFill(answer, kind, categories, keywords, clock, fetched);
    }
    std::string description() const { return cp1250::toUtf8(fetched.description); }

    FixedClock clock{LocalTime{2026, 12, 15, 10, 30, 0, 0}};
    TNMediaKategorie categories;
    TNMediaKeyWords keywords;
    FetchedRecord fetched;
};

TEST(AutoFillRequest, SendsTheThreeTextsEncodedInTheirPlaces) {
    EXPECT_EQ(serverRequest::autoFill(57, 2, "AB", "", cz("Miloš Forman")),
              "automaticky-vyplnit.php?idinst=57&OdPozice=-1&Typ=2&Nazev=AB&PuvodniNazev=&Interpret=Milo%9A+Forman"
              "&appid=4&appprefix=lmdx1&idinst=57&verze=109&sul=qmv");
}

TEST_F(AutoFill, AnApprovedRecordIsDescribedAndItsNewCategoryAddedAtOnce) {
    categories.add("Rock");
    EXPECT_EQ(read("[PocetNalezenych:1:][Schvaleno:1:][Nazev:Xyz:][Kategorie:Rock;Nová;:]", 1),
              AutoFillOutcome::Approved);
    const std::string d = description();
    EXPECT_TRUE(d.starts_with("TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU.\r\nNázev: Xyz\r\n")) << d;
    EXPECT_TRUE(d.ends_with("Kategorie: Rock, Nová, \r\n")) << d;
    ASSERT_EQ(categories.count(), 2);
    EXPECT_EQ(cp1250::toUtf8(categories.at(1).name), "Nová");
    EXPECT_EQ(fetched.record.Kategorie, (TNIdList{categories.idAt(0), categories.idAt(1)}));
    EXPECT_EQ(fetched.record.Nazev.view(), "Xyz");
}

TEST_F(AutoFill, TheOutcomeFollowsTheCountAndTheApproval) {
    EXPECT_EQ(read("[Nazev:Xyz:]", 1), AutoFillOutcome::NoAnswer);
    EXPECT_EQ(read("[PocetNalezenych:0:]", 1), AutoFillOutcome::NotFound);
    EXPECT_EQ(read("[PocetNalezenych:1:][Nazev:Xyz:]", 1), AutoFillOutcome::NoApproval);
    EXPECT_EQ(read("[PocetNalezenych:1:][Schvaleno:0:][HledanoPodle:Nazev:]", 3), AutoFillOutcome::NotApproved);
    EXPECT_EQ(description(),
              "POZOR, TENTO ZÁZNAM NENÍ SCHVÁLEN! Záznam nemusí obsahovat korektní informace!\r\n"
              "Nalezeno podle položky: Nazev\r\n\r\n\r\n");
}

TEST_F(AutoFill, DescribesTheKindsItemsInTheirWords) {
    read(
        "[PocetNalezenych:1:][Schvaleno:1:][Interpret:Forman:][DatumVydaniRok:1975:][Hodnoceni:90:]"
        "[Delka:133:][Barevny:1:][Keywords:psychiatrie;;:]",
        2);
    EXPECT_EQ(description(),
              "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU.\r\nRežie: Forman\r\n\r\nRok vydání: 1975\r\n"
              "Hodnocení: 90%\r\n\r\nDélka: 133 minut\r\nBarevný: ANO\r\n\r\nKlíčová slova: psychiatrie, \r\n");
    read("[PocetNalezenych:1:][TypKnihy:2:][Vazba:1:][PapirovaObalka:0:]", 3);
    EXPECT_EQ(description(), "\r\n\r\nTyp knihy: Román\r\nVazba: Vázaná\r\nPapírová obálka: NE\r\n");
}

struct CheckCase {
    const char* name;
    std::string item;
    std::function<bool(const TNMediaItem&)> holds;
};

class AutoFillChecks : public AutoFill, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AutoFillChecks, ServerValuesAreCheckedBeforeTheyEnterTheRecord) {
    read("[PocetNalezenych:1:][Schvaleno:1:]" + GetParam().item, 3, false);
    EXPECT_TRUE(GetParam().holds(fetched.record));
}

INSTANTIATE_TEST_SUITE_P(
    Values, AutoFillChecks,
    ::testing::Values(
        CheckCase{"LongTitleCutToItsField", "[Nazev:" + std::string(300, 'x') + ":]",
                  [](const TNMediaItem& r) { return r.Nazev.length() == 255; }},
        CheckCase{"ControlsAndLineBreaksLeaveALine", "[Nazev:a\x01\x81\r\nb:]",
                  [](const TNMediaItem& r) { return r.Nazev.view() == "a b"; }},
        CheckCase{"LinesOfADescriptionEndWithCrLf", "[Popis:a\nb\rc:]",
                  [](const TNMediaItem& r) { return r.Popis.view() == "a\r\nb\r\nc"; }},
        CheckCase{"Utf8TextGetsTheNearestLetters", "[Interpret:Jo Nesb\xC3\xB8, Moli\xC3\xA8re:]",
                  [](const TNMediaItem& r) { return r.Interpret.view() == "Jo Nesbo, Moliere"; }},
        CheckCase{"Windows1250TextStays",
                  "[Interpret:\xC8"
                  "apek:]",
                  [](const TNMediaItem& r) {
                      return r.Interpret.view() ==
                             "\xC8"
                             "apek";
                  }},
        CheckCase{"DayBeyondAnyMonth", "[DatumVydaniDen:32:]",
                  [](const TNMediaItem& r) { return r.DatumVydani.day != 32; }},
        CheckCase{"MonthThirteen", "[DatumVydaniMesic:13:]",
                  [](const TNMediaItem& r) { return r.DatumVydani.month != 13; }},
        CheckCase{"ThirtyFirstOfFebruary", "[DatumVydaniDen:31:][DatumVydaniMesic:2:][DatumVydaniRok:2023:]",
                  [](const TNMediaItem& r) { return r.DatumVydani.day == 28 && r.DatumVydani.month == 2; }},
        CheckCase{"RatingAboveAHundred", "[Hodnoceni:150:]", [](const TNMediaItem& r) { return r.Hodnoceni == 0; }},
        CheckCase{"BookTypeOutsideTheChoices", "[TypKnihy:99:]",
                  [](const TNMediaItem& r) { return r.kniha()->TypKnihy == 0; }},
        CheckCase{"PagesBeyondTwoBytes", "[PocetStran:70000:]",
                  [](const TNMediaItem& r) { return r.kniha()->PocetStran == 0; }},
        CheckCase{"FlagOtherThanYesOrNo", "[Zalozka:2:]", [](const TNMediaItem& r) { return !r.kniha()->Zalozka; }}),
    CaseName());

TEST_F(AutoFill, UseCopiesOnlyWhatTheServerFilledIn) {
    read("[PocetNalezenych:1:][Schvaleno:1:][Nazev:Xyz:][Barevny:0:][DatumVydaniRok:1999:][Kategorie:Drama;:]", 2);
    TNMediaItem record;
    record.setType(2);
    record.Nazev = "Moje";
    record.Poznamka = cz("Moje poznámka");
    record.video()->Barevny = true;
    record.video()->Delka = 90;
    record.DatumVydani = {15, 6, 0};
    record.Kategorie = {99};
    mergeFetched(fetched, record);
    EXPECT_EQ(record.Nazev.view(), "Xyz");
    EXPECT_EQ(record.Poznamka, cz("Moje poznámka"));
    EXPECT_TRUE(record.video()->Barevny);  // a fetched "no" never clears a ticked box
    EXPECT_EQ(record.video()->Delka, 90);
    EXPECT_EQ(record.DatumVydani.day, 15);
    EXPECT_EQ(record.DatumVydani.year, 1999);
    EXPECT_EQ(record.Kategorie, TNIdList{categories.idAt(0)});
}

TEST_F(AutoFill, ANewBooksDefaultsAreNotTakenForServerValues) {
    read("[PocetNalezenych:1:][Schvaleno:1:][Nazev:Kniha:]", 3);
    TNMediaItem record;
    record.setType(3);
    record.kniha()->CisloVydani = 4;
    record.kniha()->PocetSvazku = 2;
    mergeFetched(fetched, record);
    EXPECT_EQ(record.kniha()->CisloVydani, 4);
    EXPECT_EQ(record.kniha()->PocetSvazku, 2);
    EXPECT_EQ(record.Kategorie, TNIdList{});
}

}  // namespace

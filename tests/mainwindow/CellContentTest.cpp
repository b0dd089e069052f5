/*
 * Checks how one record of the catalogue becomes the content of one list cell: up to two lines of
 * text, a bold flag and a choice of picture. A test builds a column description, hands it to
 * cellContent with a record and the loan list, and compares the result as UTF-8. The loan list is
 * a separate input because a lent record carries just the ID of its loan, while the dates and the
 * borrower's name are stored with the loan. paintedCellContent goes through the record list
 * instead, since painting may also correct a record whose loan no longer exists.
 */
#include <gtest/gtest.h>

#include "catalogue/CataloguePresets.h"
#include "core/Cp1250.h"
#include "mainwindow/CellContent.h"
#include "mainwindow/ListTexts.h"

namespace {

// One line is the default; tests of two-line cells pass 2, because the same column name gives
// different content depending on the line count.
TNSloupec column(std::string_view name, int32_t lines = 1) {
    TNSloupec c;
    c.name = TNString(name);
    c.lines = lines;
    return c;
}

// Cell text is held in code page 1250, so both helpers convert it before it is compared with the
// UTF-8 literals of the tests.
std::string line1(const CellContent& cell) { return cp1250::toUtf8(cell.line1); }
std::string line2(const CellContent& cell) { return cp1250::toUtf8(cell.line2); }

// The values differ from field to field, so a column that reads the wrong field fails. Days,
// months and minutes below ten are there to show zero padding: minute 5 must appear as "09:05".
TNMediaItem sampleRecord() {
    TNMediaItem m;
    m.ID = 42;
    m.setType(2);
    m.Kod = "A-7";
    m.Nazev = cz("Pelíšky");
    m.PuvodniNazev = "Cosy Dens";
    m.Interpret = cz("Jan Hřebejk");
    m.DatumPorizeni = {5, 3, 2009, 12, 0, 0, 0};
    // Prices are whole hundredths of a crown: 1234567 is shown as "12345,67 Kč", without a
    // thousands separator.
    m.PorizovaciCena = 1234567;
    m.DatumVydani = {1, 12, 1999, 12, 0, 0, 0};
    m.Jazyk = cz("čeština");
    m.ZemePuvodu = cz("Česko");
    m.Original = 1;
    m.Hodnoceni = 80;
    // Also in hundredths, so 5 must come out as "0,05 Kč", with the zero after the comma kept.
    m.Pujcovne = 5;
    m.Homepage = "www.pelisky.cz";
    m.FanClubHomepage = "fans.cz";
    m.EAN = "8594";
    m.MamShlednuto = true;
    m.Umisteni = "police 3";
    m.Vytvoreno = {7, 8, 2010, 9, 5, 59, 0};
    m.Zmeneno = {31, 12, 2011, 23, 59, 1, 0};
    return m;
}

TEST(CellContent, TextOfEveryColumn) {
    const TNMediaItem m = sampleRecord();
    // An empty loan list fits the sample record, which is not lent: the loan columns say "NE" and
    // the borrower column stays blank.
    const TNMediaPujcky loans;
    struct Case {
        std::string_view name;
        const char* text;
        bool bold;
    };
    const Case cases[] = {
        {"slID", "42", false},
        {"slKod", "A-7", true},
        {"slNazev", "Pelíšky", true},
        {"slNazev2", "Pelíšky", true},
        {"slPuvodniNazev", "Cosy Dens", false},
        {"slInterpret", "Jan Hřebejk", false},
        {"slDatumPorizeni", "05.03.2009", false},
        {"slPorizovaciCena", "12345,67 Kč", false},
        {"slDatumVydani", "01.12.1999", false},
        {"slRokVydani", "1999", false},
        {"slJazyk", "čeština", false},
        {"slZeme", "Česko", false},
        {"slOriginal", "Originál", false},
        {"slHodnoceni", "80 %", false},
        {"slPujceno", "NE", false},
        {"slPujceno2", "NE", false},
        {"slPujcovne", "0,05 Kč", false},
        {"slPujcujici", "", false},
        {"slHomepage", "www.pelisky.cz", false},
        {"slFanClubHomepage", "fans.cz", false},
        {"slEAN", "8594", false},
        {"slMamShlednuto", "ANO", false},
        {"slUmisteni", "police 3", false},
        {"slVytvoreno", "07.08.2010 09:05", false},
        {"slZmeneno", "31.12.2011 23:59", false},
        {"slNeznamy", "", false},
    };
    // The last case is a column name that cellContent does not know; it must give an empty cell,
    // not an error. The second line has to stay empty throughout, because these columns are one
    // line high.
    for (const Case& c : cases) {
        const CellContent cell = cellContent(column(c.name), m, loans);
        EXPECT_EQ(line1(cell), c.text) << c.name;
        EXPECT_EQ(cell.bold, c.bold) << c.name;
        EXPECT_TRUE(cell.line2.empty()) << c.name;
        EXPECT_EQ(cell.picture, CellContent::Picture::None) << c.name;
    }
}

TEST(CellContent, NumbersInTheirForms) {
    struct Case {
        int32_t value;
        const char* money;
        const char* rating;
    };
    // Each value goes through both formats. -250 checks that the sign stands once, before the
    // whole part, and that the remainder keeps two digits: "-2,50 Kč".
    for (const Case& c : {Case{1234567, "12345,67 Kč", "1234567 %"}, Case{5, "0,05 Kč", "5 %"},
                          Case{0, "0,00 Kč", "0 %"}, Case{100, "1,00 Kč", "100 %"}, Case{-250, "-2,50 Kč", "-250 %"}}) {
        EXPECT_EQ(cp1250::toUtf8(moneyText(c.value)), c.money) << c.value;
        EXPECT_EQ(cp1250::toUtf8(ratingText(c.value)), c.rating) << c.value;
    }
    // Year 0 stands for a date that is not set and gives no text, while year 800 is padded to four
    // digits. shortDate does the opposite with day and month and leaves them unpadded.
    EXPECT_EQ(yearText({1, 1, 0, 12, 0, 0, 0}).view(), "");
    EXPECT_EQ(yearText({1, 1, 800, 12, 0, 0, 0}).view(), "0800");
    EXPECT_EQ(shortDate({5, 3, 2009, 12, 0, 0, 0}).view(), "5.3.2009");
}

// With two lines the name column adds the original title below the name; with one line, as in the
// table above, that title is left out.
TEST(CellContent, TwoLineNameShowsTheOriginalTitle) {
    const TNMediaItem m = sampleRecord();
    const CellContent cell = cellContent(column("slNazev", 2), m, TNMediaPujcky());
    EXPECT_EQ(line1(cell), "Pelíšky");
    EXPECT_EQ(line2(cell), "Cosy Dens");
    EXPECT_TRUE(cell.bold);
}

TEST(CellContent, PicturesAndChoices) {
    TNMediaItem m = sampleRecord();
    const TNMediaPujcky loans;
    const CellContent kind = cellContent(column("slTyp"), m, loans);
    EXPECT_EQ(kind.picture, CellContent::Picture::KindIcon);
    EXPECT_EQ(kind.kind, 2);
    // Without covers the preview column has no picture. Adding empty cover entries is enough to
    // change the answer, so the choice rests on their number and not on their image data.
    EXPECT_EQ(cellContent(column("slNahled", 0), m, loans).picture, CellContent::Picture::None);
    m.Obaly.resize(3);
    EXPECT_EQ(cellContent(column("slNahled", 0), m, loans).picture, CellContent::Picture::Cover);

    // Just 1 and 2 have a text; 0 and the out-of-range 3 both leave the cell empty.
    for (const auto& [value, text] : {std::pair{0, ""}, {1, "Originál"}, {2, "Kopie"}, {3, ""}}) {
        m.Original = value;
        EXPECT_EQ(line1(cellContent(column("slOriginal"), m, loans)), text) << value;
    }
    m.MamShlednuto = false;
    EXPECT_EQ(line1(cellContent(column("slMamShlednuto"), m, loans)), "NE");
    m.DatumVydani.year = 0;
    EXPECT_EQ(line1(cellContent(column("slRokVydani"), m, loans)), "");
}

// A record and its loan, tied together the way the program stores them: the Pujceno flag is set
// and IDPujcky holds the ID that the loan list gave to the new loan. Both are needed, as the texts
// are found through that ID.
struct LentRecord : ::testing::Test {
    void SetUp() override {
        const int32_t index = loans.add();
        TNMediaPujcka& loan = loans[index];
        loan.lentOn = {5, 3, 2009, 12, 0, 0, 0};
        loan.due = {6, 4, 2009, 12, 0, 0, 0};
        loan.borrower.fullName = cz("Eva Nováková");
        m.Pujceno = true;
        m.IDPujcky = loan.id;
    }
    TNMediaPujcky loans;
    TNMediaItem m = sampleRecord();
};

TEST_F(LentRecord, ShowsTheLoanDatesAndBorrower) {
    const CellContent two = cellContent(column("slPujceno", 2), m, loans);
    EXPECT_EQ(line1(two), "Od: 5.3.2009");
    EXPECT_EQ(line2(two), "Do: 6.4.2009");
    // With a single line just the lending date fits, so the due date is dropped instead of being
    // joined to it.
    const CellContent one = cellContent(column("slPujceno2", 1), m, loans);
    EXPECT_EQ(line1(one), "Od: 5.3.2009");
    EXPECT_TRUE(one.line2.empty());
    EXPECT_EQ(line1(cellContent(column("slPujcujici"), m, loans)), "Eva Nováková");
}

// Follows a record whose loan is deleted behind its back. The record still says it is lent until a
// loan column is painted; that painting clears the flag and sets the loan ID to -1.
TEST_F(LentRecord, DeletedLoanRepairsTheRecordWhenPainted) {
    CharacterOrder order;
    const FixedClock clock({2009, 3, 5, 12, 0, 0, 0, 0});
    TNMediaList list(clock, order);
    const int32_t at = list.addRecord(m.Typ);
    ASSERT_TRUE(list.store(at, m));
    // While the loan exists there is nothing to repair, and the call reports that by returning
    // false.
    EXPECT_FALSE(repairLoanState(list, at, loans));
    loans[0].removalMark = true;
    loans.removeMarked();

    // Other columns leave the record as it is.
    EXPECT_EQ(line1(paintedCellContent(column("slNazev"), list, at, loans, TNDatumCas{})), "Pelíšky");
    EXPECT_TRUE(list.view(at).Pujceno());

    EXPECT_EQ(line1(paintedCellContent(column("slPujceno2"), list, at, loans, TNDatumCas{})), "NE");
    EXPECT_FALSE(list.view(at).Pujceno());
    EXPECT_EQ(list.view(at).IDPujcky(), -1);
    EXPECT_EQ(line1(cellContent(column("slPujcujici"), list.view(at), loans)), "");
}

// Guards against a preset naming a column that cellContent does not handle, which would show as a
// blank cell. One cover is added so that the preview column has a picture. The borrower column is
// exempt because the sample record is not lent.
TEST(CellContent, EveryPresetColumnIsKnown) {
    TNSloupce preset;
    ASSERT_TRUE(buildCataloguePreset(preset, 0));
    TNMediaItem m = sampleRecord();
    m.Obaly.resize(1);
    for (const TNSloupec& c : preset.columns()) {
        const CellContent cell = cellContent(c, m, TNMediaPujcky());
        EXPECT_TRUE(!cell.line1.empty() || cell.picture != CellContent::Picture::None || c.name.view() == "slPujcujici")
            << c.name.view();
    }
}

}  // namespace

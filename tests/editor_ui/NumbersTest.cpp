/*
 * Plays a user typing into the number, money and date fields of the record editor and checks the
 * visible text, the messages and the stored record. Most tests put a starting value into the
 * catalogue through add and list, then call edit with a lambda that works the open dialog. What
 * the lambda sees is copied into locals or checked on the spot, and the record is read again once
 * edit has returned. The fixture's catalogue and its recorded messages are the state shared by
 * these steps, and an index of -1 opens the dialog for a new record.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// One number field per case: name labels the case and field is the object name used to find the
// line edit in the dialog.
struct FieldCase {
    std::string name;
    const char* field;
};

class NumberFields : public EditorFixture, public ::testing::WithParamInterface<FieldCase> {};

// "12" then "x" typed at the end: the letter is undone, the caret stays where it was.
TEST_P(NumberFields, UndoANonDigitAtOnce) {
    QString afterDigits, afterLetter;
    // No cursor position is negative, so the test cannot pass if the lambda is not run.
    int caret = -1;
    edit(1, -1, [&](TfrmUnidlg& d) {
        QLineEdit* field = lineEdit(d, GetParam().field);
        retype(field, QStringLiteral("12"));
        afterDigits = field->text();
        // Home and Right put the caret at 1, between the digits. A field that restored "12" by
        // setting the whole text would leave the caret at 2, which the check on caret catches.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_X);
        afterLetter = field->text();
        caret = field->cursorPosition();
    });
    EXPECT_EQ(afterDigits, "12");
    EXPECT_EQ(afterLetter, "12");
    EXPECT_EQ(caret, 1);
    // Undoing a letter is silent; only values out of range are reported.
    EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFields,
                         ::testing::Values(FieldCase{"PorizovaciCena", "edit15PorizovaciCena"},
                                           FieldCase{"PorizovaciCenaHalere", "edit15PorizovaciCenaHalere"},
                                           FieldCase{"Pujcovne", "edit15Pujcovne"},
                                           FieldCase{"PujcovneHalere", "edit15PujcovneHalere"},
                                           FieldCase{"Hodnoceni", "edit15Hodnoceni"},
                                           FieldCase{"RokVydani", "edit15RokVydani"}),
                         CaseName());

// Compared as a whole with the recorded text, so a change to the dialog's wording or line break
// has to be made here too. Both bounds are allowed values: 100 is stored below, 101 is not.
constexpr const char* kRatingRange =
    "Hodnota položky Hodnocení musí být mezi 0 a 100!\nHodnota bude automaticky nastavena na 0.";

// The message comes once the focus has moved, and the field gets the focus back, also from
// another tab.
TEST_F(Editor, ARatingAboveOneHundredBecomesZeroOnLeaving) {
    const int32_t index = add(1, "Deska");
    QString shown;
    // Both pointers are only compared by address after edit has returned; they must not be
    // dereferenced there, as the dialog may be gone.
    QWidget* focus = nullptr;
    QWidget* rating = nullptr;
    QString tab;
    edit(1, index, [&](TfrmUnidlg& d) {
        rating = lineEdit(d, "edit15Hodnoceni");
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("101"));
        // Changing the page hides the field and so takes the focus from it, which sets off the
        // range check without a click or a Tab key.
        child<QTabWidget>(d, "pagec15Vlastnosti")->setCurrentIndex(6);
        // Lets the events queued by the focus change run before the text, the focus and the
        // current tab are read.
        QApplication::processEvents();
        shown = lineEdit(d, "edit15Hodnoceni")->text();
        focus = focused();
        tab = child<QTabWidget>(d, "pagec15Vlastnosti")->currentWidget()->objectName();
        // The same field then takes the upper bound. It passes the check on leaving and is saved,
        // so the message list still holds just the one entry for 101.
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("100"));
        leave(rating);
        QApplication::processEvents();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "0");
    EXPECT_EQ(focus, rating);
    EXPECT_EQ(tab, "tab15ZakladniUdaje");
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kRatingRange}));
    EXPECT_EQ(list().record(index).Hodnoceni, 100);
}

// Clicking "Uložit" right after typing: the click saves nothing, the message is shown once.
TEST_F(Editor, SavingRightAfterAnOutOfRangeValueIsRefused) {
    const int32_t index = add(1, "Deska");
    // A start value of 40 differs from the typed 250 and from the corrected 0, so the last check
    // can tell if either of them reached the record.
    list().record(index).Hodnoceni = 40;
    bool stillOpen = false;
    const bool saved = edit(1, index, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("250"));
        // The focus leaves the field first and the click follows, the order of a real mouse click,
        // so the save meets a range error that has only just been set off.
        d.btnUlozit()->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        QApplication::processEvents();
        stillOpen = d.isVisible();
        EXPECT_EQ(focused(), lineEdit(d, "edit15Hodnoceni"));
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kRatingRange}));
    EXPECT_EQ(list().record(index).Hodnoceni, 40);
}

// Calls the save handler directly while the field still has the focus. No focus change comes
// before it, so the save itself has to check the range, correct 250 to 0 and stop after one
// message.
TEST_F(Editor, SavingFromTheKeyboardChecksTheFieldStillBeingTyped) {
    const int32_t index = add(1, "Deska");
    bool saved = edit(1, index, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("250"));
        d.btnUlozitClick();
        EXPECT_EQ(lineEdit(d, "edit15Hodnoceni")->text(), "0");
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(platform.messages.size(), 1u);
    // Zero is also what the field was reset to, so it is the false result above that shows the
    // refusal.
    EXPECT_EQ(list().record(index).Hodnoceni, 0);
}

// An amount is stored as one number of hellers, 100 to the crown; crowns and hellers are the two
// texts it is split into, such as 1209 into "12" and "09".
struct AmountCase {
    std::string name;
    int32_t stored;
    const char* crowns;
    const char* hellers;
};

class StoredAmounts : public EditorFixture, public ::testing::WithParamInterface<AmountCase> {};

// Shown as crowns and two-digit hellers, and stored unchanged by a second save.
TEST_P(StoredAmounts, ShowSplitAndSurviveSaving) {
    const AmountCase& c = GetParam();
    const int32_t index = add(2, "Film");
    list().record(index).Pujcovne = c.stored;
    list().record(index).PorizovaciCena = c.stored;
    // The second round opens what the first one saved, so a value that shifts a little with each
    // load and save would show up.
    for (int round = 0; round < 2; ++round) {
        edit(2, index, [&](TfrmUnidlg& d) {
            EXPECT_EQ(lineEdit(d, "edit15Pujcovne")->text(), c.crowns);
            EXPECT_EQ(lineEdit(d, "edit15PujcovneHalere")->text(), c.hellers);
            EXPECT_EQ(lineEdit(d, "edit15PorizovaciCena")->text(), c.crowns);
            EXPECT_EQ(lineEdit(d, "edit15PorizovaciCenaHalere")->text(), c.hellers);
            // 65535 is the largest amount the editor agrees to save. For 123456 the button is left
            // alone, so that case checks the display and that merely opening the dialog changes
            // nothing.
            if (c.stored <= 65535) QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        });
        EXPECT_EQ(list().record(index).Pujcovne, c.stored);
        EXPECT_EQ(list().record(index).PorizovaciCena, c.stored);
    }
}

// Hellers keep their leading zero: 1 gives "0" and "01". The largest storable amount, 65535,
// splits into 655 and 35, and 123456 into 1234 and 56.
INSTANTIATE_TEST_SUITE_P(Amounts, StoredAmounts,
                         ::testing::Values(AmountCase{"Zero", 0, "0", "00"}, AmountCase{"OneHeller", 1, "0", "01"},
                                           AmountCase{"NineHellers", 1209, "12", "09"},
                                           AmountCase{"FiftyHellers", 1250, "12", "50"},
                                           AmountCase{"LargestStorable", 65535, "655", "35"},
                                           AmountCase{"FromMemoryOnly", 123456, "1234", "56"}),
                         CaseName());

// hellersShown is the text of the hellers field after the focus has left it, and stored is crowns
// times 100 plus hellers.
struct TypedAmountCase {
    std::string name;
    const char* crowns;
    const char* hellers;
    const char* hellersShown;
    int32_t stored;
};

class TypedAmounts : public EditorFixture, public ::testing::WithParamInterface<TypedAmountCase> {};

TEST_P(TypedAmounts, JoinCrownsAndHellers) {
    const TypedAmountCase& c = GetParam();
    const int32_t index = add(3, "Kniha");
    // Differs from the result of every case, so the cases that end at 0 prove that the record was
    // really written.
    list().record(index).PorizovaciCena = 4321;
    QString shown;
    edit(3, index, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15PorizovaciCena"), QString::fromLatin1(c.crowns));
        retype(lineEdit(d, "edit15PorizovaciCenaHalere"), QString::fromLatin1(c.hellers));
        // Leaving the field is what pads it to two digits, so its text is read only after this
        // call.
        leave(lineEdit(d, "edit15PorizovaciCenaHalere"));
        shown = lineEdit(d, "edit15PorizovaciCenaHalere")->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, c.hellersShown);
    EXPECT_EQ(list().record(index).PorizovaciCena, c.stored);
    EXPECT_TRUE(platform.messages.empty());
}

// A single digit counts as single hellers, not tens: "12" and "5" show "05" and store 12 * 100 + 5
// = 1205. Empty fields count as zero and the hellers then show "00".
INSTANTIATE_TEST_SUITE_P(Amounts, TypedAmounts,
                         ::testing::Values(TypedAmountCase{"TwelveFifty", "12", "50", "50", 1250},
                                           TypedAmountCase{"TwelveSeventyFive", "12", "75", "75", 1275},
                                           TypedAmountCase{"OneDigitHellers", "12", "5", "05", 1205},
                                           TypedAmountCase{"Nothing", "0", "0", "00", 0},
                                           TypedAmountCase{"EmptyFields", "", "", "00", 0}),
                         CaseName());

TEST_F(Editor, TheReleaseYearAndThePickerAreOneDate) {
    const int32_t index = add(1, "Deska");
    // The initialiser runs day, month, year, the reverse of QDate, so this is 14 March 1999.
    list().record(index).DatumVydani = TNDatumCas{14, 3, 1999};
    QDate pickerAfterYear;
    QString afterLetter;
    edit(1, index, [&](TfrmUnidlg& d) {
        QLineEdit* year = lineEdit(d, "edit15RokVydani");
        EXPECT_EQ(year->text(), "1999");
        EXPECT_EQ(child<QDateEdit>(d, "date15DatumVydani")->date(), QDate(1999, 3, 14));
        typeText(year, QStringLiteral("a"));
        afterLetter = year->text();
        retype(year, QStringLiteral("2007"));
        // Read while the year field still has the focus: the picker follows the typing and does
        // not wait for the field to be left. Only the year changes, the day and month come from
        // the stored date.
        pickerAfterYear = child<QDateEdit>(d, "date15DatumVydani")->date();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(afterLetter, "1999");
    EXPECT_EQ(pickerAfterYear, QDate(2007, 3, 14));
    const TNDatumCas& saved = list().record(index).DatumVydani;
    // Gathering the three members in an array lets one failed check print the whole date. The
    // order here is year, month, day.
    EXPECT_EQ((std::array{saved.year, saved.month, saved.day}), (std::array<uint16_t, 3>{2007, 3, 14}));
}

TEST_F(Editor, AYearOfZeroMeansNoReleaseDate) {
    const int32_t index = add(1, "Deska");
    list().record(index).DatumVydani = TNDatumCas{14, 3, 1999};
    QString shown;
    edit(1, index, [&](TfrmUnidlg& d) {
        QLineEdit* year = lineEdit(d, "edit15RokVydani");
        retype(year, QStringLiteral("0"));
        // The "0" is replaced by an empty text when the field is left. In the record a year of 0
        // stands for no date.
        leave(year);
        shown = year->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(list().record(index).DatumVydani.year, 0);
}

TEST_F(Editor, PickingADateGivesARecordWithoutOneItsReleaseDate) {
    const int32_t index = add(2, "Film");
    // Setting the year to 0 is enough to make the date count as missing, and the year field then
    // opens empty.
    list().record(index).DatumVydani.year = 0;
    QString yearShown;
    edit(2, index, [&](TfrmUnidlg& d) {
        EXPECT_EQ(lineEdit(d, "edit15RokVydani")->text(), "");
        // The link works in this direction too: a date set in the picker fills the empty year
        // field at once, and all three parts are saved.
        child<QDateEdit>(d, "date15DatumVydani")->setDate(QDate(2011, 6, 30));
        yearShown = lineEdit(d, "edit15RokVydani")->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(yearShown, "2011");
    const TNDatumCas& saved = list().record(index).DatumVydani;
    EXPECT_EQ((std::array{saved.year, saved.month, saved.day}), (std::array<uint16_t, 3>{2011, 6, 30}));
}

TEST_F(Editor, ANewRecordWithoutAYearKeepsNoReleaseDate) {
    edit(3, -1, [](TfrmUnidlg& d) {
        // The name is filled in because a record without one is refused. The year is left alone.
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("Bez roku"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    // Stops the test if nothing was added, since record 0 would not exist then.
    ASSERT_EQ(list().count(), 1);
    EXPECT_EQ(list().record(0).DatumVydani.year, 0);
    EXPECT_TRUE(list().record(0).PovolitOdeslaniNaInternet);
}

}  // namespace

namespace {

// Dates a picker cannot show (no date, a year before 100) survive a save untouched; a date
// the user picks is stored.
TEST_F(Editor, DatePickersChangeOnlyWhatTheUserPicks) {
    const int32_t index = add(3, "Bible");
    TNMediaKniha& book = *list().record(index).kniha();
    // The first two dates are ones their pickers cannot show; the third, 5 June 2020, is an
    // ordinary one that the lambda changes, so the save has something real to write beside them.
    book.DatumVydaniOriginalu = TNDatumCas{1, 1, 50};
    book.DatumNarozeniAutora = TNDatumCas{0, 0, 0};
    list().record(index).DatumPorizeni = TNDatumCas{5, 6, 2020};
    edit(3, index, [](TfrmUnidlg& d) {
        child<QDateEdit>(d, "date15DatumPorizeni")->setDate(QDate(2021, 7, 8));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    const TNMediaItem& saved = list().record(index);
    EXPECT_EQ(saved.kniha()->DatumVydaniOriginalu, (TNDatumCas{1, 1, 50}));
    EXPECT_EQ(saved.kniha()->DatumNarozeniAutora, (TNDatumCas{0, 0, 0}));
    EXPECT_EQ((std::array{saved.DatumPorizeni.year, saved.DatumPorizeni.month, saved.DatumPorizeni.day}),
              (std::array<uint16_t, 3>{2021, 7, 8}));
}

}  // namespace

namespace {

// Typing 2008 over 2004 passes through years without 29 February; the day survives them.
TEST_F(Editor, TypingAYearKeepsTheTwentyNinthOfFebruary) {
    const int32_t index = add(1, "Deska");
    list().record(index).DatumVydani = TNDatumCas{29, 2, 2004};
    edit(1, index, [](TfrmUnidlg& d) {
        QLineEdit* year = lineEdit(d, "edit15RokVydani");
        year->setFocus();
        // Puts the caret behind the last digit, so Backspace leaves "200" and the 8 makes "2008".
        // The year 200 is not a leap year, being divisible by 100 but not by 400. A day cut to 28
        // at that point would still be 28 in 2008.
        year->setCursorPosition(4);
        QTest::keyClick(year, Qt::Key_Backspace);
        typeText(year, QStringLiteral("8"));
        EXPECT_EQ(child<QDateEdit>(d, "date15DatumVydani")->date(), QDate(2008, 2, 29));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    const TNDatumCas& saved = list().record(index).DatumVydani;
    EXPECT_EQ((std::array{saved.year, saved.month, saved.day}), (std::array<uint16_t, 3>{2008, 2, 29}));
}

}  // namespace

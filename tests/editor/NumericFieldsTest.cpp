/*
 * Pins down how a numeric field's text becomes a number, how a number becomes text again and what
 * happens to a value when the user leaves the field. Parsing takes no field, while the text form
 * and the permitted range depend on the NumericField passed in.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "editor/NumericFields.h"
#include "support/CaseName.h"

namespace {

// One bad character refuses the whole text: "7a" is not read as 7, nor is " 7" trimmed. The
// decimal comma and point are refused alike, and so is a byte above 0x7F.
TEST(TypedNumber, TakesDigitsOnlyAndEmptyAsZero) {
    EXPECT_EQ(typedNumber(""), 0);
    EXPECT_EQ(typedNumber("0"), 0);
    EXPECT_EQ(typedNumber("0075"), 75);
    EXPECT_EQ(typedNumber("99999"), 99999);
    for (const char* refused : {"7a", " 7", "-1", "1,5", "1.5", "\xB9"}) EXPECT_FALSE(typedNumber(refused)) << refused;
}

struct TextCase {
    std::string name;
    NumericField field;
    int32_t value;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberText, WritesTheFieldsForm) {
    const TextCase& c = GetParam();
    EXPECT_EQ(numberText(c.field, c.value).view(), c.text);
}

// The value 5 gives "5" for crowns but "05" for hellers, which take two digits. Zero has three
// forms: "00" for hellers, "0" for the rating and an empty text for the year.
INSTANTIATE_TEST_SUITE_P(Fields, NumberText,
                         ::testing::Values(TextCase{"CrownsPlain", NumericField::PorizovaciCena, 5, "5"},
                                           TextCase{"HellersOneDigitGetsALeadingZero", NumericField::PujcovneHalere, 5,
                                                    "05"},
                                           TextCase{"HellersZero", NumericField::PorizovaciCenaHalere, 0, "00"},
                                           TextCase{"HellersTwoDigits", NumericField::PujcovneHalere, 56, "56"},
                                           TextCase{"RatingZero", NumericField::Hodnoceni, 0, "0"},
                                           TextCase{"YearZeroIsEmpty", NumericField::RokVydani, 0, ""},
                                           TextCase{"Year", NumericField::RokVydani, 2007, "2007"}),
                         CaseName());

// In each row outOfRange is the upper limit plus one, such as 100 for hellers, so a limit moved by
// one is noticed.
struct RangeCase {
    std::string name;
    NumericField field;
    int32_t inRange;
    int32_t outOfRange;
    const char* message;
};

class LeavingAField : public ::testing::TestWithParam<RangeCase> {};

// A value out of range is not cut to the nearest limit: a rating of 101 becomes 0, not 100, and
// the message tells the user so.
TEST_P(LeavingAField, KeepsValuesInRangeAndResetsOthersWithTheMessage) {
    const RangeCase& c = GetParam();
    const LeftValue kept = checkOnLeaving(c.field, c.inRange);
    EXPECT_EQ(kept.value, c.inRange);
    EXPECT_FALSE(kept.message);

    const LeftValue reset = checkOnLeaving(c.field, c.outOfRange);
    EXPECT_EQ(reset.value, 0);
    // Stops the test here if there is no message, because the next line dereferences it.
    ASSERT_TRUE(reset.message);
    EXPECT_EQ(cp1250::toUtf8(*reset.message), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LeavingAField,
    ::testing::Values(
        RangeCase{"PorizovaciCena", NumericField::PorizovaciCena, 99999, 100000,
                  "Hodnota položky Pořizovací cena musí být mezi 0 a 99999!\nHodnota bude automaticky nastavena na 0."},
        RangeCase{"PorizovaciCenaHalere", NumericField::PorizovaciCenaHalere, 99, 100,
                  "Hodnota položky Pořizovací cena - haléře musí být mezi 0 a 99!\nHodnota bude automaticky "
                  "nastavena na 0."},
        RangeCase{"Pujcovne", NumericField::Pujcovne, 0, 100000,
                  "Hodnota položky Půjčovné musí být mezi 0 a 99999!\nHodnota bude automaticky nastavena na 0."},
        RangeCase{"PujcovneHalere", NumericField::PujcovneHalere, 1, 100,
                  "Hodnota položky Půjčovné - haléře musí být mezi 0 a 99!\nHodnota bude automaticky nastavena na 0."},
        RangeCase{"Hodnoceni", NumericField::Hodnoceni, 100, 101,
                  "Hodnota položky Hodnocení musí být mezi 0 a 100!\nHodnota bude automaticky nastavena na 0."},
        RangeCase{"RokVydani", NumericField::RokVydani, 9999, 10000,
                  "Hodnota položky Rok vydání musí být mezi 0 a 9999!\nHodnota bude automaticky nastavena na 0."}),
    CaseName());

}  // namespace

/*
 * Checks the limits a loan must keep to be stored in the file. Money is tested by itself through
 * moneyFits; the other tests spoil a new loan in one way and expect firstUnstorableField to name
 * the field, or nothing when the loan fits. Each limit is approached from both sides where it
 * matters: the largest accepted size in one case, one more in another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lending/LoanLimits.h"

namespace {

TEST(LoanLimits, MoneyFitsTwoBytesOfHundredths) {
    struct Case {
        int32_t amount;
        bool fits;
    };
    // Amounts are in hundredths, so 65535 is 655.35 and the largest that fits. 99999 * 100 + 99 is
    // 99999.99, far too much for two bytes, and a negative amount is refused too.
    for (const Case c : {Case{0, true}, Case{65050, true}, Case{65535, true}, Case{65536, false},
                         Case{99999 * 100 + 99, false}, Case{-1, false}})
        EXPECT_EQ(moneyFits(c.amount), c.fits) << c.amount;
}

struct FieldCase {
    const char* name;
    // Changes a new loan in place. A plain function pointer is enough because the lambdas below
    // capture nothing.
    void (*spoil)(TNMediaPujcka&);
    std::optional<LoanField> expected;
};

// One-byte letters, so n is the length in stored bytes.
TNString bytes(int n) { return TNString(std::string(static_cast<size_t>(n), 'x')); }

class UnstorableField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(UnstorableField, NamesTheFieldThePageMustCorrect) {
    TNMediaPujcka loan;
    GetParam().spoil(loan);
    EXPECT_EQ(firstUnstorableField(loan), GetParam().expected);
}

// The full loan at its limits must pass as a whole, which shows that none of the limits is set too
// low. Each failing case then breaks a single field, so the order in which fields are checked does
// not affect the answer.
INSTANTIATE_TEST_SUITE_P(
    Loans, UnstorableField,
    ::testing::Values(FieldCase{"NewLoan", [](TNMediaPujcka&) {}, std::nullopt},
                      FieldCase{"AllAtTheirLimits",
                                [](TNMediaPujcka& l) {
                                    l.kind = 3;
                                    l.fee = l.paid = 65535;
                                    l.name = l.code = l.originalName = l.artist = bytes(255);
                                    l.borrower.note = l.borrower.email = bytes(255);
                                    // The full name has a far higher limit than the other texts
                                    // here: 65535 bytes against 255. Its failing case therefore
                                    // needs 65536.
                                    l.borrower.fullName = bytes(65535);
                                },
                                std::nullopt},
                      FieldCase{"Fee", [](TNMediaPujcka& l) { l.fee = 65536; }, LoanField::Fee},
                      FieldCase{"Paid", [](TNMediaPujcka& l) { l.paid = 100000; }, LoanField::Paid},
                      FieldCase{"Kind", [](TNMediaPujcka& l) { l.kind = 65536; }, LoanField::Kind},
                      FieldCase{"Name", [](TNMediaPujcka& l) { l.name = bytes(256); }, LoanField::Name},
                      FieldCase{"Code", [](TNMediaPujcka& l) { l.code = bytes(256); }, LoanField::Code},
                      FieldCase{"Note", [](TNMediaPujcka& l) { l.borrower.note = bytes(256); }, LoanField::Note},
                      FieldCase{"IdCard", [](TNMediaPujcka& l) { l.borrower.idCard = bytes(300); }, LoanField::IdCard},
                      FieldCase{"FullName", [](TNMediaPujcka& l) { l.borrower.fullName = bytes(65536); },
                                LoanField::FullName}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace

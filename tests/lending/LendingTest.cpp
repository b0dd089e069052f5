/*
 * Tests the list of loans and its tie to the lent records, without any file or window. A loan is
 * prepared in workingLoan and stored with saveWorkingLoan; the record then keeps the loan's id,
 * which stays valid while list positions change. Further tests cover the judgement of late
 * returns, the removal of marked loans, the giving of ids, and resetting and resizing the list. A
 * fixed clock supplies today's date wherever a new loan needs one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "LoanBuilders.h"
#include "core/Cp1250.h"
#include "lending/LoanMorale.h"
#include "lending/TNMediaPujcky.h"
#include "support/TNDatumCasPrinter.h"

namespace {

// The record side of the tie: its lent flag and active loan id.
struct Record {
    int32_t ID;
    bool Pujceno = false;
    int32_t IDPujcky = -1;
};

class Lending : public ::testing::Test {
protected:
    // What the loan page does on save: store the working loan, then tie the record to it.
    void saveLoanFor(Record& record, int32_t loanIndex) {
        // An index of -1 adds the working loan as a new one; another index overwrites the loan
        // there. The result is the loan's position, and only after that can its final id be read.
        // A failed ASSERT leaves just this helper, not the calling test.
        const int32_t index = loans.saveWorkingLoan(loanIndex);
        ASSERT_GE(index, 0);
        record.Pujceno = !loans[index].returned;
        // The id is kept even when the loan has been returned; Pujceno alone tells whether the
        // record is still lent.
        record.IDPujcky = loans[index].id;
    }

    int32_t activeLoan(const Record& record) {
        // Answers with a position in the list or -1. The list knows nothing of records, so it is
        // handed a function from record id to loan id; nullopt means there is no such record. The
        // lookup uses the record stored in records, not the fields of the one passed in.
        return loans.activeLoanOf(record.ID, [&](int32_t id) -> std::optional<int32_t> {
            for (const Record& r : records)
                if (r.ID == id) return r.IDPujcky;
            return std::nullopt;
        });
    }

    // 10 May 2024; the time of day in it must not reach a loan.
    FixedClock clock{localDay(10, 5, 2024)};
    TNMediaPujcky loans;
    std::vector<Record> records{{7}, {8}};
};

// Plays one album through lending, returning and lending again. The return edits the first loan in
// place, so the count stays 1; the second lending adds a loan with an id of its own.
TEST_F(Lending, LendReturnAndLendAgainLeavesTwoLoansAndTheSecondActive) {
    Record& record = records[0];

    loans.workingLoan.clear(clock);
    loans.workingLoan.name = "Album";
    loans.workingLoan.borrower.fullName = "Jan";
    saveLoanFor(record, -1);
    EXPECT_TRUE(record.Pujceno);
    // This is a position, not an id: the first loan sits at 0.
    EXPECT_EQ(activeLoan(record), 0);

    // The id is copied along, so the working loan stands for the stored one while it is marked as
    // returned.
    ASSERT_TRUE(loans.workingLoan.copyFrom(loans[activeLoan(record)], true));
    loans.workingLoan.returned = true;
    saveLoanFor(record, activeLoan(record));
    EXPECT_FALSE(record.Pujceno);
    EXPECT_EQ(loans.count(), 1);

    loans.workingLoan.clear(clock);
    loans.workingLoan.name = "Album";
    loans.workingLoan.borrower.fullName = "Eva";
    saveLoanFor(record, -1);

    ASSERT_EQ(loans.count(), 2);
    EXPECT_TRUE(record.Pujceno);
    EXPECT_EQ(record.IDPujcky, loans[1].id);
    EXPECT_NE(loans[0].id, loans[1].id);
    EXPECT_EQ(activeLoan(record), 1);
    EXPECT_TRUE(loans[0].returned);
    EXPECT_EQ(loans[1].borrower.fullName, TNString("Eva"));
}

TEST_F(Lending, ActiveLoanIsNoneForAnUnknownRecordOrANegativeLoanId) {
    loans.add();
    loans[0].id = -1;  // as a damaged file could hold
    // This record was never lent, so its loan id is -1 as well. A plain search would match it with
    // the damaged loan, so negative ids must be refused before searching.
    EXPECT_EQ(activeLoan(records[1]), -1);
    // No record 99 is in the fixture, so the lookup gives nullopt whatever loan id the passed
    // record claims.
    EXPECT_EQ(activeLoan(Record{99, true, 1}), -1);
}

TEST_F(Lending, SavingAnEditedLoanKeepsItsId) {
    loans.add();
    loans.add();
    loans.workingLoan.id = 77;  // the page's copy must not move the loan to another id
    loans.workingLoan.name = "X";
    EXPECT_EQ(loans.saveWorkingLoan(1), 1);
    // The second add gave id 2, and saving over position 1 keeps it in spite of the 77 in the
    // working copy.
    EXPECT_EQ(loans[1].id, 2);
    EXPECT_EQ(loans[1].name, TNString("X"));
}

TEST_F(Lending, ClearGivesANewLoanLentDueAndReturnedTodayAtNoon) {
    // Starts from a filled loan, so a field that clear forgets shows up in the comparison with a
    // new one.
    TNMediaPujcka loan = fullLoan(3);
    loan.id = 5;
    loan.removalMark = true;
    loan.clear(clock);

    TNMediaPujcka expected;
    expected.lentOn = expected.due = expected.returnedOn = day(10, 5, 2024);
    EXPECT_EQ(loan, expected);
    EXPECT_EQ(loan.id, -1);
    // The clock says 17:42, yet the loan holds noon: only the date is taken from the clock.
    EXPECT_EQ(loan.lentOn.hour, 12);
}

TEST_F(Lending, CopyTakesTheIdOnlyWhenAsked) {
    const TNMediaPujcka source = [] {
        TNMediaPujcka l = fullLoan(1);
        l.id = 9;
        return l;
    }();
    TNMediaPujcka target;
    target.id = 4;

    ASSERT_TRUE(target.copyFrom(source, false));
    EXPECT_EQ(target.id, 4);
    // Once the id is evened out the loans are equal, so the id was the only thing left uncopied.
    target.id = source.id;
    EXPECT_EQ(target, source);

    TNMediaPujcka withId;
    ASSERT_TRUE(withId.copyFrom(source, true));
    EXPECT_EQ(withId, source);
}

struct MoraleCase {
    const char* name;
    bool returned;
    TNDatumCas due, returnedOn;
    // Empty when no judgement is possible, because the loan has not been returned.
    std::optional<LoanMorale> expected;
};

class Morale : public ::testing::TestWithParam<MoraleCase> {};

TEST_P(Morale, FollowsTheDaysOfDueAndReturn) {
    TNMediaPujcka loan;
    loan.returned = GetParam().returned;
    loan.due = GetParam().due;
    loan.returnedOn = GetParam().returnedOn;
    EXPECT_EQ(lendingMorale(loan), GetParam().expected);
}

// Takes the date by value, so the caller's one is unchanged. Hour 23 lies after the noon of the
// due date, which shows that only days are compared.
TNDatumCas lateInTheDay(TNDatumCas d) {
    d.hour = 23;
    return d;
}

// A return on the due day is still good; one day later is bad. The new year case has a smaller day
// and month on the later date, so the year must be compared first. The last case has a late return
// date but is not returned, and that date must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Loans, Morale,
    ::testing::Values(MoraleCase{"OnTheDueDay", true, day(5, 3, 2024), day(5, 3, 2024), LoanMorale::Good},
                      MoraleCase{"ADayEarly", true, day(5, 3, 2024), day(4, 3, 2024), LoanMorale::Good},
                      MoraleCase{"ADayLate", true, day(5, 3, 2024), day(6, 3, 2024), LoanMorale::Bad},
                      MoraleCase{"ANewYearLate", true, day(31, 12, 2023), day(1, 1, 2024), LoanMorale::Bad},
                      MoraleCase{"LaterHourOnTheDueDay", true, day(5, 3, 2024), lateInTheDay(day(5, 3, 2024)),
                                 LoanMorale::Good},
                      MoraleCase{"NotReturned", false, day(5, 3, 2024), day(9, 9, 2024), std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(MoraleText, IsTheProgramsWording) {
    EXPECT_EQ(cp1250::toUtf8(moraleText(LoanMorale::Good)), "DOBRÁ");
    EXPECT_EQ(cp1250::toUtf8(moraleText(LoanMorale::Bad)), "ŠPATNÁ, vráceno pozdě");
}

// Builds a list whose loans are named by their ids, then marks the given positions.
TNMediaPujcky loansMarked(int32_t count, std::vector<int32_t> marked) {
    TNMediaPujcky loans;
    // Ids start at 1, so the loan at position 0 is named "1". Tests can then see whether name and
    // id moved together.
    for (int32_t i = 0; i < count; ++i) loans[loans.add()].name = TNString(std::to_string(i + 1));
    for (int32_t i : marked) loans[i].removalMark = true;
    return loans;
}

std::vector<int32_t> idsOf(const TNMediaPujcky& loans) {
    std::vector<int32_t> ids;
    for (const TNMediaPujcka& l : loans.loans()) ids.push_back(l.id);
    return ids;
}

struct RemoveCase {
    const char* name;
    int32_t count;
    std::vector<int32_t> marked;
    std::vector<int32_t> remainingIds;  // in the order left behind
};

class RemoveMarked : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveMarked, RemovesExactlyTheMarkedLoansAndKeepsTheOthersIds) {
    TNMediaPujcky loans = loansMarked(GetParam().count, GetParam().marked);
    // Cleared first, so that finding it set below proves removeMarked did it. This is expected
    // even when nothing was marked.
    loans.view.needsRebuild = false;
    loans.removeMarked();
    EXPECT_EQ(idsOf(loans), GetParam().remainingIds);
    for (const TNMediaPujcka& l : loans.loans()) EXPECT_EQ(l.name, TNString(std::to_string(l.id)));
    EXPECT_TRUE(loans.view.needsRebuild);  // its rows held indexes of the old order
}

// A freed place is filled from the end of the list, so the order changes. From ids 1 to 5 with
// position 2 marked, loan 5 takes the place of loan 3 and leaves 1, 2, 5, 4. With positions 0, 2
// and 4 marked, loan 4 ends up in front of loan 2.
INSTANTIATE_TEST_SUITE_P(Loans, RemoveMarked,
                         ::testing::Values(RemoveCase{"FirstOfThree", 3, {0}, {3, 2}},
                                           RemoveCase{"LastTwoOfThree", 3, {1, 2}, {1}},
                                           RemoveCase{"MiddleOfFive", 5, {2}, {1, 2, 5, 4}},
                                           RemoveCase{"Alternate", 5, {0, 2, 4}, {4, 2}},
                                           RemoveCase{"All", 3, {0, 1, 2}, {}}, RemoveCase{"None", 3, {}, {1, 2, 3}}),
                         [](const auto& c) { return std::string(c.param.name); });

// Loans 1 to 3 exist and loan 3 is removed, yet the next id is 4. Emptying the list does not
// restart the count either, so a record's old loan id can never lead to a newer loan.
TEST(LoanIds, AreNeverGivenTwiceAfterRemovalOrClearing) {
    TNMediaPujcky loans = loansMarked(3, {2});
    loans.removeMarked();
    EXPECT_EQ(loans[loans.add()].id, 4);
    loans.clearLoans();
    EXPECT_EQ(loans[loans.add()].id, 5);
    EXPECT_EQ(loans.findById(5), 0);
    EXPECT_EQ(loans.findById(4), -1);
}

// Unlike clearLoans, reset also starts the ids again at 1. The fields are moved away from their
// initial values first, so that the checks can tell a reset from no change.
TEST(LoansList, ResetGivesTheInitialState) {
    TNMediaPujcky loans = loansMarked(2, {});
    loans.version = 1;
    loans.currentView = 3;
    loans.view.loanFilter = 2;
    loans.markViewsStale();
    loans.overviewColumns.clear();

    ASSERT_TRUE(loans.reset());
    EXPECT_EQ(loans.count(), 0);
    EXPECT_EQ(loans.nextId(), 1);
    EXPECT_EQ(loans.version, 3);
    EXPECT_FALSE(loans.viewsStale);
    EXPECT_EQ(loans.view.loanFilter, 0);
    EXPECT_TRUE(loans.view.needsRebuild);
    EXPECT_EQ(loans.currentView, 0);
    EXPECT_EQ(loans.overviewColumns.count(), 26);
    EXPECT_EQ(loans.spareColumns.count(), 0);
}

TEST(LoansList, ResizeRefusesANegativeCount) {
    TNMediaPujcky loans = loansMarked(2, {});
    EXPECT_FALSE(loans.resize(-1));
    EXPECT_EQ(loans.count(), 2);
    ASSERT_TRUE(loans.resize(4));
    // Loans made by growing the list get no id; -1 marks that.
    EXPECT_EQ(loans[3].id, -1);
    ASSERT_TRUE(loans.resize(1));
    EXPECT_EQ(idsOf(loans), std::vector<int32_t>{1});
}

}  // namespace

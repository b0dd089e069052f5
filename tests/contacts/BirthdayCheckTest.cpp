/*
 * Checks which contacts a birthday check announces for a date, and how often. Tests fill the
 * address book through add, then run the check through due, which reduces the notices to contact
 * ids. The check object lives as long as the test and remembers what it has announced, so the
 * order of calls inside a test matters. The last test stands apart and covers finding a contact by
 * id after sorting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactsFixture.h"
#include "contacts/BirthdayCheck.h"

namespace {

class Birthdays : public ContactsFixture {
protected:
    int32_t add(const char* name, uint16_t day, uint16_t month, bool reminder = true) {
        // contacts.add gives an index, which sorting can change; the helper therefore hands the id
        // back.
        TNKontakt& c = contacts[contacts.add(cz(name))];
        c.birthDate.day = day;
        c.birthDate.month = month;
        c.birthDate.year = 1970;
        c.birthdayReminder = reminder;
        return c.id;
    }

    std::vector<int32_t> due(int year, int month, int day) {
        std::vector<int32_t> ids;
        for (const BirthdayNotice& n : check.due(contacts, LocalTime{year, month, day})) ids.push_back(n.contactId);
        return ids;
    }

    BirthdayCheck check;
};

using Ids = std::vector<int32_t>;

TEST_F(Birthdays, OnlyRemindedContactsBornOnTodaysDayAndMonth) {
    const int32_t jana = add("Jana Nováková", 15, 12);
    add("Petr Svoboda", 15, 12, false);
    add("Eva Malá", 16, 12);
    add("Karel Dvořák", 15, 11);
    const std::vector<BirthdayNotice> notices = check.due(contacts, LocalTime{2026, 12, 15});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].contactId, jana);
    EXPECT_EQ(cp1250::toUtf8(notices[0].title), "Jana Nováková má dnes narozeniny.");
    EXPECT_EQ(cp1250::toUtf8(notices[0].hint), "Kliknutím sem otevřete okno s informacemi o kontaktu...");
}

TEST_F(Birthdays, EachContactOnceADay) {
    const int32_t jana = add("Jana", 15, 12);
    EXPECT_EQ(due(2026, 12, 15), (Ids{jana}));
    // Running due settles the date, so nothing is pending until the date changes.
    EXPECT_FALSE(check.pendingOn(LocalTime{2026, 12, 15}));
    EXPECT_EQ(due(2026, 12, 15), Ids{});

    // Turned on later the same day: announced then, once.
    const int32_t petr = add("Petr", 15, 12, false);
    contacts[contacts.findById(petr)].birthdayReminder = true;
    EXPECT_EQ(due(2026, 12, 15), (Ids{petr}));
    EXPECT_EQ(due(2026, 12, 15), Ids{});

    // A year later it is a new day.
    EXPECT_TRUE(check.pendingOn(LocalTime{2027, 12, 15}));
    EXPECT_EQ(due(2027, 12, 15), (Ids{jana, petr}));
}

TEST_F(Birthdays, TwentyNinthOfFebruaryOnlyInLeapYears) {
    const int32_t leap = add("Přestupný Jan", 29, 2);
    // 2027 has no 29 February, and neither neighbouring day stands in for it.
    EXPECT_EQ(due(2027, 2, 28), Ids{});
    EXPECT_EQ(due(2027, 3, 1), Ids{});
    EXPECT_EQ(due(2028, 2, 29), (Ids{leap}));
}

TEST(ContactIds, FoundByIdWhereverSortingPutTheContact) {
    CharacterOrder order;
    ASSERT_TRUE(order.load(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat"));
    TNKontakty contacts(order);
    const int32_t zdena = contacts[contacts.add("Zdena")].id;
    contacts.add("Adam");
    // Zdena starts at index 0; sorting puts Adam there and moves her to 1, while her id stays the
    // same.
    EXPECT_EQ(contacts.findById(zdena), 0);
    contacts.sort();
    EXPECT_EQ(contacts.findById(zdena), 1);
    EXPECT_EQ(contacts.findById(999), -1);
}

}  // namespace

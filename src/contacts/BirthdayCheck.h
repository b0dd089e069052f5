#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "contacts/TNKontakty.h"
#include "core/Clock.h"
#include "core/TNString.h"

// An information-bar message about a birthday. It names the contact by id: positions change
// with sorting, adding and deleting while the message waits.
struct BirthdayNotice {
    int32_t contactId = 0;
    TNString title;
    TNString hint;
};

// Finds the contacts to remind of on a day: reminder on, born on that day and month (so a
// 29 February birthday only in leap years). Each contact is announced at most once a day.
class BirthdayCheck {
public:
    // True until the check has run on that day.
    bool pendingOn(const LocalTime& today) const;
    // The contacts not yet announced on that day, in list order; they count as announced now.
    std::vector<BirthdayNotice> due(const TNKontakty& contacts, const LocalTime& today);

private:
    int year_ = 0, month_ = 0, day_ = 0;
    std::set<int32_t> announced_;
};

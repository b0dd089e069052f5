/*
 * Finds the contacts with a birthday today and remembers which were already announced. The stored
 * date links the two methods: pendingOn compares against it, and due moves it to today, forgetting
 * the announced ids when the day has changed.
 */
#include "contacts/BirthdayCheck.h"

#include <string>

#include "core/Cp1250.h"

bool BirthdayCheck::pendingOn(const LocalTime& today) const {
    return today.year != year_ || today.month != month_ || today.day != day_;
}

std::vector<BirthdayNotice> BirthdayCheck::due(const TNKontakty& contacts, const LocalTime& today) {
    // The stored date starts as 0/0/0, which no real day equals, so the first run counts as a new
    // day.
    if (pendingOn(today)) {
        year_ = today.year;
        month_ = today.month;
        day_ = today.day;
        announced_.clear();
    }
    std::vector<BirthdayNotice> notices;
    for (const TNKontakt& contact : contacts.contacts()) {
        if (!contact.birthdayReminder || contact.birthDate.day != today.day || contact.birthDate.month != today.month)
            continue;
        // insert tells whether the id was new, so one call both tests and records it.
        if (!announced_.insert(contact.id).second) continue;
        notices.push_back(
            {contact.id,
             TNString(std::string(contact.fullName.view()) + std::string(cz(" má dnes narozeniny.").view())),
             cz("Kliknutím sem otevřete okno s informacemi o kontaktu...")});
    }
    return notices;
}

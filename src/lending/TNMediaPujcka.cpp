/*
 * Copies one loan over another and resets a loan.
 */
#include "lending/TNMediaPujcka.h"

#include <new>
#include <utility>

#include "core/Clock.h"

bool TNMediaPujcka::copyFrom(const TNMediaPujcka& other, bool withId) {
    try {
        // Copying into a local first keeps a failed allocation there from leaving this loan half
        // overwritten.
        TNMediaPujcka copy = other;
        if (!withId) copy.id = id;
        *this = std::move(copy);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNMediaPujcka::clear(const Clock& clock) {
    *this = TNMediaPujcka{};
    TNDatumCas today;
    today.setDate(clock.now());
    lentOn = due = returnedOn = today;
}

/*
 * Builds dates and loans for the lending tests. The stored fixture block-v3.bin is compared byte
 * for byte with loans made by fullLoan, so a change to a value here also needs a new fixture.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "core/TNDatumCas.h"
#include "lending/TNMediaPujcka.h"

// Leaves the time of day at its default, which is the noon a cleared loan is expected to have.
inline TNDatumCas day(uint16_t d, uint16_t m, uint16_t y) {
    TNDatumCas t;
    t.day = d;
    t.month = m;
    t.year = y;
    return t;
}

inline LocalTime localDay(int d, int m, int y) {
    LocalTime t;
    t.day = d;
    t.month = m;
    t.year = y;
    t.hour = 17;  // a loan takes only the date part
    t.minute = 42;
    return t;
}

// A loan with every field holding something different, as a round trip needs.
inline TNMediaPujcka fullLoan(int32_t seed) {
    TNMediaPujcka l;
    const std::string s = std::to_string(seed);
    // Cycles through kinds 1 to 3: seed 1 gives 2, seed 2 gives 3 and seed 3 gives 1.
    l.kind = 1 + seed % 3;
    l.code = TNString("K" + s);
    l.name = TNString("Name " + s);
    l.originalName = TNString("Original " + s);
    l.artist = TNString("Artist " + s);
    l.releaseDate = day(3, 4, static_cast<uint16_t>(1990 + seed));
    l.releaseDate.hour = 8;  // Stamp7 keeps the time of day
    l.lentOn = day(1, 2, 2020);
    l.due = day(static_cast<uint16_t>(1 + seed % 28), 3, 2020);
    // Only even seeds are returned, so loans made from seeds 1 to 3 include both states.
    l.returned = seed % 2 == 0;
    l.returnedOn = day(5, 3, 2020);
    // Fits two bytes only when they are unsigned; read as signed it would come back as -486.
    l.fee = 65050;
    l.paid = 1000 + seed;
    // The order fixes the texts: fullName gets "b0-1" for seed 1 and note gets "b11-1". Each text
    // names its place, so two swapped fields do not compare equal.
    TNString TNPujcujici::*texts[] = {&TNPujcujici::fullName, &TNPujcujici::street,   &TNPujcujici::postcode,
                                      &TNPujcujici::town,     &TNPujcujici::district, &TNPujcujici::region,
                                      &TNPujcujici::country,  &TNPujcujici::landline, &TNPujcujici::idCard,
                                      &TNPujcujici::phone,    &TNPujcujici::email,    &TNPujcujici::note};
    int n = 0;
    for (auto member : texts) l.borrower.*member = TNString("b" + std::to_string(n++) + "-" + s);
    return l;
}

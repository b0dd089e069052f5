#pragma once

#include <cstdint>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

class Clock;

// Who borrowed the item: a copy of the contact's address data taken when lending, so the
// loan stays readable when the contact changes or goes.
struct TNPujcujici {
    TNString fullName;  // required
    TNString street, postcode, town, district, region, country, landline, idCard, phone, email, note;

    friend bool operator==(const TNPujcujici&, const TNPujcujici&) = default;
};

// One lending of a catalogue item. It keeps its own copy of the record's identifying fields,
// so it remains a readable history entry when the record changes or is removed.
struct TNMediaPujcka {
    int32_t id = -1;           // given by the list when added; never reused within a catalogue
    bool removalMark = false;  // set only while loans are being deleted
    int32_t kind = 0;          // 1 audio, 2 video, 3 book
    TNString code, name, originalName, artist;
    TNDatumCas releaseDate;  // only its year is shown and edited
    // Only the date parts are ever set, so comparing two of them compares days.
    TNDatumCas lentOn, due;
    bool returned = false;
    TNDatumCas returnedOn;  // meaningful only when returned
    int32_t fee = 0;        // hundredths of a crown
    int32_t paid = 0;       // hundredths of a crown
    TNPujcujici borrower;

    // Every member; the id only when asked. False, this loan unchanged, when memory runs out.
    bool copyFrom(const TNMediaPujcka& other, bool withId);
    // Back to a new loan: id -1, nothing filled in, lent, due and returned today.
    void clear(const Clock& clock);

    friend bool operator==(const TNMediaPujcka&, const TNMediaPujcka&) = default;
};

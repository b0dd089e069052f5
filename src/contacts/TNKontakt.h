#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/FieldIO.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// One person of the address book. The file is shared with another product, whose fields
// this program neither shows nor edits: they are kept exactly as read and written back.
struct TNKontakt {
    // Every text empty and no group ids.
    static constexpr uint32_t kMinimumFileBytes = 93;

    int32_t id = 0;
    std::vector<int32_t> groupIds;  // may name groups that no longer exist
    TNString fullName;              // required
    uint8_t gender = 0;             // 0 not chosen, 1 woman, 2 man
    TNDatumCas birthDate;           // only the date part is stored
    bool birthdayReminder = false;
    TNString phone1, phone2, phone3;
    TNString email1, email2, mobileEmail;
    TNString web;
    TNString icq, skype;
    TNString firstName, middleName, surname, titlesBefore, titlesAfter;
    TNString street, postcode, town, district, region, country, landline;
    TNString company, position, branch, companyPhone;
    TNString companyWeb;
    TNString idCard, bankAccount, auxiliary1, auxiliary2, auxiliary3;
    TNString notes;

    // The other product's fields. Flags keep the byte read (any non-zero byte is "set"),
    // so a value other than 0 or 1 survives too.
    std::array<TNString, 4> reservedTexts;                // text 0 is a Text8, the others Text32
    std::array<uint8_t, 5> reservedFlags{0, 1, 0, 0, 0};  // flag 0 follows the full name
    std::array<uint16_t, 6> reservedWords{};              // reserved numbers 1 to 6
    std::array<uint32_t, 3> reservedLongs{};              // reserved numbers 7 to 9

    bool removalMark = false;  // set only while contacts are being deleted; not stored

    // Any failure (a cut-off record, a group count the rest cannot hold) fails the reader.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

    friend bool operator==(const TNKontakt&, const TNKontakt&) = default;
};

/*
 * Describes the stored form of a contact as one compile-time table that pairs each member with its
 * stored type and, for the named ones, a dump name and mostly a caption. The order of the table is
 * the order in the file. Group identifiers are a counted list, so they get their own reader and
 * writer, which the table uses through the Ids form. A compile-time check ties the smallest size
 * of the table to a constant of the contact type.
 */
#pragma once

#include <new>
#include <tuple>
#include <vector>

#include "contacts/TNKontakt.h"
#include "contacts/TNSkupinyKontaktu.h"
#include "core/FieldTable.h"

// The group identifiers of a contact: count UInt4, then each identifier as Int4. A count the
// rest of the file cannot hold fails before anything is allocated.
template <>
struct fields::IdsForm<std::vector<int32_t>> {
    static bool read(FieldReader& r, std::vector<int32_t>& ids) {
        const uint32_t count = r.u4();
        // Each identifier takes four bytes, so a count of 3 needs 12 more bytes in the file; the
        // group capacity is passed along as the limit for the count.
        if (!r.countFits(count, 4, TNSkupinyKontaktu::kCapacity)) return false;
        try {
            ids.resize(count);
        } catch (const std::bad_alloc&) {
            // The exception ends here: running out of memory marks the reader as failed and is
            // reported like unreadable data.
            r.fail();
            return false;
        }
        // The reads are not checked one by one; the r.ok() after the loop answers for all of them.
        for (int32_t& id : ids) id = r.i4();
        return r.ok();
    }
    // Must mirror read: the count first, then the identifiers in list order. Three identifiers
    // take 4 + 3 * 4 = 16 bytes, and an empty list just the 4 of its count.
    static void write(FieldWriter& w, const std::vector<int32_t>& ids) {
        w.u4(static_cast<uint32_t>(ids.size()));
        for (const int32_t id : ids) w.i4(id);
    }
};

// Every field of a contact in the order of the contacts file. Adding a field here adds it to
// the file and the dump.
namespace contact_fields {

using fields::elements;
using fields::field;
using enum fields::Stored;
using C = TNKontakt;

// Moving an entry shifts everything behind it in the file, so reserved members must keep their
// places too; without a dump name they stay out of the dump. elements takes a first index and a
// number of elements: reservedWords is spread over four places as 0, then 1 and 2, then 3 and 4,
// then 5. One array can also have two stored forms, as reservedTexts does with Text8 for element 0
// and Text32 for elements 1 to 3.
inline constexpr auto kContact = std::tuple{
    field<I4>(&C::id, {.dump = "id"}),
    field<Ids>(&C::groupIds, {.dump = "groupIds", .caption = "Skupiny"}),
    field<Text16>(&C::fullName, {.dump = "fullName", .caption = "Celé jméno"}),
    elements<Text8>(&C::reservedTexts, 0, 1),
    elements<U1>(&C::reservedFlags, 0, 1),
    field<U1>(&C::gender, {.dump = "gender", .caption = "Pohlaví"}),
    field<Date4>(&C::birthDate, {.dump = "birthDate", .caption = "Datum narození"}),
    field<Flag>(&C::birthdayReminder, {.dump = "birthdayReminder", .caption = "Připomenout narozeniny"}),
    elements<U2>(&C::reservedWords, 0, 1),
    field<Text8>(&C::phone1, {.dump = "phone1", .caption = "Telefon 1"}),
    elements<U2>(&C::reservedWords, 1, 2),
    field<Text8>(&C::phone2, {.dump = "phone2", .caption = "Telefon 2"}),
    elements<U2>(&C::reservedWords, 3, 2),
    field<Text8>(&C::phone3, {.dump = "phone3", .caption = "Telefon 3"}),
    elements<U2>(&C::reservedWords, 5, 1),
    field<Text8>(&C::email1, {.dump = "email1", .caption = "E-mail 1"}),
    field<Text8>(&C::email2, {.dump = "email2", .caption = "E-mail 2"}),
    field<Text8>(&C::mobileEmail, {.dump = "mobileEmail", .caption = "Mobilní e-mail"}),
    field<Text16>(&C::web, {.dump = "web", .caption = "Www stránky"}),
    field<Text8>(&C::icq, {.dump = "icq", .caption = "ICQ"}),
    field<Text8>(&C::skype, {.dump = "skype", .caption = "Skype"}),
    field<Text8>(&C::firstName, {.dump = "firstName", .caption = "Křestní jméno"}),
    field<Text8>(&C::middleName, {.dump = "middleName", .caption = "Druhé jméno"}),
    field<Text8>(&C::surname, {.dump = "surname", .caption = "Příjmení"}),
    field<Text8>(&C::titlesBefore, {.dump = "titlesBefore", .caption = "Tituly před"}),
    field<Text8>(&C::titlesAfter, {.dump = "titlesAfter", .caption = "Tituly za"}),
    field<Text8>(&C::street, {.dump = "street", .caption = "Ulice"}),
    field<Text8>(&C::postcode, {.dump = "postcode", .caption = "PSČ"}),
    field<Text8>(&C::town, {.dump = "town", .caption = "Obec"}),
    field<Text8>(&C::district, {.dump = "district", .caption = "Okres"}),
    field<Text8>(&C::region, {.dump = "region", .caption = "Kraj"}),
    field<Text8>(&C::country, {.dump = "country", .caption = "Stát"}),
    field<Text8>(&C::landline, {.dump = "landline", .caption = "Pevná linka"}),
    field<Text8>(&C::company, {.dump = "company", .caption = "Firma"}),
    field<Text8>(&C::position, {.dump = "position", .caption = "Pozice"}),
    field<Text8>(&C::branch, {.dump = "branch", .caption = "Obor"}),
    field<Text8>(&C::companyPhone, {.dump = "companyPhone", .caption = "Firemní telefon"}),
    field<Text16>(&C::companyWeb, {.dump = "companyWeb", .caption = "Internet"}),
    field<Text8>(&C::idCard, {.dump = "idCard", .caption = "Číslo průkazu"}),
    field<Text8>(&C::bankAccount, {.dump = "bankAccount", .caption = "Bankovní spojení"}),
    field<Text8>(&C::auxiliary1, {.dump = "auxiliary1", .caption = "Pomocné 1"}),
    field<Text8>(&C::auxiliary2, {.dump = "auxiliary2", .caption = "Pomocné 2"}),
    field<Text8>(&C::auxiliary3, {.dump = "auxiliary3", .caption = "Pomocné 3"}),
    field<Text16>(&C::notes, {.dump = "notes", .caption = "Poznámky"}),
    elements<U1>(&C::reservedFlags, 1, 4),
    field<U4>(&C::reservedLongs),
    elements<Text32>(&C::reservedTexts, 1, 3),
};

// An entry added or removed stops the build here until kMinimumFileBytes is brought in line. The
// check compares totals, so it does not notice two entries that change places.
static_assert(fields::minBytes(kContact) == TNKontakt::kMinimumFileBytes);

}  // namespace contact_fields

#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "core/FieldIO.h"
#include "core/FieldTable.h"
#include "lending/TNMediaPujcka.h"

// The loan's fields, so a check can name the one the loan page must correct.
enum class LoanField {
    Kind,
    Code,
    Name,
    OriginalName,
    Artist,
    Fee,
    Paid,
    FullName,
    Street,
    Postcode,
    Town,
    District,
    Region,
    Country,
    Landline,
    IdCard,
    Phone,
    Email,
    Note,
};

struct BorrowerTextField {
    LoanField field;
    TNString TNPujcujici::*member;
    TextWidth width;  // in the loan record of every version
    std::string_view dump;
};

// The borrower's texts in the order of the loan record.
inline constexpr std::array<BorrowerTextField, 12> kBorrowerTexts{{
    {LoanField::FullName, &TNPujcujici::fullName, TextWidth::Text16, "fullName"},
    {LoanField::Street, &TNPujcujici::street, TextWidth::Text8, "street"},
    {LoanField::Postcode, &TNPujcujici::postcode, TextWidth::Text8, "postcode"},
    {LoanField::Town, &TNPujcujici::town, TextWidth::Text8, "town"},
    {LoanField::District, &TNPujcujici::district, TextWidth::Text8, "district"},
    {LoanField::Region, &TNPujcujici::region, TextWidth::Text8, "region"},
    {LoanField::Country, &TNPujcujici::country, TextWidth::Text8, "country"},
    {LoanField::Landline, &TNPujcujici::landline, TextWidth::Text8, "landline"},
    {LoanField::IdCard, &TNPujcujici::idCard, TextWidth::Text8, "idCard"},
    {LoanField::Phone, &TNPujcujici::phone, TextWidth::Text8, "phone"},
    {LoanField::Email, &TNPujcujici::email, TextWidth::Text8, "email"},
    {LoanField::Note, &TNPujcujici::note, TextWidth::Text8, "note"},
}};

// The loan's own fields in the order of the newest loan record; the borrower's texts follow.
// Version 1 held the name and the original name as Text16, which its reader knows.
namespace loan_fields {

using fields::field;
using enum fields::Stored;
using L = TNMediaPujcka;

inline constexpr auto kLoan = std::tuple{
    field<I4>(&L::id, {.dump = "id"}),
    field<U2>(&L::kind, {.dump = "kind", .caption = "Druh"}),
    field<Text8>(&L::code, {.dump = "code", .caption = "Kód", .since = 2}),
    field<Text8>(&L::name, {.dump = "name", .caption = "Název"}),
    field<Text8>(&L::originalName, {.dump = "originalName", .caption = "Originální"}),
    field<Text8>(&L::artist, {.dump = "artist", .caption = "Interpret"}),
    field<Stamp7>(&L::releaseDate, {.dump = "releaseDate", .caption = "Rok vydání", .dateOnly = true}),
    field<Stamp7>(&L::lentOn, {.dump = "lentOn", .caption = "Půjčeno dne", .dateOnly = true}),
    field<Stamp7>(&L::due, {.dump = "due", .caption = "Má vrátit dne", .dateOnly = true}),
    field<Flag>(&L::returned, {.dump = "returned", .caption = "Vráceno", .since = 3}),
    field<Stamp7>(&L::returnedOn, {.dump = "returnedOn", .caption = "Vráceno dne", .dateOnly = true}),
    field<U2>(&L::fee, {.dump = "fee", .caption = "Půjčovné"}),
    field<U2>(&L::paid, {.dump = "paid", .caption = "Splaceno"}),
};

}  // namespace loan_fields

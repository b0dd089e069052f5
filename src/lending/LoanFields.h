#pragma once

#include <array>

#include "core/FieldIO.h"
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
};

// The borrower's texts in the order of the loan record.
inline constexpr std::array<BorrowerTextField, 12> kBorrowerTexts{{
    {LoanField::FullName, &TNPujcujici::fullName, TextWidth::Text16},
    {LoanField::Street, &TNPujcujici::street, TextWidth::Text8},
    {LoanField::Postcode, &TNPujcujici::postcode, TextWidth::Text8},
    {LoanField::Town, &TNPujcujici::town, TextWidth::Text8},
    {LoanField::District, &TNPujcujici::district, TextWidth::Text8},
    {LoanField::Region, &TNPujcujici::region, TextWidth::Text8},
    {LoanField::Country, &TNPujcujici::country, TextWidth::Text8},
    {LoanField::Landline, &TNPujcujici::landline, TextWidth::Text8},
    {LoanField::IdCard, &TNPujcujici::idCard, TextWidth::Text8},
    {LoanField::Phone, &TNPujcujici::phone, TextWidth::Text8},
    {LoanField::Email, &TNPujcujici::email, TextWidth::Text8},
    {LoanField::Note, &TNPujcujici::note, TextWidth::Text8},
}};

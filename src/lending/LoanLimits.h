#pragma once

#include <cstdint>
#include <optional>

#include "core/FieldIO.h"
#include "core/TextHelpers.h"
#include "lending/LoanFields.h"
#include "lending/TNMediaPujcka.h"

bool textFits(const TNString& text, TextWidth width);

// The first field whose value the loan record cannot hold (an amount above 655,35 Kč, a note
// over 255 bytes...), or nothing when the loan can be stored as it is. The loan page reports
// it; the writer refuses such a loan rather than store a different value.
std::optional<LoanField> firstUnstorableField(const TNMediaPujcka& loan);

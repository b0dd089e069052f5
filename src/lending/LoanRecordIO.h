#pragma once

#include <cstdint>

#include "core/FieldIO.h"
#include "lending/TNMediaPujcka.h"

// The loan record of the loans block. Versions 1, 2 and 3 are read; 3 is written.
inline constexpr uint16_t kLoanRecordVersion = 3;

bool isKnownLoanRecordVersion(uint16_t version);

// The fewest bytes a record of that version takes (every text empty), so a loan count can be
// checked against what remains of the input.
uint32_t loanRecordMinBytes(uint16_t version);

// Fields a version lacks (version 1: code, returned) keep their new-loan values.
bool readLoan(FieldReader& r, TNMediaPujcka& loan, uint16_t version);

// False, with nothing written, when the loan holds a value its fields cannot store: a wrapped
// amount or a cut text would silently change the loan.
bool writeLoan(FieldWriter& w, const TNMediaPujcka& loan);

#pragma once

#include <cstdint>

#include "catalogue/TNMediaList.h"
#include "lending/TNMediaPujcky.h"

// Saves the loan page's working loan: over the loan at `loanIndex`, or as a new loan when the
// index is outside the list. The record at `recordIndex` (when valid) takes the loan as its
// active one; every record whose active loan it is follows it: lent exactly while the loan is
// not returned. The catalogue is then modified. The loan's index, or -1 when memory ran out
// (nothing changed). The caller holds the records against the search worker.
int32_t saveLoan(TNMediaPujcky& loans, TNMediaList& list, int32_t loanIndex, int32_t recordIndex);

#pragma once

#include <optional>

#include "core/TNString.h"
#include "lending/TNMediaPujcka.h"

enum class LoanMorale { Good, Bad };

// A returned loan is bad when it came back on a later day than due; a loan that is not
// returned has no morale yet.
std::optional<LoanMorale> lendingMorale(const TNMediaPujcka& loan);

// "DOBRÁ" or "ŠPATNÁ, vráceno pozdě".
TNString moraleText(LoanMorale morale);

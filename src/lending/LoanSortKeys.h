#pragma once

#include <functional>
#include <optional>

#include "catalogue/ColumnKind.h"
#include "core/CharacterOrder.h"
#include "lending/TNMediaPujcka.h"

// Three-way comparison of two loans by the key of an overview column.
using LoanCompare = std::function<int(const TNMediaPujcka&, const TNMediaPujcka&)>;

// Nothing for a column the overview does not sort by; the order then stays as it is.
std::optional<LoanCompare> loanKeyCompare(ColumnKind column, const CharacterOrder& order);

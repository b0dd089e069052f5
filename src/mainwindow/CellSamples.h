#pragma once

#include "catalogue/TNSloupec.h"
#include "core/TNString.h"

// The widest text a cell of the column shows when its texts have one shape (dates, amounts,
// a loan with its overdue mark); empty for a column of free texts, whose width is the user's.
// Serves both lists: the catalogue's columns and the loans overview's.
TNString widestCellSample(const TNSloupec& column);

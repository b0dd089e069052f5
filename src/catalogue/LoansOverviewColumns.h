#pragma once

#include "catalogue/TNSloupce.h"

// Clears the set and fills it with the default columns of the loans overview.
// False when memory runs out.
bool buildLoansOverviewColumns(TNSloupce& set);

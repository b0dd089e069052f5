#pragma once

#include <cstdint>

#include "catalogue/TNSloupec.h"
#include "lending/TNMediaPujcka.h"
#include "mainwindow/CellContent.h"

// What a cell of the loans overview shows. `overdueDays` above 0 adds them to the due date.
CellContent loanCellContent(const TNSloupec& column, const TNMediaPujcka& loan, int32_t overdueDays);

#pragma once

#include <cstdint>

#include "core/Clock.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"
#include "lending/TNMediaPujcky.h"

// A loan not returned whose due day has passed is overdue; days are compared, never times.

// The overview's kind argument that opens it sorted by the due date, earliest first.
inline constexpr int32_t kOverviewSortedByDueDate = 1;

// Days from the due day to today for an overdue loan, else 0.
int32_t overdueDays(const TNMediaPujcka& loan, const TNDatumCas& today);
int32_t overdueDays(const TNMediaPujcka& loan, const Clock& clock);

int32_t overdueLoanCount(const TNMediaPujcky& loans, const Clock& clock);

// " +3 d." after a due date, so a narrow cell still tells how late the loan is.
TNString overdueSuffix(int32_t days);
// "Po termínu vrácení: 3 půjčky", the information bar's message.
TNString overdueLoansText(int32_t count);

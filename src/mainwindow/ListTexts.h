#pragma once

#include <cstdint>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

// Dates and amounts as the catalogue list shows them (Windows-1250).
TNString listDate(const TNDatumCas& d);   // "05.03.2009"
TNString listStamp(const TNDatumCas& d);  // "05.03.2009 10:20"
TNString shortDate(const TNDatumCas& d);  // "5.3.2009", the short date of loans
TNString moneyText(int32_t hellers);      // "12,50 Kč"
TNString yearText(const TNDatumCas& d);   // "2009"; empty when the year is 0
TNString ratingText(int32_t percent);     // "80 %"

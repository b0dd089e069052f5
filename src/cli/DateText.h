#pragma once

#include <cstdint>
#include <string>

#include "core/TNDatumCas.h"

// Dates and amounts as the tool prints them.
std::string isoDate(const TNDatumCas& d);    // "2009-03-05"
std::string isoStamp(const TNDatumCas& d);   // "2009-03-05 10:20:30"
std::string listDate(const TNDatumCas& d);   // "05.03.2009", as the catalogue list shows it
std::string listStamp(const TNDatumCas& d);  // "05.03.2009 10:20"
std::string shortDate(const TNDatumCas& d);  // "5.3.2009", the short date of loans
std::string moneyText(int32_t hellers);      // "12,50 Kč" in UTF-8

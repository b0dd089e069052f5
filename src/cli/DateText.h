#pragma once

#include <string>

#include "core/TNDatumCas.h"

// Dates as the tool prints them in its dumps.
std::string isoDate(const TNDatumCas& d);   // "2009-03-05"
std::string isoStamp(const TNDatumCas& d);  // "2009-03-05 10:20:30"

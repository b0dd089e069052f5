#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/Outcome.h"
#include "document/CatalogueDocument.h"

// The main list as CSV: the visible columns of preset 0 "Základní s náhledy" except the
// preview picture, the captions as the header row, one row per record, CRLF line ends.
Outcome exportCsv(std::ostream& out, const CatalogueDocument& doc);

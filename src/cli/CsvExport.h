#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/Outcome.h"
#include "document/CatalogueDocument.h"

// One field of RFC 4180: quoted when it holds a comma, a quote, CR or LF; quotes doubled.
std::string csvField(std::string_view text);

// The main list as CSV: the visible columns of preset 0 "Základní s náhledy" except the
// preview picture, the captions as the header row, one row per record, CRLF line ends.
Outcome exportCsv(std::ostream& out, const CatalogueDocument& doc);

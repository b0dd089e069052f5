#pragma once

#include <string>
#include <string_view>

// A spreadsheet takes a cell starting with = + - @, tab or carriage return for a formula, so an
// exported cell like that gets a leading apostrophe (OWASP "CSV injection"); a plain number
// such as -2 stays a number. So that taking the apostrophe away again gives back exactly the
// cell, a cell of apostrophes before such a start gets one more.
std::string spreadsheetSafe(std::string_view cell);

// The cell without the apostrophe spreadsheetSafe added; any other cell as it is.
std::string_view spreadsheetValue(std::string_view cell);

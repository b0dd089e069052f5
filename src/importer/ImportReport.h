#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "importer/ImportBatch.h"

// What an import tells the user (Czech, UTF-8), the same in the window and on the command line.

// The row of a CSV file or the entry of a collection, with the title of its record:
// "řádek 5 („Sněhulák“)".
std::string rowName(int row, std::string_view title, bool entries);

// "Jo Nesbø → Jo Nesbo", "„Velmi dlouhý…“ zkrácen na 255 znaků" or "„X“ vynecháno: důvod".
std::string changeText(const ChangedText& change);

// The rows the import left out, at most `listed` of them named, each with its reason.
std::string refusedReport(const ImportBatch& batch, bool entries, size_t listed);
// The values stored otherwise than they came, at most `listed` of them named. For a window,
// which shows Windows-1250 only, a value is named as it was stored.
std::string changedReport(const ImportBatch& batch, bool entries, size_t listed, bool windows1250 = false);
// The entries whose cover picture was left out, at most `listed` of them named, each with why.
std::string leftOutCoversReport(const std::vector<RefusedRow>& leftOut, size_t listed);

// "Pole sbírky, která se nepřevádějí: binding, edition\n".
std::string leftOutFieldsReport(const std::vector<std::string>& names);

// A report as a window can show it: characters Windows-1250 lacks as their nearest letters.
std::string inWindows1250(std::string_view report);

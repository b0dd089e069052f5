#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNFiltr.h"
#include "catalogue/TNSloupce.h"
#include "document/CatalogueDocument.h"

// A list as it is printed or exported: a title, the captions of the visible text columns and
// a row of cell texts for each row of the list; all UTF-8, a two-line cell joined by a line break.
struct ListTable {
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// The rows of a catalogue tab in its order, with the set's visible text columns.
ListTable catalogueTable(const CatalogueDocument& doc, const TNSloupce& columns, const TNFiltr& view,
                         std::string title);
// Every record in file order (what lumidex-cli exports).
ListTable catalogueTable(const CatalogueDocument& doc, const TNSloupce& columns);

// One field of RFC 4180: quoted when it holds a comma, a quote, CR or LF; quotes doubled. A
// cell a spreadsheet would take for a formula gets a leading apostrophe first.
std::string csvField(std::string_view text);
// The header row and the rows, CRLF line ends.
void writeCsv(std::ostream& out, const ListTable& table);
// A standalone HTML page in UTF-8 holding the table; every text is escaped.
std::string htmlPage(const ListTable& table);

/*
 * Turns catalogue records into a table of strings and writes such a table as CSV or as an HTML
 * page. Both forms of catalogueTable() go through tableOf(), which chooses the columns once and
 * lets a callback supply the record indexes, so captions and cells keep the same order. Quoting
 * and escaping are left to the writers, which lets one table serve both formats.
 */
#include "listexport/ListTable.h"

#include "listexport/CatalogueCells.h"

#include "catalogue/ColumnHeader.h"
#include "core/Cp1250.h"
#include "core/SpreadsheetCell.h"
#include "core/TextHelpers.h"

namespace {

// Fills header in step with the returned pointers, so entry i of one belongs to entry i of the
// other. The pointers lead into set, which must stay alive and unchanged while they are used.
std::vector<const TNSloupec*> textColumns(const TNSloupce& set, std::vector<std::string>& header) {
    std::vector<const TNSloupec*> columns;
    for (const TNSloupec& column : set.columns()) {
        if (!column.visible || !showsText(column)) continue;
        columns.push_back(&column);
        header.push_back(cp1250::toUtf8(columnTitle(column)));
    }
    return columns;
}

// eachIndex receives a function and calls it once for each record; the order of those calls is the
// order of the rows. Each index must lie within doc.list.
template <class EachIndex>
ListTable tableOf(const CatalogueDocument& doc, const TNSloupce& set, std::string title, EachIndex eachIndex) {
    ListTable table;
    table.title = std::move(title);
    const auto columns = textColumns(set, table.header);
    eachIndex([&](int32_t index) {
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (const TNSloupec* column : columns) cells.push_back(cellText(*column, doc.list.view(index), doc.loans));
        table.rows.push_back(std::move(cells));
    });
    return table;
}

void writeRow(std::ostream& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << csvField(cells[i]);
    out << "\r\n";
}

std::string escaped(std::string_view text) { return markupEscaped(text, "<br>"); }

}  // namespace

ListTable catalogueTable(const CatalogueDocument& doc, const TNSloupce& columns, const TNFiltr& view,
                         std::string title) {
    return tableOf(doc, columns, std::move(title), [&](const auto& add) {
        // A row whose index falls outside the list is skipped, so the table can have fewer rows
        // than the view.
        for (const TNJedenFiltr& row : view.rows)
            if (row.index >= 0 && row.index < doc.list.count()) add(row.index);
    });
}

ListTable catalogueTable(const CatalogueDocument& doc, const TNSloupce& columns) {
    return tableOf(doc, columns, {}, [&](const auto& add) {
        for (int32_t i = 0; i < doc.list.count(); ++i) add(i);
    });
}

std::string csvField(std::string_view cell) {
    // Runs before the quoting, so that an apostrophe it adds ends up inside the quotes.
    const std::string text = spreadsheetSafe(cell);
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    // For example, the cell say "hi", now becomes "say ""hi"", now".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The header row is written even when the table has no rows.
void writeCsv(std::ostream& out, const ListTable& table) {
    writeRow(out, table.header);
    for (const auto& row : table.rows) writeRow(out, row);
}

std::string htmlPage(const ListTable& table) {
    // The style sheet is part of the page, so the result needs no other file. The title is used
    // twice, for the window and as the heading.
    std::string html = "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       escaped(table.title) +
                       "</title>\n<style>\n"
                       "body { font-family: sans-serif; font-size: 10pt; margin: 1.5em; }\n"
                       "h1 { font-size: 14pt; }\n"
                       "table { border-collapse: collapse; width: 100%; }\n"
                       "th, td { border: 1px solid #999; padding: 3px 6px; text-align: left; vertical-align: top; }\n"
                       "th { background: #e4e8f0; }\n"
                       "</style>\n</head>\n<body>\n<h1>" +
                       escaped(table.title) + "</h1>\n<table>\n<thead><tr>";
    for (const std::string& caption : table.header) html += "<th>" + escaped(caption) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (const std::string& cell : row) html += "<td>" + escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n</body>\n</html>\n";
    return html;
}

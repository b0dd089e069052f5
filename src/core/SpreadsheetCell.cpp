#include "core/SpreadsheetCell.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign, digits, and digits after one decimal point or comma.
bool plainNumber(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    size_t i = 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' && text[i] != ',') return false;
    const size_t fraction = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > fraction && i == text.size();
}

bool takenForFormula(std::string_view cell) {
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell[0]) != std::string_view::npos && !plainNumber(cell);
}

// Apostrophes before a formula are marked too, so taking one away gives back exactly the cell.
bool marked(std::string_view cell) {
    while (cell.starts_with('\'')) cell.remove_prefix(1);
    return takenForFormula(cell);
}

}  // namespace

std::string spreadsheetSafe(std::string_view cell) {
    return marked(cell) ? "'" + std::string(cell) : std::string(cell);
}

std::string_view spreadsheetValue(std::string_view cell) {
    return cell.starts_with('\'') && marked(cell.substr(1)) ? cell.substr(1) : cell;
}

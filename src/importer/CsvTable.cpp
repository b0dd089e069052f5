#include "importer/CsvTable.h"

#include "core/Cp1250.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char chooseDelimiter(std::string_view text) {
    size_t commas = 0;
    size_t semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

std::string toUtf8(std::string_view bytes, CsvTable::Encoding encoding) {
    return encoding == CsvTable::Encoding::Utf8 ? std::string(bytes) : cp1250::toUtf8(bytes);
}

bool blank(const std::vector<std::string>& row) { return row.size() == 1 && row.front().empty(); }

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool readCsv(std::string_view bytes, CsvTable& table, std::string& problem) {
    table = CsvTable();
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    table.encoding = isValidUtf8(bytes) ? CsvTable::Encoding::Utf8 : CsvTable::Encoding::Windows1250;
    table.delimiter = chooseDelimiter(bytes);

    std::vector<std::string> row(1);
    std::string field;
    bool quoted = false;
    bool firstRow = true;
    int line = 1;
    int rowLine = 1;
    int quoteLine = 0;
    const auto endRow = [&] {
        row.back() = toUtf8(field, table.encoding);
        field.clear();
        if (!blank(row)) {
            if (firstRow) {
                table.header = std::move(row);
                firstRow = false;
            } else {
                table.rows.push_back(std::move(row));
                table.rowLines.push_back(rowLine);
            }
        }
        row.assign(1, std::string());
        rowLine = line;
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            quoteLine = line;
        } else if (c == table.delimiter) {
            row.back() = toUtf8(field, table.encoding);
            field.clear();
            row.emplace_back();
        } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    if (quoted) {
        problem = "Uvozovky otevřené na řádku " + std::to_string(quoteLine) + " nejsou uzavřeny.";
        return false;
    }
    endRow();
    if (table.header.empty()) {
        problem = "Soubor neobsahuje žádný řádek se záhlavím.";
        return false;
    }
    return true;
}

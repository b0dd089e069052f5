#include "importer/CsvTable.h"

#include "core/Cp1250.h"

namespace {

// Counts commas and semicolons outside quotes up to the first line end: the header row, or as
// much of it as a row may hold, or until one of them is beyond the columns a row may have.
char chooseDelimiter(ByteSource& source, const CsvLimits& limits) {
    size_t commas = 0;
    size_t semicolons = 0;
    bool quoted = false;
    size_t seen = 0;
    char buffer[65536];
    while (seen < limits.rowBytes && commas <= limits.columns && semicolons <= limits.columns) {
        const ptrdiff_t got = source.read(buffer, sizeof buffer);
        if (got <= 0) break;
        for (ptrdiff_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '"') quoted = !quoted;
            if (quoted) continue;
            if (c == '\n') return semicolons > commas ? ';' : ',';
            commas += c == ',';
            semicolons += c == ';';
        }
        seen += static_cast<size_t>(got);
    }
    return semicolons > commas ? ';' : ',';
}

// A sample of the cell: cut to at most `bytes`, never inside a UTF-8 sequence.
void cutToSample(std::string& cell, size_t bytes) {
    if (cell.size() <= bytes) return;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
    cell.resize(end);
}

}  // namespace

std::string csvCellText(std::string_view cell, CsvTable::Encoding encoding) {
    return encoding == CsvTable::Encoding::Utf8 ? std::string(cell) : cp1250::toUtf8(cell);
}

CsvStatus readCsv(ByteSource& source, CsvTable& table, std::string& problem, CsvKept kept, CsvLimits limits) {
    table = CsvTable();
    table.delimiter = chooseDelimiter(source, limits);
    if (!source.rewind()) {
        problem = "Soubor nelze přečíst.";
        return CsvStatus::Unreadable;
    }
    CsvReader reader(source, table.delimiter, limits);
    std::vector<std::string> row;
    bool header = true;
    CsvReader::Next next;
    while ((next = reader.next(row)) == CsvReader::Next::Row) {
        if (header) {
            table.header = std::move(row);
            header = false;
            continue;
        }
        ++table.rowCount;
        if (table.rows.size() >= kept.rows) continue;
        for (std::string& cell : row) cutToSample(cell, kept.cellBytes);
        table.rows.push_back(std::move(row));
        table.rowLines.push_back(reader.line());
    }
    if (next == CsvReader::Next::Refused) {
        problem = reader.problem();
        return reader.status();
    }
    if (header) {
        problem = "Soubor neobsahuje žádný řádek se záhlavím.";
        return CsvStatus::Damaged;
    }
    table.encoding = reader.validUtf8() ? CsvTable::Encoding::Utf8 : CsvTable::Encoding::Windows1250;
    if (table.encoding == CsvTable::Encoding::Windows1250) {
        for (std::string& cell : table.header) cell = csvCellText(cell, table.encoding);
        for (auto& cells : table.rows)
            for (std::string& cell : cells) cell = csvCellText(cell, table.encoding);
    }
    return CsvStatus::Ok;
}

CsvStatus readCsv(std::string_view bytes, CsvTable& table, std::string& problem) {
    MemorySource source(bytes);
    return readCsv(source, table, problem);
}

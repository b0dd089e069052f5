/*
 * Reads a whole CSV file into a table in two or three passes over the same source. The first bytes
 * tell whether it is UTF-16, which CsvText then presents as UTF-8; the header row is scanned to
 * choose the delimiter; then CsvReader delivers the rows. The source has to be rewound between
 * these steps, as each leaves it further on. Whether an unmarked file is UTF-8 or Windows-1250 is
 * known only after the last row, so kept cells are converted at the end.
 */
#include "importer/CsvTable.h"

#include <iterator>

#include "core/Cp1250.h"

namespace {

// The order settles ties, and a header with none of them gives the comma. The loop condition in
// chooseDelimiter names the three counts one by one, so a new delimiter has to be added there too.
constexpr char kDelimiters[] = {',', ';', '\t'};

// Counts the delimiters outside quotes up to the first line end: the header row, or as much of
// it as a row may hold, or until one of them is beyond the columns a row may have. The first
// of the most frequent wins.
char chooseDelimiter(ByteSource& source, const CsvLimits& limits) {
    size_t counts[std::size(kDelimiters)] = {};
    const auto most = [&counts] {
        size_t best = 0;
        for (size_t d = 1; d < std::size(kDelimiters); ++d)
            if (counts[d] > counts[best]) best = d;
        return kDelimiters[best];
    };
    bool quoted = false;
    size_t seen = 0;
    char buffer[65536];
    while (seen < limits.rowBytes && counts[0] <= limits.columns && counts[1] <= limits.columns &&
           counts[2] <= limits.columns) {
        const ptrdiff_t got = source.read(buffer, sizeof buffer);
        // A read error is treated like the end: the counts so far decide.
        if (got <= 0) break;
        for (ptrdiff_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            // A doubled quote flips the state twice and so changes nothing. In "a,b,c";d the
            // commas are skipped and the semicolon wins 1 to 0.
            if (c == '"') quoted = !quoted;
            if (quoted) continue;
            if (c == '\n') return most();
            for (size_t d = 0; d < std::size(kDelimiters); ++d) counts[d] += c == kDelimiters[d];
        }
        seen += static_cast<size_t>(got);
    }
    return most();
}

// Moves the source past the bytes it looks at, so the caller must rewind. Utf8 here means only
// that there is no UTF-16 mark; readCsv settles the rest.
CsvTable::Encoding markedEncoding(ByteSource& source) {
    char start[2] = {};
    const ptrdiff_t got = source.read(start, sizeof start);
    // A failed read gives an empty view, and the error is left for the reads that follow.
    switch (Utf16Source::markOf(std::string_view(start, got > 0 ? static_cast<size_t>(got) : 0))) {
        case Utf16Source::Mark::LittleEndian:
            return CsvTable::Encoding::Utf16LittleEndian;
        case Utf16Source::Mark::BigEndian:
            return CsvTable::Encoding::Utf16BigEndian;
        case Utf16Source::Mark::None:
            break;
    }
    return CsvTable::Encoding::Utf8;
}

bool isUtf16(CsvTable::Encoding encoding) {
    return encoding == CsvTable::Encoding::Utf16LittleEndian || encoding == CsvTable::Encoding::Utf16BigEndian;
}

// A sample of the cell: cut to at most `bytes`, never inside a UTF-8 sequence.
void cutToSample(std::string& cell, size_t bytes) {
    if (cell.size() <= bytes) return;
    // cell[end] is the first byte to be dropped; while it continues a sequence, the cut moves back
    // to the sequence's first byte. With a limit of 1024 and a two-byte letter at 1023 and 1024,
    // the sample ends at 1023 bytes.
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
    cell.resize(end);
}

}  // namespace

// source() hands out a reference to the file or to the converter held in this object, so the
// object must outlive any reader built on it.
CsvText::CsvText(ByteSource& file, CsvTable::Encoding encoding) : file_(file) {
    if (isUtf16(encoding)) utf16_.emplace(file, encoding == CsvTable::Encoding::Utf16BigEndian);
}

// UTF-16 needs no work here, because CsvText has already turned it into UTF-8 before the cells
// were split.
std::string csvCellText(std::string_view cell, CsvTable::Encoding encoding) {
    return encoding == CsvTable::Encoding::Windows1250 ? cp1250::toUtf8(cell) : std::string(cell);
}

const char* encodingName(CsvTable::Encoding encoding) {
    switch (encoding) {
        case CsvTable::Encoding::Utf8:
            return "UTF-8";
        case CsvTable::Encoding::Windows1250:
            return "Windows-1250";
        case CsvTable::Encoding::Utf16LittleEndian:
            return "UTF-16 LE";
        case CsvTable::Encoding::Utf16BigEndian:
            return "UTF-16 BE";
    }
    return "";
}

const char* delimiterName(char delimiter) {
    return delimiter == ';' ? "středník" : delimiter == '\t' ? "tabulátor" : "čárka";
}

CsvStatus readCsv(ByteSource& file, CsvTable& table, std::string& problem, CsvKept kept, CsvLimits limits) {
    // Starts from an empty table. After a refusal it holds what was read up to then, with the
    // cells not yet converted.
    table = CsvTable();
    const CsvTable::Encoding marked = markedEncoding(file);
    CsvText text(file, marked);
    ByteSource& source = text.source();
    // Goes back over the bytes markedEncoding consumed, so that a converter starts at the
    // beginning of the file.
    if (!source.rewind()) {
        problem = "Soubor nelze přečíst.";
        return CsvStatus::Unreadable;
    }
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
            // The moved-from row can be reused because next() clears it first.
            table.header = std::move(row);
            header = false;
            continue;
        }
        ++table.rowCount;
        // Rows beyond the kept ones are still read: the count, the encoding and any damage further
        // on depend on the whole file.
        if (table.rows.size() >= kept.rows) continue;
        // Cutting comes before the conversion from Windows-1250, so a sample may grow past
        // cellBytes once it is UTF-8.
        for (std::string& cell : row) cutToSample(cell, kept.cellBytes);
        table.rows.push_back(std::move(row));
        table.rowLines.push_back(reader.line());
    }
    if (next == CsvReader::Next::Refused) {
        problem = reader.problem();
        return reader.status();
    }
    // Still set when the file was empty or had blank lines only.
    if (header) {
        problem = "Soubor neobsahuje žádný řádek se záhlavím.";
        return CsvStatus::Damaged;
    }
    // A UTF-16 mark takes precedence, as the reader saw converted text and its validity says
    // nothing about the file. One invalid cell in any row, kept or not, makes an unmarked file
    // Windows-1250.
    table.encoding = isUtf16(marked)      ? marked
                     : reader.validUtf8() ? CsvTable::Encoding::Utf8
                                          : CsvTable::Encoding::Windows1250;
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

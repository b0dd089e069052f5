#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importer/ByteSource.h"
#include "importer/CsvReader.h"
#include "importer/Utf16Source.h"

// What a CSV file holds, read through once: its encoding and delimiter, the header, the first
// rows and how many rows there are. Cells are UTF-8, whatever the file's encoding was.
struct CsvTable {
    enum class Encoding { Utf8, Windows1250, Utf16LittleEndian, Utf16BigEndian };

    Encoding encoding = Encoding::Utf8;
    char delimiter = ',';
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // the first rows
    std::vector<int> rowLines;                   // the line of the file each row starts on, for messages
    int64_t rowCount = 0;                        // every row with a record
};

// How much of the rows a table keeps: a preview keeps a few, each cell cut to a sample.
struct CsvKept {
    size_t rows = std::numeric_limits<size_t>::max();
    size_t cellBytes = std::numeric_limits<size_t>::max();
};
inline constexpr CsvKept kCsvPreview{20, 1024};

// The text of a file to read as a table: UTF-16 (known by its byte-order mark) as UTF-8, other
// files as they are.
class CsvText {
public:
    CsvText(ByteSource& file, CsvTable::Encoding encoding);
    ByteSource& source() { return utf16_ ? *utf16_ : file_; }

private:
    ByteSource& file_;
    std::optional<Utf16Source> utf16_;
};

// UTF-16 with its byte-order mark; UTF-8 (with or without its mark) when the bytes are valid
// UTF-8, else Windows-1250; a comma, a semicolon or a tab, whichever the header row holds most
// of outside quotes. The Czech reason (UTF-8) in problem when the file cannot be read, holds
// bytes no text has, a quote is left open, there is no header row (Damaged) or the file is
// beyond the limits.
CsvStatus readCsv(ByteSource& source, CsvTable& table, std::string& problem, CsvKept kept = {}, CsvLimits limits = {});
CsvStatus readCsv(std::string_view bytes, CsvTable& table, std::string& problem);

// A cell of the file in UTF-8.
std::string csvCellText(std::string_view cell, CsvTable::Encoding encoding);

// As the import page names them: "UTF-16 LE", "tabulátor".
const char* encodingName(CsvTable::Encoding encoding);
const char* delimiterName(char delimiter);

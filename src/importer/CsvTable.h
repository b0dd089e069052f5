#pragma once

#include <string>
#include <string_view>
#include <vector>

// A CSV file read whole: cells in UTF-8, whatever the file's encoding was.
struct CsvTable {
    enum class Encoding { Utf8, Windows1250 };

    Encoding encoding = Encoding::Utf8;
    char delimiter = ',';
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> rowLines;  // the line of the file each row starts on, for messages
};

// UTF-8 (with or without its byte-order mark) when the bytes are valid UTF-8, else Windows-1250;
// a comma or a semicolon, whichever the header row holds more of outside quotes; RFC 4180
// quoting, CR LF or LF line ends, empty lines skipped. False with a Czech reason (UTF-8)
// when a quote is left open or there is no header row.
bool readCsv(std::string_view bytes, CsvTable& table, std::string& problem);

bool isValidUtf8(std::string_view bytes);

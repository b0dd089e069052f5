#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/CatalogueFile.h"
#include "importer/ByteSource.h"

// How reading a CSV file ended.
enum class CsvStatus { Ok, Cancelled, Unreadable, Damaged, OverLimit };

// What one CSV file may hold before it is refused: a hostile file costs no more memory than this.
struct CsvLimits {
    size_t fieldBytes = size_t{1} << 20;
    size_t columns = 10000;
    size_t rowBytes = size_t{16} << 20;
    int64_t rows = catalogue_file::kMaxRecords;  // rows with records
};

// The rows of a CSV file one at a time, the header first: RFC 4180 quoting, CR LF or LF line
// ends, blank lines skipped, the apostrophe our export puts before formula-like cells removed.
// Cells are the file's bytes; whether all of them were UTF-8 is known at the end.
class CsvReader {
public:
    CsvReader(ByteSource& source, char delimiter, CsvLimits limits = {});

    enum class Next { Row, End, Refused };
    // Refused with the reason in problem() (Czech, UTF-8) for an unreadable file, an open quote
    // or anything beyond the limits.
    Next next(std::vector<std::string>& row);

    int line() const { return rowLine_; }  // where the row last given starts
    bool validUtf8() const { return validUtf8_; }
    uint64_t bytesRead() const { return bytesRead_; }
    const std::string& problem() const { return problem_; }
    // Why the file was refused.
    CsvStatus status() const { return status_; }

private:
    bool fill();
    bool addByte(char c);
    bool endField(std::vector<std::string>& row);
    Next refuse(CsvStatus status, std::string problem);

    ByteSource& source_;
    char delimiter_;
    CsvLimits limits_;
    std::vector<char> buffer_;
    size_t position_ = 0;
    size_t filled_ = 0;
    bool started_ = false;
    bool ended_ = false;

    std::string field_;
    size_t rowBytes_ = 0;
    bool quoted_ = false;
    bool quoteInQuotes_ = false;  // a quote inside quotes: the end, or the first of a doubled one
    bool carriageReturn_ = false;
    int line_ = 1;
    int rowLine_ = 1;
    int quoteLine_ = 0;
    int64_t rows_ = -1;  // the header is not a row with a record
    bool validUtf8_ = true;
    uint64_t bytesRead_ = 0;
    std::string problem_;
    CsvStatus status_ = CsvStatus::Ok;
};

bool isValidUtf8(std::string_view bytes);

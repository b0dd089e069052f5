/*
 * Turns a stream of bytes into rows of cells, one row a call, so a file of any length needs one
 * buffer and one row in memory. next() takes bytes from the buffer, which fill() refills, and runs
 * them through a small state machine for quotes and line ends. Content goes through addByte() into
 * the current field, and endField() moves the finished field into the row. A refusal is final: its
 * status and message stay, and later calls give the same answer.
 */
#include "importer/CsvReader.h"

#include <optional>

#include "core/Cp1250.h"
#include "core/SpreadsheetCell.h"

namespace {

constexpr size_t kBufferBytes = size_t{64} << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The shift drops the remainder: 16 << 20 bytes give "16 MiB", while a limit under 1 MiB would
// read "0 MiB".
std::string megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    // The loop has no step of its own and relies on nextCodePoint moving i past the sequence it
    // read. Empty input is valid.
    for (size_t i = 0; i < bytes.size();)
        if (!cp1250::nextCodePoint(bytes, i)) return false;
    return true;
}

CsvReader::CsvReader(ByteSource& source, char delimiter, CsvLimits limits)
    : source_(source), delimiter_(delimiter), limits_(limits), buffer_(kBufferBytes) {}

bool CsvReader::fill() {
    // A negative count is a read error and zero is the end of the file; zero still returns true,
    // and next() tells the end by filled_ being 0.
    const ptrdiff_t got = source_.read(buffer_.data(), buffer_.size());
    if (got < 0) return false;
    position_ = 0;
    filled_ = static_cast<size_t>(got);
    // Counts what was taken from the source, the byte-order mark and bytes still waiting in the
    // buffer included.
    bytesRead_ += filled_;
    if (!started_) {
        started_ = true;
        if (std::string_view(buffer_.data(), filled_).starts_with(kByteOrderMark)) position_ = kByteOrderMark.size();
    }
    return true;
}

// The message comes by value, so callers may pass problem_ itself.
CsvReader::Next CsvReader::refuse(CsvStatus status, std::string problem) {
    status_ = status;
    problem_ = std::move(problem);
    ended_ = true;
    return Next::Refused;
}

bool CsvReader::endField(std::vector<std::string>& row) {
    // One bad field settles the answer for the whole file, so later fields are not checked.
    // Checking field by field is enough: delimiters and quotes are ASCII and cannot split a UTF-8
    // sequence.
    if (validUtf8_ && !isValidUtf8(field_)) validUtf8_ = false;
    // The view may point into field_, so it is copied into the row before field_ is cleared.
    const std::string_view value = spreadsheetValue(field_);
    row.emplace_back(value);
    field_.clear();
    if (row.size() > limits_.columns) {
        problem_ = "Řádek " + std::to_string(rowLine_) + " má více než " + std::to_string(limits_.columns) +
                   " sloupců, tolik jich import nepřijme.";
        return false;
    }
    return true;
}

// False when the row may not grow by the byte.
bool CsvReader::addByte(char c) {
    // A field of exactly fieldBytes passes; the byte after it is refused.
    if (field_.size() >= limits_.fieldBytes) {
        problem_ = "Pole na řádku " + std::to_string(rowLine_) + " je delší než " + megabytes(limits_.fieldBytes) +
                   ", tak dlouhé pole import nepřijme.";
        return false;
    }
    // Counts content only: delimiters and enclosing quotes are left out, and a doubled quote
    // counts as one byte.
    if (++rowBytes_ > limits_.rowBytes) {
        problem_ = "Řádek " + std::to_string(rowLine_) + " je delší než " + megabytes(limits_.rowBytes) +
                   ", tak dlouhý řádek import nepřijme.";
        return false;
    }
    field_ += c;
    return true;
}

CsvReader::Next CsvReader::next(std::vector<std::string>& row) {
    row.clear();
    if (ended_) return status_ == CsvStatus::Ok ? Next::End : Next::Refused;
    // Kept apart from line_, which moves on inside a quoted cell with line breaks, so messages
    // name the line where the row starts.
    rowLine_ = line_;
    rowBytes_ = 0;
    // A row of one empty cell is a blank line.
    const auto finishRow = [&]() -> std::optional<Next> {
        // Also runs for a blank line, whose single empty field has to be seen before it can be
        // dropped. The empty optional then tells the loop to go on to the next line within the
        // same call.
        if (!endField(row)) return refuse(CsvStatus::OverLimit, problem_);
        if (row.size() == 1 && row.front().empty()) {
            row.clear();
            rowLine_ = line_;
            rowBytes_ = 0;
            return std::nullopt;
        }
        // rows_ starts at -1 and the header brings it to 0, so with a limit of 100 the 101st
        // record is refused.
        if (++rows_ > limits_.rows)
            return refuse(CsvStatus::OverLimit, "Soubor má více než " + std::to_string(limits_.rows) +
                                                    " řádků se záznamy, databáze jich pojme nejvýše " +
                                                    std::to_string(limits_.rows) + ".");
        return Next::Row;
    };
    while (true) {
        if (position_ == filled_) {
            if (!fill()) return refuse(CsvStatus::Unreadable, "Soubor nelze přečíst.");
            if (filled_ == 0) {
                // Set before the last row is given out: a file without a final line end still
                // returns that row now, and the next call returns End.
                ended_ = true;
                // A quote as the very last byte leaves quoted_ set with quoteInQuotes_, which
                // counts as closed.
                if (quoted_ && !quoteInQuotes_)
                    return refuse(CsvStatus::Damaged,
                                  "Uvozovky otevřené na řádku " + std::to_string(quoteLine_) + " nejsou uzavřeny.");
                if (carriageReturn_ && !addByte('\r')) return refuse(CsvStatus::OverLimit, problem_);
                const auto finished = finishRow();
                return finished ? *finished : Next::End;
            }
        }
        const char c = buffer_[position_++];
        // Text has no control characters but tabs and line ends; the file is something else.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return refuse(CsvStatus::Damaged,
                          "Soubor není text v kódování UTF-8, UTF-16 ani Windows-1250, nelze ho načíst jako "
                          "tabulku.");
        // The byte after a quote decides what the quote was. In "a""b" the second quote waits
        // here, the third makes it a literal quote and the cell becomes a"b. Any other byte ends
        // the quoting and is then handled below as unquoted.
        if (quoteInQuotes_) {
            quoteInQuotes_ = false;
            if (c == '"') {
                if (!addByte('"')) return refuse(CsvStatus::OverLimit, problem_);
                continue;
            }
            quoted_ = false;
        }
        if (quoted_) {
            if (c == '"') {
                quoteInQuotes_ = true;
                continue;
            }
            // Line breaks inside quotes are content, yet they count as lines so that later
            // messages point to the right place.
            if (c == '\n') ++line_;
            if (!addByte(c)) return refuse(CsvStatus::OverLimit, problem_);
            continue;
        }
        // A carriage return is held back until the next byte: before a line feed it is dropped as
        // part of the line end, before anything else it goes back into the field.
        if (carriageReturn_) {
            carriageReturn_ = false;
            if (c != '\n' && !addByte('\r')) return refuse(CsvStatus::OverLimit, problem_);
        }
        // A quote opens quoting wherever it stands in a field, so ab"c,d"e is the single cell
        // abc,de.
        if (c == '"') {
            quoted_ = true;
            quoteLine_ = line_;
        } else if (c == delimiter_) {
            if (!endField(row)) return refuse(CsvStatus::OverLimit, problem_);
        } else if (c == '\r') {
            carriageReturn_ = true;
        } else if (c == '\n') {
            // Advanced before finishRow(), which takes line_ as the start of the next row when
            // this line was blank.
            ++line_;
            if (const auto finished = finishRow()) return *finished;
        } else if (!addByte(c)) {
            return refuse(CsvStatus::OverLimit, problem_);
        }
    }
}

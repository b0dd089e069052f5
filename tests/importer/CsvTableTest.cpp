/*
 * Checks how readCsv turns raw bytes into a table. One parametrised test runs the good inputs and
 * compares the detected encoding and delimiter, the header and the cells, with the expected texts
 * in UTF-8 whatever encoding came in. The remaining tests cover the line each row starts on, the
 * inputs that are refused with their messages, and isValidUtf8 on its own. A new input format is
 * best added as one more ReadCase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer/CsvTable.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits,
    // without spaces.
    const char* name;
    std::string bytes;
    CsvTable::Encoding encoding;
    char delimiter;
    std::vector<std::string> header;
    Rows rows;
};

class CsvTableRead : public testing::TestWithParam<ReadCase> {};

// The text in UTF-16 with its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Ž is U+017D, written as 01 7D in big-endian order and 7D 01 in little-endian. A character
    // outside the basic plane comes as two units, and each is written the same way.
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST_P(CsvTableRead, GivesHeaderAndCellsInUtf8) {
    const ReadCase& c = GetParam();
    CsvTable table;
    std::string problem;
    // An ASSERT, since the comparisons below mean nothing for a table that was not read.
    ASSERT_EQ(readCsv(c.bytes, table, problem), CsvStatus::Ok) << problem;
    EXPECT_EQ(table.encoding, c.encoding);
    EXPECT_EQ(table.delimiter, c.delimiter);
    EXPECT_EQ(table.header, c.header);
    EXPECT_EQ(table.rows, c.rows);
}

// Blank lines give no row, and a last row without a line break still counts. The delimiter is
// judged from the header outside its quotes: in "a,b,c";d both commas are quoted, so the semicolon
// wins, and in a;b,c;d two semicolons beat one comma. A doubled quote within quotes stands for
// one, and line breaks there are kept as they came. A delimiter at the end of a row makes a last
// empty cell, and rows shorter or longer than the header are neither filled up nor cut.
INSTANTIATE_TEST_SUITE_P(Cases, CsvTableRead,
                         testing::Values(ReadCase{"Utf8Comma",
                                                  "Název,Rok\r\nŽluťoučký kůň,1999\r\n",
                                                  CsvTable::Encoding::Utf8,
                                                  ',',
                                                  {"Název", "Rok"},
                                                  {{"Žluťoučký kůň", "1999"}}},
                                         ReadCase{"ByteOrderMarkAndLf",
                                                  "\xEF\xBB\xBFNázev\nA\n\nB",
                                                  CsvTable::Encoding::Utf8,
                                                  ',',
                                                  {"Název"},
                                                  {{"A"}, {"B"}}},
                                         ReadCase{"Windows1250Semicolon",
                                                  "N\xE1zev;Rok\r\n\x8Elu\x9Dou\xE8k\xFD;2001\r\n",
                                                  CsvTable::Encoding::Windows1250,
                                                  ';',
                                                  {"Název", "Rok"},
                                                  {{"Žluťoučký", "2001"}}},
                                         ReadCase{"QuotedDelimiterQuoteAndLineBreak",
                                                  "a;b\n\"x;y\";\"řekl \"\"ahoj\"\"\r\ndruhý\"\n",
                                                  CsvTable::Encoding::Utf8,
                                                  ';',
                                                  {"a", "b"},
                                                  {{"x;y", "řekl \"ahoj\"\r\ndruhý"}}},
                                         ReadCase{"CommaInQuotedHeaderDoesNotCount",
                                                  "\"a,b,c\";d\n1;2\n",
                                                  CsvTable::Encoding::Utf8,
                                                  ';',
                                                  {"a,b,c", "d"},
                                                  {{"1", "2"}}},
                                         ReadCase{"Utf16LittleEndianTabs",
                                                  utf16(u"Název\tRok\r\n\"Jo Nesbø, \t😀\"\t2001\r\n", false),
                                                  CsvTable::Encoding::Utf16LittleEndian,
                                                  '\t',
                                                  {"Název", "Rok"},
                                                  {{"Jo Nesbø, \t😀", "2001"}}},
                                         ReadCase{"Utf16BigEndianSemicolons",
                                                  utf16(u"a;b,c;d\nŽ;x;", true),
                                                  CsvTable::Encoding::Utf16BigEndian,
                                                  ';',
                                                  {"a", "b,c", "d"},
                                                  {{"Ž", "x", ""}}},
                                         ReadCase{"Utf8Tabs",
                                                  "a\tb, c\td\n1\t2\t\n",
                                                  CsvTable::Encoding::Utf8,
                                                  '\t',
                                                  {"a", "b, c", "d"},
                                                  {{"1", "2", ""}}},
                                         ReadCase{"ShortAndLongRowsKept",
                                                  "a,b\n1\n1,2,3\n",
                                                  CsvTable::Encoding::Utf8,
                                                  ',',
                                                  {"a", "b"},
                                                  {{"1"}, {"1", "2", "3"}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CsvTable, RowsKnowTheirLines) {
    CsvTable table;
    std::string problem;
    ASSERT_EQ(readCsv("h\n\"a\nb\"\n\nc\n", table, problem), CsvStatus::Ok);
    EXPECT_EQ(table.rowLines, (std::vector<int>{2, 5}));
}

TEST(CsvTable, RefusesAnOpenQuoteAndAnEmptyFile) {
    CsvTable table;
    std::string problem;
    EXPECT_EQ(readCsv("a,b\n1,\"open\n2,3\n", table, problem), CsvStatus::Damaged);
    EXPECT_EQ(problem, "Uvozovky otevřené na řádku 2 nejsou uzavřeny.");
    // Blank lines are skipped before the header too, so a text made only of them has no header.
    EXPECT_EQ(readCsv("\n\r\n", table, problem), CsvStatus::Damaged);
    EXPECT_EQ(problem, "Soubor neobsahuje žádný řádek se záhlavím.");
}

TEST(CsvTable, RefusesWhatIsNoText) {
    // The first two need their length spelled out: they hold zero bytes, at which a string made
    // from a plain literal would end. The last is valid UTF-8 and is refused for its control
    // character.
    const std::string notText[] = {
        std::string("PK\x03\x04\x14\x00\x00\x00", 8),  // a zip archive
        std::string("N\0\xE1\0z\0e\0v\0\n\0", 12),     // UTF-16 without its mark
        std::string("a,b\n1,\x01\n"),
    };
    for (const std::string& bytes : notText) {
        CsvTable table;
        std::string problem;
        EXPECT_EQ(readCsv(bytes, table, problem), CsvStatus::Damaged);
        EXPECT_EQ(problem, "Soubor není text v kódování UTF-8, UTF-16 ani Windows-1250, nelze ho načíst jako tabulku.");
    }
}

TEST(CsvTable, TellsUtf8FromOtherBytes) {
    // A sequence of two bytes followed by one of four.
    EXPECT_TRUE(isValidUtf8("ž😀"));
    EXPECT_FALSE(isValidUtf8("\xC5"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
    // A continuation byte with no lead byte before it. In Windows-1250 the same byte is ž, which
    // is how such a text can be told from UTF-8.
    EXPECT_FALSE(isValidUtf8("\x9E"));
}

}  // namespace

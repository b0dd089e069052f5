/*
 * Builds a CSV file for each case from a header and sparse rows, lets the tool import it without
 * any mapping options, and compares the tool's report and its JSON dump with the expected ones.
 * tableText and utf16 make the bytes of the input. linesOf cuts the report and the dump into
 * lines, from which recordsOf, valueNames and namesIn pick records and names by plain text search,
 * without a JSON parser. They therefore depend on the indentation and line breaks of the dump, and
 * a change of its format has to be followed here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli/CliRunner.h"
#include "support/CaseName.h"

// The exports of services and programs, written to their published column lists, imported
// by the tool and read back field by field from its dump.

namespace {

namespace fs = std::filesystem;

using Row = std::map<std::string, std::string>;
// A dump key and its JSON value; Kategorie and Keywords take the names, joined by "|".
using Field = std::pair<std::string, std::string>;

// The form in which the table reaches the disk. tableText always gives UTF-8; the second value
// puts the bytes EF BB BF ahead of it, and the third sends it through utf16, which adds a mark of
// its own.
enum class Bytes { Utf8, Utf8WithMark, Utf16LittleEndian };

// One exported file and what the import has to make of it. Each entry of records belongs to the
// row at the same position, and only the fields listed there are checked, so a field left out of
// the list may hold anything.
struct LayoutCase {
    const char* name;
    // Sets the columns of the file and their order. A row key that is not in this list never
    // reaches the file, so a misspelt key shows up only as a missing value in the result.
    std::vector<std::string> header;
    // Cells by column name; a column that a row does not mention is written as an empty cell.
    std::vector<Row> rows;
    char delimiter;
    Bytes bytes;
    // The name of the layout exactly as the tool prints it after "recognised layout: ".
    std::string layout;
    std::vector<std::vector<Field>> records;
    std::vector<std::string> told;  // lines of the tool's report besides the layout and the count
};

// Quotes a cell only when it holds a quote, a line break or the delimiter in use. With a tab as
// delimiter, "Reykjavík, 1999" goes out bare, while a comment with a tab inside is quoted.
std::string quotedCell(const std::string& cell, char delimiter) {
    if (cell.find_first_of(std::string("\"\r\n") + delimiter) == std::string::npos) return cell;
    std::string quoted = "\"";
    // A quote inside the cell is doubled, so a"b becomes "a""b" with the outer quotes.
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Writes the header line and then one line for each row. Every line has as many cells as the
// header, whatever the row holds, so the columns cannot shift.
std::string tableText(const LayoutCase& c) {
    std::string text;
    // The parameter is generic because the header and the rows pass lambdas of different types:
    // one returns the column name itself, the other looks the cell up in its row.
    const auto line = [&](const auto& cellOf) {
        for (size_t i = 0; i < c.header.size(); ++i) {
            if (i > 0) text += c.delimiter;
            text += quotedCell(cellOf(c.header[i]), c.delimiter);
        }
        // Lines end with CR LF, while a line break inside a cell stays a bare LF as given in the
        // case. The Goodreads and Tellico cases expect such a break to arrive as CR LF in the
        // record.
        text += "\r\n";
    };
    line([](const std::string& h) { return h; });
    for (const Row& row : c.rows)
        line([&row](const std::string& h) {
            // The row is constant and may lack the column, so it is searched with find; operator[]
            // would need a row it can add to.
            const auto found = row.find(h);
            return found == row.end() ? std::string() : found->second;
        });
    return text;
}

// UTF-8 to UTF-16 LE with its mark.
std::string utf16(const std::string& utf8) {
    // The mark for little-endian order, which fits the low byte first order of unit below.
    std::string out = "\xFF\xFE";
    // Appends one 16-bit unit, low byte first: 0x010C becomes the bytes 0C 01. The value must not
    // exceed 0xFFFF, so larger code points are split before they come here.
    const auto unit = [&out](uint32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE2 two, 0xF0 three.
        // The text has to be well-formed UTF-8, as it comes from the literals of the cases; the
        // following bytes are taken without a check.
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For "Á", bytes C3 81, it leaves 3, and the loop below makes (3 <<
        // 6) | 1 = 0xC1.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<size_t>(extra) + 1;
        // Code points beyond 0xFFFF need two units. For 0x1F600 the remainder is 0xF600; its upper
        // bits give 0xD83D and its lower ten bits 0xDE00.
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

// Splits at LF and drops it; a CR before it would stay in the line and break the exact comparisons
// made by the callers. Empty lines inside the text are kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Keeps a last line without a line end, yet adds no empty line after a final LF: both "a\nb"
    // and "a\nb\n" give two lines.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The lines of each record of a dump.
std::vector<std::vector<std::string>> recordsOf(const std::string& dump) {
    std::vector<std::vector<std::string>> records;
    // Objects also occur in the value lists, so braces count only once the array of records has
    // begun. The flag stays set to the end, and lines after the last record are kept with that
    // record.
    bool inRecords = false;
    for (const std::string& line : linesOf(dump)) {
        if (line.find("\"records\": [") != std::string::npos) inRecords = true;
        if (!inRecords) continue;
        // Only an opening brace indented by exactly four spaces starts a record; an object nested
        // deeper inside a record has a wider indentation and stays part of it.
        if (line == "    {") records.emplace_back();
        // Until the first record opens there is nothing to append to, so the line that opens the
        // array is dropped.
        if (!records.empty()) records.back().push_back(line);
    }
    return records;
}

// The names of a value list of the dump by their identifiers.
std::map<std::string, std::string> valueNames(const std::string& dump, const std::string& list) {
    // Filled from entries that give the identifier on a line before the name. The identifiers stay
    // text, since namesIn compares them as text, and the names keep any JSON escapes of the dump.
    std::map<std::string, std::string> names;
    bool inList = false;
    std::string id;
    for (const std::string& line : linesOf(dump)) {
        // The whole line is compared, indentation included, so an array with the same key deeper
        // in the dump, such as the one inside a record, is not taken for the list.
        if (line == "    \"" + list + "\": [") inList = true;
        if (!inList) continue;
        // The bracket at the indentation of the list's own key closes it; stopping here keeps the
        // names of later lists out.
        if (line == "    ]") break;
        // The key with its colon and space takes 6 characters, and the seventh one subtracted is
        // the comma at the end of the line. For "id": 12, nine characters remain from the key on,
        // and 9 - 7 = 2 gives "12". The identifier must therefore not be the last member of its
        // entry.
        if (const auto at = line.find("\"id\": "); at != std::string::npos)
            id = line.substr(at + 6, line.size() - at - 7);
        // The key with the opening quote takes 9 characters. The name ends at the last quote on
        // the line, so it makes no difference whether a comma follows, and escaped quotes inside
        // the name are kept.
        if (const auto at = line.find("\"name\": \""); at != std::string::npos)
            names[id] = line.substr(at + 9, line.rfind('"') - at - 9);
    }
    return names;
}

// The names of the record's entries of a value list, joined by "|".
std::string namesIn(const std::vector<std::string>& record, const std::string& key,
                    const std::map<std::string, std::string>& names) {
    // Names are joined in the order in which the record lists the identifiers, so the expected
    // text checks the order as well. A record without entries gives an empty text.
    std::string joined;
    bool inIds = false;
    for (const std::string& line : record) {
        if (line.find("\"" + key + "\": [") != std::string::npos) {
            // A list with entries leaves its bracket open at the end of the line. An empty one
            // closes on the same line, so the flag stays off and the lines that follow are not
            // read as identifiers.
            inIds = line.back() == '[';
            continue;
        }
        if (!inIds) continue;
        if (line.find(']') != std::string::npos) break;
        // Each identifier stands on a line of its own; the indentation goes here and the comma
        // after it on the next line, so that the rest equals a key of names.
        std::string id = line.substr(line.find_first_not_of(' '));
        if (id.ends_with(',')) id.pop_back();
        const auto found = names.find(id);
        // An identifier missing from the value list comes out as "?" with its number, which makes
        // the comparison fail with a message that shows it.
        joined += (joined.empty() ? "" : "|") + (found == names.end() ? "?" + id : found->second);
    }
    return joined;
}

// Looks for the key and its JSON text on any line of the record, at any depth. A key may thus
// occur more than once: the Discogs case asks for "Typ" with both 1 and 12, and each has to be
// found on some line.
bool holdsField(const std::vector<std::string>& record, const Field& field) {
    const std::string wanted = "\"" + field.first + "\": " + field.second;
    for (const std::string& line : record) {
        const auto at = line.find(wanted);
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + wanted.size());
        // Nothing but a comma may follow the value; otherwise "Typ": 1 would be satisfied by
        // "Typ": 12, and a rating of 10 by one of 100.
        if (rest.empty() || rest == ",") return true;
    }
    return false;
}

// Runs once for each LayoutCase, each time with a new fixture object, so the fixed file names in
// the test do not clash between cases.
class CliLayouts : public testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.ok()); }
    TempFolder tmp;
};

// Neither --map nor --kind is given, so the tool has to find the columns and the kind of medium
// from the file alone. The report is compared before the dump, which shows early whether the
// layout was recognised.
TEST_P(CliLayouts, EveryFieldArrives) {
    const LayoutCase& c = GetParam();
    const std::string table = tableText(c);
    const std::string bytes = c.bytes == Bytes::Utf16LittleEndian ? utf16(table)
                              : c.bytes == Bytes::Utf8WithMark    ? "\xEF\xBB\xBF" + table
                                                                  : table;
    const fs::path in = tmp / "export.csv";
    // Binary mode is needed above all for UTF-16, where a byte inserted at a line end would shift
    // all units after it. The stream closes with the statement, before the tool reads the file.
    std::ofstream(in, std::ios::binary) << bytes;
    const fs::path out = tmp / "out.dtb";
    const CliRun imported = runCli(tmp, {"import", "--csv", in.string(), out.string()});
    // Both outputs are shown on failure, because the reasons for refused rows are printed to the
    // standard output.
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    // The whole report is compared in order: the layout, then the notes, then the count. An empty
    // told therefore also states that the tool must not report any replaced letter or omitted
    // value.
    std::vector<std::string> expectedOut = {in.string() + ": recognised layout: " + c.layout};
    for (const std::string& told : c.told) expectedOut.push_back(in.string() + ": " + told);
    // The tool uses the singular for one record, and the count is that of the expected records, so
    // a row lost on the way shows up here.
    expectedOut.push_back(std::to_string(c.records.size()) + (c.records.size() == 1 ? " record" : " records") +
                          " imported into " + out.string());
    EXPECT_EQ(linesOf(imported.out), expectedOut);

    const CliRun dumped = runCli(tmp, {"dump", out.string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const auto records = recordsOf(dumped.out);
    // Stops the test on a difference, since the loop below uses the same index for both lists.
    ASSERT_EQ(records.size(), c.records.size()) << dumped.out;
    // A record refers to its categories and keywords by identifiers that are assigned on import,
    // so the cases name them by text and the names are looked up through these two maps.
    const auto categories = valueNames(dumped.out, "Kategorie");
    const auto keywords = valueNames(dumped.out, "Keywords");
    for (size_t r = 0; r < records.size(); ++r)
        for (const Field& field : c.records[r]) {
            // These two are lists spread over several lines, which holdsField could not match.
            // They are compared as a whole, so an extra or a missing name fails; the other fields
            // are searched one by one.
            if (field.first == "Kategorie" || field.first == "Keywords") {
                EXPECT_EQ(namesIn(records[r], field.first, field.first == "Kategorie" ? categories : keywords),
                          field.second)
                    << "record " << r << " " << field.first;
                continue;
            }
            EXPECT_TRUE(holdsField(records[r], field))
                << "record " << r << " lacks " << field.first << ": " << field.second;
        }
}

const std::vector<std::string> kGoodreads = {"Book Id",
                                             "Title",
                                             "Author",
                                             "Author l-f",
                                             "Additional Authors",
                                             "ISBN",
                                             "ISBN13",
                                             "My Rating",
                                             "Average Rating",
                                             "Publisher",
                                             "Binding",
                                             "Number of Pages",
                                             "Year Published",
                                             "Original Publication Year",
                                             "Date Read",
                                             "Date Added",
                                             "Bookshelves",
                                             "Bookshelves with positions",
                                             "Exclusive Shelf",
                                             "My Review",
                                             "Spoiler",
                                             "Private Notes",
                                             "Read Count",
                                             "Owned Copies"};

// Here the ISBN stands in square brackets, which must go, and a rating of 3.5 becomes 70. Tags are
// split at commas into Keywords, subjects at "|" into Kategorie, and the secondary author follows
// the primary one after a comma. Only the ñ in the author's name is replaced; the á exists in
// Windows-1250 and stays.
const std::vector<std::string> kLibraryThing = {"Book Id",
                                                "Title",
                                                "Sort Character",
                                                "Primary Author",
                                                "Primary Author Role",
                                                "Secondary Author",
                                                "Secondary Author Roles",
                                                "Publication",
                                                "Date",
                                                "Review",
                                                "Rating",
                                                "Comment",
                                                "Private Comment",
                                                "Summary",
                                                "Media",
                                                "Physical Description",
                                                "Weight",
                                                "Height",
                                                "Thickness",
                                                "Length",
                                                "Dimensions",
                                                "Page Count",
                                                "LCCN",
                                                "Acquired",
                                                "Date Started",
                                                "Date Read",
                                                "Barcode",
                                                "BCID",
                                                "Tags",
                                                "Collections",
                                                "Languages",
                                                "Original Languages",
                                                "LC Classification",
                                                "ISBN",
                                                "ISBNs",
                                                "Subjects",
                                                "Dewey Decimal",
                                                "Dewey Wording",
                                                "Other Call Number",
                                                "Copies",
                                                "Source",
                                                "Entry Date",
                                                "From Where",
                                                "OCLC",
                                                "Work id",
                                                "Lending Patron",
                                                "Lending Status",
                                                "Lending Start",
                                                "Lending End"};

// The same service with other column names, which the tool reports as a layout of its own. It is
// written with tabs in UTF-16, the only case that uses utf16. Of the two numbers in ISBNS the
// first goes to ISBN, and Æ is replaced by two letters, so the title grows by one.
const std::vector<std::string> kLibraryThingTabs = {"TITLE",
                                                    "AUTHOR (first, last)",
                                                    "AUTHOR (last, first)",
                                                    "OTHER AUTHORS",
                                                    "PUBLICATION",
                                                    "DATE",
                                                    "ISBNS",
                                                    "SERIES",
                                                    "SOURCE",
                                                    "LANGUAGE 1",
                                                    "LANGUAGE 2",
                                                    "LANGUAGE ORIGINAL",
                                                    "LC CLASSIFICATION",
                                                    "DEWEY DECIMAL",
                                                    "BOOK ID",
                                                    "DATE ENTERED",
                                                    "DATE ACQUIRED",
                                                    "DATE STARTED",
                                                    "DATE READ",
                                                    "TAGS",
                                                    "COLLECTIONS",
                                                    "RATING",
                                                    "REVIEW",
                                                    "SUMMARY",
                                                    "COMMENTS",
                                                    "PRIVATE COMMENTS",
                                                    "WORK ID"};

// The kind is taken row by row from item_type: book gives 3, movie 2 and music 1. It also steers
// the publisher, which goes to Nakladatelstvi for the book and to Vydavatel for the music. Of a
// full publish_date just the year is kept, so 2006-05-01 is expected as 2006-01-01.
const std::vector<std::string> kLibib = {
    "item_type",   "title",           "creators",          "first_name", "last_name", "ean_isbn13",   "upc_isbn10",
    "description", "publisher",       "publish_date",      "group",      "tags",      "notes",        "price",
    "length",      "number_of_discs", "number_of_players", "age_group",  "ensemble",  "aspect_ratio", "esrb",
    "rating",      "review",          "review_date",       "status",     "began",     "completed",    "added",
    "copies"};

// The two rows of this case share a catalogue number. The first record keeps it, the second gets
// an empty Kod and a note in the report, but is still imported. The date added loses its time of
// day, and an empty rating becomes 0.
const std::vector<std::string> kDiscogs = {"Catalog#",
                                           "Artist",
                                           "Title",
                                           "Label",
                                           "Format",
                                           "Rating",
                                           "Released",
                                           "release_id",
                                           "CollectionFolder",
                                           "Date Added",
                                           "Collection Media Condition",
                                           "Collection Sleeve Condition",
                                           "Collection Notes"};

// In this layout the tags fill Kategorie, not Keywords, and the authors stay one text with "&"
// between them. Both dates carry a time and an offset: pubdate keeps the year alone, while
// timestamp keeps the day, 2024-02-29.
const std::vector<std::string> kCalibre = {
    "author_sort", "authors",      "comments",  "cover",   "formats",    "id",     "identifiers", "isbn",
    "languages",   "library_name", "ondevice",  "pubdate", "publisher",  "rating", "series",      "series_index",
    "size",        "tags",         "timestamp", "title",   "title_sort", "uuid"};

// Genres are separated by semicolons here. The ISBN keeps its hyphens, "Hardback" gives the same
// Desky value 1 as "Hardcover" does for Goodreads, and the line break in the comments arrives as
// CR LF.
const std::vector<std::string> kTellicoBooks = {"Title",          "Subtitle", "Author",         "Binding",
                                                "Publisher",      "Edition",  "Copyright Year", "Publication Year",
                                                "ISBN#",          "LCCN#",    "Pages",          "Language",
                                                "Genre",          "Keywords", "Series",         "Series Number",
                                                "Condition",      "Signed",   "Read",           "Gift",
                                                "Loaned",         "Rating",   "Comments",       "Purchase Date",
                                                "Purchase Price", "ID",       "Date Created",   "Date Modified"};

// The three Letterboxd headers begin with the same four columns, and the diary contains all those
// of the ratings, so these cases also check that the tool tells layouts apart by more than their
// first columns. Each of their records counts as seen, even without a rating. Ratings run in steps
// of a half: 0.5 becomes 10 and 4.5 becomes 90. When adding a case, list in told every letter
// replacement the tool will report, in the order of the rows.
INSTANTIATE_TEST_SUITE_P(
    Services, CliLayouts,
    testing::Values(
        LayoutCase{
            "Goodreads",
            kGoodreads,
            {{{"Book Id", "123"},
              {"Title", "Sněhulák (Harry Hole, #7)"},
              {"Author", "Jo Nesbø"},
              {"Author l-f", "Nesbø, Jo"},
              {"ISBN", "=\"8075297408\""},
              {"ISBN13", "=\"9788075297408\""},
              {"My Rating", "4"},
              {"Average Rating", "3.99"},
              {"Publisher", "Kniha Zlín"},
              {"Binding", "Paperback"},
              {"Number of Pages", "432"},
              {"Year Published", "2012"},
              {"Date Read", "2019/05/03"},
              {"Date Added", "2019/04/01"},
              {"Bookshelves", "krimi, oblíbené"},
              {"Exclusive Shelf", "read"},
              {"My Review", "Skvělá, \"napínavá\"\nDruhý řádek"}},
             {{"Book Id", "456"},
              {"Title", "Lakomec"},
              {"Author", "Molière"},
              {"Additional Authors", "Jiří Kolář"},
              {"My Rating", "0"},
              {"Binding", "Hardcover"},
              {"Year Published", "1668"},
              {"Date Added", "2020/01/15"},
              {"Bookshelves", "to-read"},
              {"Exclusive Shelf", "to-read"}}},
            ',',
            Bytes::Utf8WithMark,
            "Goodreads",
            {{{"Typ", "3"},
              {"Nazev", "\"Sněhulák (Harry Hole, #7)\""},
              {"Interpret", "\"Jo Nesbo\""},
              {"ISBN", "\"8075297408\""},
              {"EAN", "\"9788075297408\""},
              {"Hodnoceni", "80"},
              {"Nakladatelstvi", "\"Kniha Zlín\""},
              {"FormatKnihy", "\"Paperback\""},
              {"Desky", "2"},
              {"PocetStran", "432"},
              {"DatumVydani", "\"2012-01-01\""},
              {"DatumPorizeni", "\"2019-04-01\""},
              {"Keywords", "krimi|oblíbené"},
              {"MamShlednuto", "true"},
              {"Poznamka", "\"Skvělá, \\\"napínavá\\\"\\u000d\\u000aDruhý řádek\""}},
             {{"Nazev", "\"Lakomec\""},
              {"Interpret", "\"Moliere, Jiří Kolář\""},
              {"Hodnoceni", "0"},
              {"Desky", "1"},
              {"DatumVydani", "\"1668-01-01\""},
              {"DatumPorizeni", "\"2020-01-15\""},
              {"Keywords", "to-read"},
              {"MamShlednuto", "false"}}},
            {"řádek 2 („Sněhulák (Harry Hole, #7)“): Jo Nesbø → Jo Nesbo", "řádek 4 („Lakomec“): Molière → Moliere"}},
        LayoutCase{"LibraryThing",
                   kLibraryThing,
                   {{{"Book Id", "1001"},
                     {"Title", "Babel"},
                     {"Primary Author", "Alejandro González Iñárritu"},
                     {"Secondary Author", "Guillermo Arriaga"},
                     {"Publication", "Praha : Argo, 2007"},
                     {"Date", "2007"},
                     {"Review", "Film, kniha; \"výborné\""},
                     {"Rating", "3.5"},
                     {"Media", "Paper Book"},
                     {"Page Count", "250"},
                     {"Acquired", "2020-02-01"},
                     {"Date Read", "2020-03-01"},
                     {"Barcode", "LT001"},
                     {"Tags", "film, scénář"},
                     {"Languages", "Spanish"},
                     {"ISBN", "[8072039458]"},
                     {"Subjects", "Film scripts | Mexico"}}},
                   ',',
                   Bytes::Utf8,
                   "LibraryThing",
                   {{{"Typ", "3"},
                     {"Nazev", "\"Babel\""},
                     {"Interpret", "\"Alejandro González Inárritu, Guillermo Arriaga\""},
                     {"Nakladatelstvi", "\"Praha : Argo, 2007\""},
                     {"DatumVydani", "\"2007-01-01\""},
                     {"Poznamka", "\"Film, kniha; \\\"výborné\\\"\""},
                     {"Hodnoceni", "70"},
                     {"FormatKnihy", "\"Paper Book\""},
                     {"PocetStran", "250"},
                     {"DatumPorizeni", "\"2020-02-01\""},
                     {"MamShlednuto", "true"},
                     {"Kod", "\"LT001\""},
                     {"Keywords", "film|scénář"},
                     {"Kategorie", "Film scripts|Mexico"},
                     {"Jazyk", "\"Spanish\""},
                     {"ISBN", "\"8072039458\""}}},
                   {"řádek 2 („Babel“): Alejandro González Iñárritu → Alejandro González Inárritu"}},
        LayoutCase{"LibraryThingTabs",
                   kLibraryThingTabs,
                   {{{"TITLE", "Ágætis byrjun: texty"},
                     {"AUTHOR (first, last)", "Sigur Rós"},
                     {"AUTHOR (last, first)", "Rós, Sigur"},
                     {"PUBLICATION", "Reykjavík, 1999"},
                     {"DATE", "1999"},
                     {"ISBNS", "9979123456, 9789979123456"},
                     {"BOOK ID", "77"},
                     {"DATE ACQUIRED", "2001-12-24"},
                     {"TAGS", "hudba, Island"},
                     {"RATING", "4.5"},
                     {"COMMENTS", "Dárek\tod Jany"}}},
                   '\t',
                   Bytes::Utf16LittleEndian,
                   "LibraryThing (tabulátory, UTF-16)",
                   {{{"Nazev", "\"Ágaetis byrjun: texty\""},
                     {"Interpret", "\"Sigur Rós\""},
                     {"Nakladatelstvi", "\"Reykjavík, 1999\""},
                     {"ISBN", "\"9979123456\""},
                     {"DatumPorizeni", "\"2001-12-24\""},
                     {"Keywords", "hudba|Island"},
                     {"Hodnoceni", "90"},
                     {"Popis", "\"Dárek\\u0009od Jany\""}}},
                   {"řádek 2 („Ágætis byrjun: texty“): Ágætis byrjun: texty → Ágaetis byrjun: texty"}},
        LayoutCase{
            "Libib",
            kLibib,
            {{{"item_type", "book"},
              {"title", "Válka s mloky"},
              {"creators", "Karel Čapek"},
              {"ean_isbn13", "9788020415735"},
              {"upc_isbn10", "8020415737"},
              {"publisher", "Academia"},
              {"publish_date", "2006-05-01"},
              {"group", "Klasika"},
              {"tags", "sci-fi|satira"},
              {"rating", "5"},
              {"status", "completed"},
              {"added", "2021-03-04"}},
             {{"item_type", "movie"},
              {"title", "Pelíšky"},
              {"creators", "Jan Hřebejk"},
              {"publish_date", "1999"},
              {"notes", "Vánoce, \"Brambory\""},
              {"rating", "4.5"},
              {"status", "not_begun"}},
             {{"item_type", "music"}, {"title", "Kytice"}, {"creators", "Ivan Hlas"}, {"publisher", "Supraphon"}}},
            ',',
            Bytes::Utf8,
            "Libib",
            {{{"Typ", "3"},
              {"Nazev", "\"Válka s mloky\""},
              {"EAN", "\"9788020415735\""},
              {"ISBN", "\"8020415737\""},
              {"Nakladatelstvi", "\"Academia\""},
              {"DatumVydani", "\"2006-01-01\""},
              {"Kategorie", "Klasika"},
              {"Keywords", "sci-fi|satira"},
              {"Hodnoceni", "100"},
              {"MamShlednuto", "true"},
              {"DatumPorizeni", "\"2021-03-04\""}},
             {{"Typ", "2"},
              {"Nazev", "\"Pelíšky\""},
              {"Interpret", "\"Jan Hřebejk\""},
              {"Poznamka", "\"Vánoce, \\\"Brambory\\\"\""},
              {"Hodnoceni", "90"},
              {"MamShlednuto", "false"}},
             {{"Typ", "1"}, {"Nazev", "\"Kytice\""}, {"Vydavatel", "\"Supraphon\""}}},
            {}},
        LayoutCase{"LetterboxdDiary",
                   {"Date", "Name", "Year", "Letterboxd URI", "Rating", "Rewatch", "Tags", "Watched Date"},
                   {{{"Date", "2023-01-02"},
                     {"Name", "Amores perros"},
                     {"Year", "2000"},
                     {"Letterboxd URI", "https://boxd.it/abc"},
                     {"Rating", "4.5"},
                     {"Tags", "mexiko, psi"},
                     {"Watched Date", "2023-01-01"}},
                    {{"Date", "2023-02-02"}, {"Name", "Vesničko má středisková"}, {"Year", "1985"}}},
                   ',',
                   Bytes::Utf8,
                   "Letterboxd – deník",
                   {{{"Typ", "2"},
                     {"Nazev", "\"Amores perros\""},
                     {"DatumVydani", "\"2000-01-01\""},
                     {"Homepage", "\"https://boxd.it/abc\""},
                     {"Hodnoceni", "90"},
                     {"Keywords", "mexiko|psi"},
                     {"MamShlednuto", "true"}},
                    {{"Nazev", "\"Vesničko má středisková\""}, {"Hodnoceni", "0"}, {"MamShlednuto", "true"}}},
                   {}},
        LayoutCase{"LetterboxdRatings",
                   {"Date", "Name", "Year", "Letterboxd URI", "Rating"},
                   {{{"Date", "2023-01-02"}, {"Name", "Babel"}, {"Year", "2006"}, {"Rating", "0.5"}}},
                   ',',
                   Bytes::Utf8,
                   "Letterboxd – hodnocení",
                   {{{"Typ", "2"}, {"Nazev", "\"Babel\""}, {"Hodnoceni", "10"}, {"MamShlednuto", "true"}}},
                   {}},
        LayoutCase{"LetterboxdWatched",
                   {"Date", "Name", "Year", "Letterboxd URI"},
                   {{{"Date", "2023-01-02"}, {"Name", "Kolja"}, {"Year", "1996"}}},
                   ',',
                   Bytes::Utf8,
                   "Letterboxd – zhlédnuté",
                   {{{"Typ", "2"}, {"Nazev", "\"Kolja\""}, {"MamShlednuto", "true"}}},
                   {}},
        LayoutCase{"Discogs",
                   kDiscogs,
                   {{{"Catalog#", "SU 3001-2"},
                     {"Artist", "Sigur Rós"},
                     {"Title", "( )"},
                     {"Label", "Supraphon"},
                     {"Format", "2xVinyl, LP, Album"},
                     {"Rating", "5"},
                     {"Released", "2002"},
                     {"release_id", "12345"},
                     {"CollectionFolder", "Uncategorized"},
                     {"Date Added", "2022-10-05 14:03:11"},
                     {"Collection Notes", "Podepsané, \"limitka\""}},
                    {{"Catalog#", "SU 3001-2"},
                     {"Artist", "Sigur Rós"},
                     {"Title", "( ) – druhý výlisek"},
                     {"Label", "Supraphon"},
                     {"Format", "CD, Album"},
                     {"Rating", ""},
                     {"Released", "2003"}}},
                   ',',
                   Bytes::Utf8,
                   "Discogs – sbírka",
                   {{{"Typ", "1"},
                     {"Kod", "\"SU 3001-2\""},
                     {"Interpret", "\"Sigur Rós\""},
                     {"Vydavatel", "\"Supraphon\""},
                     {"Typ", "12"},
                     {"Hodnoceni", "100"},
                     {"DatumVydani", "\"2002-01-01\""},
                     {"Kategorie", "Uncategorized"},
                     {"DatumPorizeni", "\"2022-10-05\""},
                     {"Poznamka", "\"Podepsané, \\\"limitka\\\"\""}},
                    {{"Kod", "\"\""}, {"Nazev", "\"( ) – druhý výlisek\""}, {"Typ", "1"}, {"Hodnoceni", "0"}}},
                   {"řádek 3 („( ) – druhý výlisek“): „SU 3001-2“ vynecháno: označení už má jiný záznam"}},
        LayoutCase{"Calibre",
                   kCalibre,
                   {{{"author_sort", "Čapek, Karel & Čapek, Josef"},
                     {"authors", "Karel Čapek & Josef Čapek"},
                     {"comments", "Hra o třech dějstvích"},
                     {"id", "3"},
                     {"isbn", "9788020415735"},
                     {"languages", "ces"},
                     {"pubdate", "1921-06-15T22:00:00+00:00"},
                     {"publisher", "Aventinum"},
                     {"rating", "4"},
                     {"tags", "Drama, Klasika"},
                     {"timestamp", "2024-02-29T10:11:12+00:00"},
                     {"title", "Ze života hmyzu"},
                     {"title_sort", "Ze života hmyzu"},
                     {"uuid", "0f2c1e0a-1111-2222-3333-444455556666"}}},
                   ',',
                   Bytes::Utf8,
                   "calibre – katalog CSV",
                   {{{"Typ", "3"},
                     {"Nazev", "\"Ze života hmyzu\""},
                     {"Interpret", "\"Karel Čapek & Josef Čapek\""},
                     {"Popis", "\"Hra o třech dějstvích\""},
                     {"ISBN", "\"9788020415735\""},
                     {"Jazyk", "\"ces\""},
                     {"DatumVydani", "\"1921-01-01\""},
                     {"Nakladatelstvi", "\"Aventinum\""},
                     {"Hodnoceni", "80"},
                     {"Kategorie", "Drama|Klasika"},
                     {"DatumPorizeni", "\"2024-02-29\""}}},
                   {}},
        LayoutCase{"TellicoBooks",
                   kTellicoBooks,
                   {{{"Title", "R.U.R."},
                     {"Author", "Karel Čapek"},
                     {"Binding", "Hardback"},
                     {"Publisher", "Aventinum"},
                     {"Publication Year", "1920"},
                     {"ISBN#", "80-7203-945-8"},
                     {"Pages", "96"},
                     {"Language", "Czech"},
                     {"Genre", "Drama; Sci-fi"},
                     {"Keywords", "roboti"},
                     {"Read", "true"},
                     {"Rating", "3"},
                     {"Comments", "První vydání,\nvelmi vzácné"},
                     {"Purchase Date", "2010-06-01"},
                     {"ID", "1"},
                     {"Date Created", "2010-06-01"},
                     {"Date Modified", "2011-01-01"}}},
                   ',',
                   Bytes::Utf8,
                   "Tellico – knihy",
                   {{{"Typ", "3"},
                     {"Nazev", "\"R.U.R.\""},
                     {"Interpret", "\"Karel Čapek\""},
                     {"Desky", "1"},
                     {"Nakladatelstvi", "\"Aventinum\""},
                     {"DatumVydani", "\"1920-01-01\""},
                     {"ISBN", "\"80-7203-945-8\""},
                     {"PocetStran", "96"},
                     {"Jazyk", "\"Czech\""},
                     {"Kategorie", "Drama|Sci-Fi"},  // the catalogue's own category of that name
                     {"Keywords", "roboti"},
                     {"MamShlednuto", "true"},
                     {"Hodnoceni", "60"},
                     {"Poznamka", "\"První vydání,\\u000d\\u000avelmi vzácné\""},
                     {"DatumPorizeni", "\"2010-06-01\""}}},
                   {}}),
    CaseName());

}  // namespace

/*
 * Turns a small catalogue into a table of texts and checks the table, then the CSV and the HTML
 * written from it. The names in the fixture hold commas, quotes, angle brackets and ampersands, so
 * both formats have something to escape. A separate test covers single CSV cells that a
 * spreadsheet would take for formulas, and their way back through the import.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "catalogue/CataloguePresets.h"
#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "core/SpreadsheetCell.h"
#include "listexport/ListTable.h"

namespace {

class ListTableTest : public testing::Test {
protected:
    ListTableTest() : clock({2026, 12, 15, 10, 20, 30, 0, 0}), doc(clock, order) {}

    // Loads the character order before filling the catalogue, and stops the test if the file or
    // the column preset cannot be had.
    void SetUp() override {
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
        doc.makeNew();
        ASSERT_TRUE(buildCataloguePreset(columns, 1));  // "Bez náhledů": one-line names
        for (const char* name : {"Pelíšky", "R.U.R. <první>, \"vydání\"", "Kolja"}) {
            TNMediaItem& r = doc.list.record(doc.list.addRecord(media_enums::kVideo));
            r.Nazev = cz(name);
            r.Interpret = cz("Jan & Jana");
        }
    }

    // Members are built in the order of declaration, so the order and the clock have to stand
    // before the document, whose constructor takes both.
    CharacterOrder order;
    FixedClock clock;
    CatalogueDocument doc;
    TNSloupce columns;
};

TEST_F(ListTableTest, ATabGivesItsRowsInItsOrderWithTheVisibleTextColumns) {
    TNFiltr view;
    // Names the third record and then the first, so the table must follow the tab's order and
    // leave the second record out.
    view.rows = {{3, 2, 0}, {1, 0, 0}};
    const ListTable table = catalogueTable(doc, columns, view, "Databáze");
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"Typ záznamu", "Název", "Interpret", "Rok", "Orig.", "Hodnocení", "Půjčeno"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][0], "VIDEO");
    EXPECT_EQ(table.rows[0][1], "Kolja");
    EXPECT_EQ(table.rows[1][1], "Pelíšky");
}

TEST_F(ListTableTest, CsvAndHtmlKeepEveryTextAndEscapeIt) {
    // Without a tab's view the table covers the catalogue's records.
    const ListTable table = catalogueTable(doc, columns);
    std::ostringstream csv;
    writeCsv(csv, table);
    // The name is quoted for its comma and its quotes are doubled, while "Jan & Jana" needs no
    // quotes in CSV.
    EXPECT_NE(csv.str().find("\r\nVIDEO,\"R.U.R. <první>, \"\"vydání\"\"\",Jan & Jana,"), std::string::npos)
        << csv.str();

    ListTable titled = table;
    titled.title = "Seznam <b>";
    const std::string html = htmlPage(titled);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">"));
    EXPECT_NE(html.find("<title>Seznam &lt;b&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<td>R.U.R. &lt;první&gt;, &quot;vydání&quot;</td><td>Jan &amp; Jana</td>"), std::string::npos);
    // Searches the whole page, so a title left raw outside the title element would be found too.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_TRUE(html.ends_with("</table>\n</body>\n</html>\n"));
}

TEST(CsvField, AFormulaLikeCellGetsAnApostropheThatTheImportTakesAway) {
    struct Case {
        std::string cell, written;
    };
    // Plain numbers such as "-2" stay as they are, and "+3,5" is quoted only for its comma. A lone
    // "-" is no number and gets the apostrophe. "''=x" gets one more, so that taking one away
    // gives the cell back; "'x" has no formula sign behind the apostrophe and is left alone.
    const std::vector<Case> cases = {
        {"=1+1", "'=1+1"},  {"+cmd", "'+cmd"},   {"-x", "'-x"},  {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},    {"\rx", "\"'\rx\""}, {"-2", "-2"},   {"+3,5", "\"+3,5\""},
        {"-1.25", "-1.25"}, {"''=x", "'''=x"},   {"'x", "'x"},   {"Pelíšky", "Pelíšky"},
        {"", ""},           {"-", "'-"},         {"1-2", "1-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvField(c.cell), c.written) << c.cell;
        EXPECT_EQ(spreadsheetValue(spreadsheetSafe(c.cell)), c.cell) << c.cell;
    }
}

}  // namespace

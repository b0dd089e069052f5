/*
 * Checks the texts that tell which rows an import refused and which values it altered. The batches
 * are filled by hand through refuse and changed, so no import runs; refusedReport and
 * changedReport then turn a batch into Czech text whose plurals, order and cuts are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "importer/ImportFixture.h"
#include "importer/ImportReport.h"

namespace {

class ImportReportTest : public ImportFixture {};

TEST_F(ImportReportTest, NamesRowsByTitleWithTheirCountInCzech) {
    const struct {
        int refused;
        bool entries;
        const char* first;
    } cases[] = {
        {1, false, "1 řádek nelze uložit:\n"},
        {3, false, "3 řádky nelze uložit:\n"},
        {5, true, "5 položek nelze uložit:\n"},
    };
    for (const auto& c : cases) {
        ImportBatch batch(doc);
        // Only the first refusal has a title, at row 2. The report is limited to 2 rows below, so
        // 3 and 5 refusals end in an ellipsis and 1 does not.
        for (int i = 0; i < c.refused; ++i) batch.refuse(i + 2, "důvod", i == 0 ? "Sněhulák" : "");
        const std::string text = refusedReport(batch, c.entries, 2);
        EXPECT_TRUE(text.starts_with(c.first)) << text;
        EXPECT_NE(text.find(std::string(c.entries ? "položka" : "řádek") + " 2 („Sněhulák“): důvod\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.ends_with("…\n"), c.refused > 2) << text;
    }
}

TEST_F(ImportReportTest, TellsEachChangedValueOnceAndCutsLongOnesShort) {
    ImportBatch batch(doc);
    batch.changed(2, "Sněhulák", {{"Jo Nesbø", "Jo Nesbo", 0, {}}});
    // The same old and new value as in row 2, so three calls give a count of two and only row 2 is
    // named.
    batch.changed(3, "Netopýr", {{"Jo Nesbø", "Jo Nesbo", 0, {}}});
    // The 20 makes the report speak of a cut to 20 characters instead of showing an arrow; the
    // texts of 70 letters appear as 60 and an ellipsis.
    batch.changed(4, std::string(70, 'x'), {{std::string(70, 'x'), std::string(20, 'x'), 20, {}}});
    EXPECT_EQ(changedReport(batch, false, 10),
              "Upraveno, aby se vešlo do databáze (2 hodnoty):\n"
              "řádek 2 („Sněhulák“): Jo Nesbø → Jo Nesbo\n"
              "řádek 4 („" +
                  std::string(60, 'x') + "…“): „" + std::string(60, 'x') + "…“ zkrácen na 20 znaků\n");
    // A window shows Windows-1250 only: the value as it was stored, the titles with their nearest letters.
    ImportBatch foreign(doc);
    foreign.changed(7, "Ærø", {{"Ærø", "AEro", 0, {}}});
    EXPECT_EQ(inWindows1250(changedReport(foreign, true, 10, true)),
              "Upraveno, aby se vešlo do databáze (1 hodnota):\n"
              "položka 7 („AEro“): „AEro“ – znaky, které Windows-1250 nemá, nahrazeny nejbližšími\n");
}

}  // namespace

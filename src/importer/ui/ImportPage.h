#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "dialogs/ui/DialogPage.h"
#include "importer/CsvImport.h"
#include "importer/TellicoImport.h"

// "Import": records from a CSV file, whose columns the user maps to record fields, or from a
// Tellico collection, added to the open catalogue all at once when the user confirms.
class ImportPage : public DialogPage {
    Q_OBJECT
public:
    explicit ImportPage(PageContext& context);

    void activate() override;
    bool save() override;

    // Reads the file and shows what it holds; false (the user told why) when it cannot be imported.
    bool loadFile(const TNString& path);

private:
    void chooseFile();
    void showCsv();
    void showTellico(const TellicoSummary& summary);
    void clearTables();
    bool importRecords(ImportBatch& batch, int64_t rows);
    bool confirmRefusals(const ImportBatch& batch);
    bool commit(ImportBatch& batch);
    void tell(const std::string& text, const char* caption, Platform::Icon icon) const;

    QLineEdit* soubor_;
    QLabel* popis_;
    QTableWidget* sloupce_;  // one row per column of a CSV file: header, sample, field
    QTableWidget* ukazka_;   // the first rows as they are in the file
    QComboBox* typ_;
    std::vector<QComboBox*> fields_;

    std::string bytes_;
    std::optional<CsvTable> csv_;
    std::unique_ptr<TellicoArchive> tellico_;
};

#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "dialogs/ui/DialogPage.h"
#include "importer/CsvImport.h"
#include "importer/ImportedCovers.h"
#include "importer/TellicoImport.h"

// "Import": records from a CSV file, whose columns the user maps to record fields, or from a
// Tellico collection, added to the open catalogue all at once when the user confirms.
class ImportPage : public DialogPage {
    Q_OBJECT
public:
    explicit ImportPage(PageContext& context);

    void activate() override;
    bool save() override;

    // At most this many columns of a CSV file are offered for mapping, beside those the guess
    // maps; the others are not imported.
    static constexpr size_t kShownColumns = 100;

    // Reads the file off the event loop's thread and shows what it holds; false (the user told
    // why) when it cannot be imported or the user stopped the reading.
    bool loadFile(const TNString& path);

private:
    struct Loaded;
    void chooseFile();
    void show(Loaded& loaded);
    void showCsv(const CsvMapping& guessed);
    void showTellico(const TellicoSummary& summary);
    void clearTables();
    bool importCsvFile(ImportBatch& batch);
    bool importTellicoFile(ImportBatch& batch, std::optional<ImportedCovers>& covers);
    bool confirmRefusals(const ImportBatch& batch);
    bool commit(ImportBatch& batch);
    void tell(const std::string& text, const char* caption, Platform::Icon icon) const;

    QLineEdit* soubor_;
    QLabel* popis_;
    QTableWidget* sloupce_;  // one row per column of a CSV file: header, sample, field
    QTableWidget* ukazka_;   // the first rows as they are in the file
    QComboBox* typ_;
    QLabel* typPopisek_;   // says which records take the kind chosen
    QComboBox* stupnice_;  // what the file's highest rating is
    struct FieldChoice {
        size_t column;
        QComboBox* combo;
    };
    std::vector<FieldChoice> fields_;

    bool labelsAreIdentifiers_ = true;  // as the recognised layout says
    bool busy_ = false;                 // reading or importing: the page takes no second request
    std::filesystem::path file_;
    std::optional<CsvTable> csv_;
    std::unique_ptr<TellicoArchive> tellico_;
    int tellicoKind_ = 0;  // the kind the collection's entries become; 0: the one chosen
};

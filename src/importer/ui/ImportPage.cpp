/*
 * Lets the user choose a file, shows what it holds and imports it into the open document. This
 * goes in two stages: loadFile examines the file on a worker thread and fills the tables; save
 * later reads the records into a batch, asks about refused ones and only then commits. At most one
 * of csv_ and tellico_ is set, and it decides which path save takes. Choices travel as combo box
 * indexes, so the order of the items must match the numbers they stand for. busy_ keeps either
 * stage from starting while one is running.
 */
#include "importer/ui/ImportPage.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

#include "catalogue/CoversFolder.h"
#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "core/CzechPlural.h"
#include "core/PathText.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/AccessibleNames.h"
#include "dialogs/ui/PageLayout.h"
#include "document/CatalogueFile.h"
#include "importer/ByteSource.h"
#include "importer/ImportReport.h"
#include "importer/ImportedCovers.h"
#include "importer/ui/BackgroundWork.h"
#include "mainwindow/ProgramObjects.h"

namespace {

constexpr int kPreviewRows = 5;
constexpr size_t kRefusalsListed = 12;

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The item has no parent; the table it is set into takes ownership.
QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The first value of the column in the rows shown, for telling what the column holds.
std::string sampleOf(const CsvTable& table, size_t column) {
    // A row may have fewer cells than the header has columns, hence the size check.
    for (const auto& row : table.rows)
        if (column < row.size() && !row[column].empty()) return row[column];
    return {};
}

struct RatingScale {
    int32_t highest;
    const char* caption;
};
// The items of stupnice_ are made in this order, and importCsvFile finds the scale by the chosen
// index.
constexpr RatingScale kRatingScales[] = {
    {100, "procenta (0–100)"},
    {5, "hvězdičky (0–5, i poloviny)"},
    {10, "body (0–10)"},
};

// A highest value of 5 gives index 1; one that is not listed falls back to index 0, the
// percentages.
int scaleIndex(int32_t highest) {
    for (size_t i = 0; i < std::size(kRatingScales); ++i)
        if (kRatingScales[i].highest == highest) return static_cast<int>(i);
    return 0;
}

// Shared by the constructor and both show methods: showTellico may replace it on the label, and
// showCsv puts it back.
constexpr const char* kCsvKindCaption = "Typ záznamů, jejichž typ neurčuje žádný sloupec:";

// A caption above a table that takes the page's whole width and its share of the height.
void addCaptioned(QVBoxLayout* column, const QString& caption, QTableWidget* table, int stretch) {
    auto* label = new QLabel(caption, table->parentWidget());
    // The buddy ties the caption to the table, for keyboard access and for assistive tools.
    label->setBuddy(table);
    column->addWidget(label);
    column->addWidget(table, stretch);
}

}  // namespace

ImportPage::ImportPage(PageContext& context) : DialogPage(context) {
    QVBoxLayout* column = page_layout::column(this);

    soubor_ = new QLineEdit(this);
    soubor_->setObjectName("edit40Soubor");
    // loadFile fills this in, so it shows the path the page last tried to read, even when that
    // failed.
    soubor_->setReadOnly(true);
    auto* vybrat = new QPushButton(QString::fromUtf8("Vybrat soubor..."), this);
    vybrat->setObjectName("btn40Vybrat");
    connect(vybrat, &QPushButton::clicked, this, &ImportPage::chooseFile);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(soubor_, 1);
    fileRow->addWidget(vybrat);
    auto* fileCaption = new QLabel(QString::fromUtf8("Soubor CSV nebo sbírka programu Tellico (.tc):"), this);
    fileCaption->setBuddy(vybrat);
    soubor_->setAccessibleName(QString::fromUtf8("Soubor"));
    column->addWidget(fileCaption);
    column->addLayout(fileRow);

    popis_ = new QLabel(this);
    popis_->setObjectName("label40Popis");
    popis_->setTextFormat(Qt::PlainText);
    popis_->setWordWrap(true);
    // Room for the two lines a file's description takes, filled in after the page is laid out.
    popis_->setMinimumHeight(2 * popis_->fontMetrics().lineSpacing());
    popis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(popis_);

    sloupce_ = new QTableWidget(0, 3, this);
    sloupce_->setObjectName("grid40Sloupce");
    sloupce_->setHorizontalHeaderLabels(
        {QString::fromUtf8("Sloupec"), QString::fromUtf8("Ukázka"), QString::fromUtf8("Pole záznamu")});
    sloupce_->verticalHeader()->hide();
    sloupce_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    sloupce_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    sloupce_->setSelectionMode(QAbstractItemView::NoSelection);
    sloupce_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    sloupce_->setColumnWidth(2, 280);
    addCaptioned(column, QString::fromUtf8("Převod sloupců na pole záznamu:"), sloupce_, 3);

    ukazka_ = new QTableWidget(0, 0, this);
    ukazka_->setObjectName("grid40Ukazka");
    ukazka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ukazka_->setWordWrap(false);
    addCaptioned(column, QString::fromUtf8("První řádky souboru:"), ukazka_, 2);

    typ_ = new QComboBox(this);
    typ_->setObjectName("combo40Typ");
    // The index is used as the record kind itself, with 0 for none chosen. Another order here
    // would give the imported records another kind.
    for (const char* item : {"VYBERTE", "AUDIO", "VIDEO", "KNIHA"}) typ_->addItem(QString::fromUtf8(item));
    auto* kindRow = new QHBoxLayout;
    typPopisek_ = new QLabel(QString::fromUtf8(kCsvKindCaption), this);
    typPopisek_->setBuddy(typ_);
    kindRow->addWidget(typPopisek_);
    kindRow->addWidget(typ_);
    kindRow->addStretch(1);
    column->addLayout(kindRow);

    stupnice_ = new QComboBox(this);
    stupnice_->setObjectName("combo40Stupnice");
    for (const RatingScale& scale : kRatingScales) stupnice_->addItem(QString::fromUtf8(scale.caption));
    auto* scaleRow = new QHBoxLayout;
    auto* scaleCaption = new QLabel(QString::fromUtf8("Hodnocení v souboru:"), this);
    scaleCaption->setBuddy(stupnice_);
    scaleRow->addWidget(scaleCaption);
    scaleRow->addWidget(stupnice_);
    scaleRow->addStretch(1);
    column->addLayout(scaleRow);

    setMinimumSize(760, 600);
}

void ImportPage::activate() {
    popis_->setText(QString::fromUtf8("Vyberte soubor, ze kterého se mají záznamy převzít do otevřené databáze."));
    soubor_->setFocus();
}

void ImportPage::chooseFile() {
    FileDialogRequest request;
    request.title = cz("Importovat záznamy");
    request.filter = cz("Tabulka CSV (*.csv)|*.csv|Sbírka Tellico (*.tc)|*.tc|Všechny soubory (*.*)|*");
    const auto chosen = context().objects.platform.chooseFile(request);
    // When the dialog is dismissed, the file loaded before stays as it is.
    if (chosen) loadFile(chosen->path);
}

void ImportPage::tell(const std::string& text, const char* caption, Platform::Icon icon) const {
    // The text comes in as UTF-8 and is turned into Windows-1250 before cz takes it.
    context().objects.platform.messageBox(cz(inWindows1250(text)), cz(caption), Platform::Buttons::Ok, icon);
}

// What the worker found in the chosen file.
struct ImportPage::Loaded {
    // With problem empty, either csv or tellico is set: csv goes with guessed, tellico with
    // summary. The worker fills this in and the page reads it after runInBackground has returned.
    std::optional<CsvTable> csv;
    CsvMapping guessed;
    std::unique_ptr<TellicoArchive> tellico;
    std::optional<TellicoSummary> summary;
    std::string problem;  // why the file cannot be imported
};

namespace {

void describeTellico(const TellicoArchive& archive, const ImportProgress& progress,
                     std::optional<TellicoSummary>& summary, std::string& problem) {
    summary = summarizeTellico(archive, 10, progress);
    // A reading stopped by the user also ends up with this problem, but loadFile returns on the
    // cancel before it would be told.
    if (!summary) {
        problem = "Sbírka programu Tellico je poškozená.";
    } else if (summary->entries > catalogue_file::kMaxRecords) {
        // Found out at loading, before the user sets anything up. A collection of exactly
        // kMaxRecords entries passes.
        const std::string most = std::to_string(catalogue_file::kMaxRecords);
        problem =
            "Sbírka má " + std::to_string(summary->entries) + " položek, databáze jich pojme nejvýše " + most + ".";
    }
}

}  // namespace

bool ImportPage::loadFile(const TNString& path) {
    // The event loop turns while the worker runs, so another call could arrive before the first
    // has ended.
    if (busy_) return false;
    // Dropped before the reading starts, so after a failure or a cancel nothing is loaded and save
    // asks for a file.
    csv_.reset();
    tellico_.reset();
    clearTables();
    soubor_->setText(toQString(path));
    file_ = toPath(path);
    // A name ending in .csv, in either case of letters, goes straight to the CSV reader. Any other
    // file is tried as a Tellico archive first and, when it is not one, as CSV, so a table named
    // .txt can be read too.
    const bool csvName = QFileInfo(toQString(path)).suffix().compare("csv", Qt::CaseInsensitive) == 0;
    Loaded loaded;
    busy_ = true;
    // The worker reads file_, which this thread leaves alone until the call returns, and it
    // touches no widget, since Qt allows that only on the GUI thread. What it finds is handed over
    // in loaded.
    const bool finished = runInBackground(
        this, QString::fromUtf8("Načítá se soubor..."), [this, csvName, &loaded](const ImportProgress& progress) {
            if (!csvName) {
                auto archive = std::make_unique<TellicoArchive>();
                switch (archive->openFile(file_)) {
                    case TellicoArchive::OpenResult::Ok:
                        describeTellico(*archive, progress, loaded.summary, loaded.problem);
                        loaded.tellico = std::move(archive);
                        return;
                    case TellicoArchive::OpenResult::XmlTooLarge:
                        loaded.problem = "Soubor je příliš velký na import.";
                        return;
                    case TellicoArchive::OpenResult::Unreadable:
                        loaded.problem = "Soubor nelze přečíst.";
                        return;
                    case TellicoArchive::OpenResult::NotTellico:
                        // Leaves only the switch, so the file is tried as CSV below.
                        break;
                }
            }
            const auto source = FileSource::open(file_);
            if (!source) {
                loaded.problem = "Soubor nelze přečíst.";
                return;
            }
            CsvTable table;
            std::string problem;
            ProgressSource told(*source, progress);
            if (readCsv(told, table, problem, kCsvPreview) != CsvStatus::Ok) {
                loaded.problem = "Soubor nelze načíst jako CSV: " + problem;
                return;
            }
            // The guess has to come first, because the next line moves the table away.
            loaded.guessed = guessCsvMapping(table);
            loaded.csv = std::move(table);
        });
    busy_ = false;
    if (!finished) return false;
    // Checked before anything is shown, because an archive can be set together with a problem, as
    // when the collection has too many entries.
    if (!loaded.problem.empty()) {
        tell(loaded.problem, "Chyba", Platform::Icon::Error);
        return false;
    }
    show(loaded);
    return true;
}

void ImportPage::show(Loaded& loaded) {
    if (loaded.tellico) {
        tellico_ = std::move(loaded.tellico);
        // The summary is present here: loadFile calls show only without a problem, and
        // describeTellico sets one when there is no summary.
        showTellico(*loaded.summary);
    } else {
        csv_ = std::move(loaded.csv);
        showCsv(loaded.guessed);
    }
}

void ImportPage::clearTables() {
    // Removing the rows also makes Qt delete the combo boxes in them, so the pointers in fields_
    // must be cleared in the same call.
    sloupce_->setRowCount(0);
    ukazka_->clear();
    ukazka_->setRowCount(0);
    ukazka_->setColumnCount(0);
    fields_.clear();
    popis_->clear();
}

void ImportPage::showCsv(const CsvMapping& guessed) {
    const CsvTable& table = *csv_;
    // The first columns, and any later one the guess maps.
    std::vector<size_t> shown;
    // A column left out here is one the guess maps to Nic, and importCsvFile gives it Nic again,
    // so hiding it loses no guessed field.
    for (size_t c = 0; c < table.header.size(); ++c)
        if (c < kShownColumns || guessed.columns[c] != ImportField::Nic) shown.push_back(c);
    QString description =
        guessed.preset ? QString::fromUtf8("Rozpoznán formát %1. ").arg(utf8(guessed.preset->name)) : QString();
    description += QString::fromUtf8("Tabulka CSV v kódování %1, oddělovač %2, %3 se záznamy.")
                       .arg(QString::fromUtf8(encodingName(table.encoding)))
                       .arg(QString::fromUtf8(delimiterName(table.delimiter)))
                       .arg(QString::fromUtf8(countedNoun(static_cast<int64_t>(table.rowCount), nouns::kRadek)));
    if (shown.size() < table.header.size())
        description +=
            QString::fromUtf8(" Soubor má %1; nabízí se jich %2, ostatní se nepřevedou.")
                .arg(QString::fromUtf8(countedNoun(static_cast<int64_t>(table.header.size()), nouns::kSloupec)))
                .arg(shown.size());
    popis_->setText(description);
    sloupce_->setEnabled(true);
    sloupce_->setRowCount(static_cast<int>(shown.size()));
    ukazka_->setColumnCount(static_cast<int>(shown.size()));
    const int previewRows = static_cast<int>(std::min<size_t>(table.rows.size(), kPreviewRows));
    ukazka_->setRowCount(previewRows);
    QStringList headers;
    for (size_t i = 0; i < shown.size(); ++i) {
        // The table row and the file's column part once a later column is shown: with columns 0, 1
        // and 7 shown, row 2 stands for column 7. That is why fields_ keeps the column beside the
        // combo box.
        const size_t c = shown[i];
        const int row = static_cast<int>(i);
        // Numbered from 1 for the user: the column at index 7 without a header reads "(8.
        // sloupec)".
        const QString header =
            table.header[c].empty() ? QString::fromUtf8("(%1. sloupec)").arg(c + 1) : utf8(table.header[c]);
        headers << utf8(table.header[c]);
        sloupce_->setItem(row, 0, readOnly(header));
        QString sample = utf8(sampleOf(table, c));
        // Keeps the sample on one line: a line feed becomes a space and a carriage return
        // disappears, so a CR LF pair leaves a single space.
        sample.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        sloupce_->setItem(row, 1, readOnly(sample));
        auto* field = new QComboBox(sloupce_);
        field->setObjectName(QStringLiteral("combo40Pole%1").arg(c));
        for (const ImportFieldInfo& info : importFields()) field->addItem(utf8(info.caption));
        // The items must follow the numbering of ImportField: the index is set from it here and
        // cast back to it in importCsvFile.
        field->setCurrentIndex(static_cast<int>(guessed.columns[c]));
        sloupce_->setCellWidget(row, 2, field);
        fields_.push_back({c, field});
        for (int r = 0; r < previewRows; ++r) {
            const auto& cells = table.rows[static_cast<size_t>(r)];
            // A row too short for this column leaves its cell without an item.
            if (c < cells.size()) ukazka_->setItem(r, row, readOnly(utf8(cells[c])));
        }
    }
    ukazka_->setHorizontalHeaderLabels(headers);
    ukazka_->resizeColumnsToContents();
    recaption(*typPopisek_, QString::fromUtf8(kCsvKindCaption));
    typ_->setEnabled(true);
    // When a column gives the kind, none is preset. Otherwise a guessed kind wins, and without one
    // the choice already in the combo box stays.
    typ_->setCurrentIndex(guessed.mapsKind() ? 0 : guessed.kind != 0 ? guessed.kind : typ_->currentIndex());
    stupnice_->setEnabled(true);
    stupnice_->setCurrentIndex(scaleIndex(guessed.ratingScale));
    // No widget shows this, so it is kept here for importCsvFile.
    labelsAreIdentifiers_ = guessed.labelsAreIdentifiers;
}

void ImportPage::showTellico(const TellicoSummary& summary) {
    QString description = QString::fromUtf8("%1 programu Tellico, %2. ")
                              .arg(utf8(summary.name))
                              .arg(QString::fromUtf8(countedNoun(summary.entries, nouns::kPolozka)));
    description += summary.kind != 0 ? QString::fromUtf8(
                                           "Převezmou se názvy, roky, autoři, žánry, klíčová slova, země, obsazení, "
                                           "délky, hodnocení, poznámky, děj a obaly.")
                                     : QString::fromUtf8(
                                           "Položky dostanou typ záznamů zvolený níže. Převezmou se názvy, roky, "
                                           "autoři, žánry, klíčová slova, hodnocení, poznámky, popisy a obaly; "
                                           "co se převzít nedá, import vyjmenuje.");
    popis_->setText(description);
    // The column table and the rating scale serve CSV files alone; showCsv enables both again.
    sloupce_->setEnabled(false);
    recaption(*typPopisek_, QString::fromUtf8(summary.kind == 0 ? "Typ záznamů z položek sbírky:" : kCsvKindCaption));
    // A collection with a kind of its own fixes the choice. With kind 0 the combo box is set to
    // its first item below, so the user has to choose before the import can go on.
    typ_->setEnabled(summary.kind == 0);
    stupnice_->setEnabled(false);
    typ_->setCurrentIndex(summary.kind);
    // importTellicoFile looks at this to tell whether the combo box counts.
    tellicoKind_ = summary.kind;
    ukazka_->setColumnCount(1);
    ukazka_->setHorizontalHeaderLabels({QString::fromUtf8("Název")});
    ukazka_->setRowCount(static_cast<int>(summary.firstTitles.size()));
    for (size_t i = 0; i < summary.firstTitles.size(); ++i)
        ukazka_->setItem(static_cast<int>(i), 0, readOnly(utf8(summary.firstTitles[i])));
    ukazka_->horizontalHeader()->setStretchLastSection(true);
}

bool ImportPage::save() {
    if (busy_) return false;
    if (!csv_ && !tellico_) {
        tell("Vyberte soubor, ze kterého se mají záznamy importovat.", "Chyba", Platform::Icon::Error);
        return false;
    }
    // The records gather in this batch first. Each return before commit drops it, so a failed,
    // cancelled or declined import adds none to the document.
    ImportBatch batch(context().objects.document);
    // Filled in by importTellicoFile; it stays empty for a CSV file.
    std::optional<ImportedCovers> covers;
    busy_ = true;
    // With csv_ unset, tellico_ is set, as the check above has let through only a page with one of
    // them.
    const bool imported = csv_ ? importCsvFile(batch) : importTellicoFile(batch, covers);
    busy_ = false;
    if (!imported || !confirmRefusals(batch)) return false;
    // Told after the question, which already named them when rows were left out.
    const std::string changed =
        batch.refused().empty() ? changedReport(batch, tellico_ != nullptr, kRefusalsListed, true) : std::string();
    if (!commit(batch)) return false;
    // Called only once the records are in the document; on an earlier return covers is destroyed
    // without it.
    if (covers) covers->keep();
    if (!changed.empty()) tell(changed, "Import záznamů", Platform::Icon::Information);
    return true;
}

bool ImportPage::importCsvFile(ImportBatch& batch) {
    CsvMapping mapping;
    // Every column of the header gets an entry, and those without a row in the table stay Nic.
    mapping.columns.assign(csv_->header.size(), ImportField::Nic);
    for (const FieldChoice& choice : fields_)
        mapping.columns[choice.column] = static_cast<ImportField>(choice.combo->currentIndex());
    mapping.kind = typ_->currentIndex();
    // The max turns -1, the index of a combo box with nothing selected, into 0. Index 1 gives a
    // highest value of 5.
    mapping.ratingScale = kRatingScales[static_cast<size_t>(std::max(stupnice_->currentIndex(), 0))].highest;
    mapping.labelsAreIdentifiers = labelsAreIdentifiers_;
    // The kind must come from a mapped column or from the combo box, where index 0 is the item
    // that asks for a choice.
    if (!mapping.mapsKind() && mapping.kind == 0) {
        tell("Zvolte typ záznamů, nebo určete sloupec, který typ záznamu obsahuje.", "Chyba", Platform::Icon::Error);
        typ_->setFocus();
        return false;
    }
    // This initial result stands when the file can no longer be opened, because importCsv is then
    // not called.
    CsvImportResult result{CsvStatus::Unreadable, "Soubor nelze přečíst."};
    const bool finished =
        runInBackground(this, QString::fromUtf8("Načítají se řádky souboru..."), [&](const ImportProgress& progress) {
            // The file is opened anew for the import, so it has to be still in place after the
            // preview.
            const auto source = FileSource::open(file_);
            if (source) result = importCsv(*source, *csv_, mapping, batch, progress);
        });
    // A cancel ends quietly; the page stays as it is and the import can be started again.
    if (!finished || result.status == CsvStatus::Cancelled) return false;
    if (result.status != CsvStatus::Ok) {
        tell("Soubor nelze importovat: " + result.problem + "\nNebyl importován žádný záznam.", "Chyba",
             Platform::Icon::Error);
        return false;
    }
    return true;
}

bool ImportPage::importTellicoFile(ImportBatch& batch, std::optional<ImportedCovers>& covers) {
    // The combo box counts only for a collection without a kind of its own; for the others 0 is
    // passed on.
    const int kindOfOthers = tellicoKind_ == 0 ? typ_->currentIndex() : 0;
    if (tellicoKind_ == 0 && kindOfOthers == 0) {
        tell(kChooseKind, "Chyba", Platform::Icon::Error);
        typ_->setFocus();
        return false;
    }
    const TNMediaList& list = context().objects.document.list;
    // Made only after the kind has been checked, so a missing choice returns with covers still
    // empty. The folder is worked out from the file name of the open document, among others.
    covers.emplace(
        coversFolder(list.fileName, context().objects.common.dataFolder(), context().objects.locations.portable()),
        context().objects.clock);
    TellicoImportResult result;
    const bool finished =
        runInBackground(this, QString::fromUtf8("Načítají se položky sbírky..."), [&](const ImportProgress& progress) {
            // The cover sink runs on the worker thread, inside importTellico. This thread does not
            // touch covers until runInBackground has returned, so no lock is needed.
            result = importTellico(
                *tellico_, batch, progress,
                [&covers](TNMediaObal& cover, std::string_view picture) { return covers->put(cover, picture); },
                kindOfOthers);
        });
    // Nothing is told after a cancel, while any other status but Done brings the reason in
    // problem.
    if (!finished || result.status == TellicoImportResult::Status::Cancelled) return false;
    if (result.status != TellicoImportResult::Status::Done) {
        tell(result.problem + "\nNebyl importován žádný záznam.", "Chyba", Platform::Icon::Error);
        return false;
    }
    // Both lists go into one message. It only informs: the import goes on to confirmRefusals with
    // the records that were read.
    std::string told;
    if (!result.leftOutFields.empty()) told += leftOutFieldsReport(result.leftOutFields);
    if (!result.leftOutCovers.empty())
        told += (told.empty() ? "" : "\n") + leftOutCoversReport(result.leftOutCovers, kRefusalsListed);
    if (!told.empty()) tell(told, "Import záznamů", Platform::Icon::Information);
    return true;
}

bool ImportPage::confirmRefusals(const ImportBatch& batch) {
    if (batch.refused().empty()) return true;
    const bool entries = tellico_ != nullptr;
    std::string text = refusedReport(batch, entries, kRefusalsListed);
    // With no record left there is nothing to ask about, so the refusals are told as an error and
    // save ends.
    if (batch.recordCount() == 0) {
        tell(text + "\nNebyl importován žádný záznam.", "Chyba", Platform::Icon::Error);
        return false;
    }
    // Changed values are named in the same question, so the user knows of them before deciding.
    if (const std::string changed = changedReport(batch, entries, kRefusalsListed, true); !changed.empty())
        text += "\n" + changed;
    text += "\nImportovat ostatní záznamy (" + countedNoun(batch.recordCount(), nouns::kZaznam) + ")?";
    // An answer other than Yes makes save return before commit.
    return context().objects.platform.messageBox(cz(inWindows1250(text)), cz("Import záznamů"),
                                                 Platform::Buttons::YesNo, Platform::Icon::Question) == Platform::kYes;
}

bool ImportPage::commit(ImportBatch& batch) {
    // Only Added returns true, and save keeps the covers on that result alone.
    switch (batch.commit(context().objects.document)) {
        case ImportBatch::CommitResult::Added:
            return true;
        // A collection that passed the check at loading can still end here, because the records
        // already in the document count towards the limit.
        case ImportBatch::CommitResult::TooManyRecords:
            tell("Databáze pojme nejvýše " + std::to_string(catalogue_file::kMaxRecords) +
                     " záznamů, import by tento počet překročil.\nNebyl importován žádný záznam.",
                 "Nelze importovat záznamy", Platform::Icon::Information);
            return false;
        case ImportBatch::CommitResult::OutOfMemory:
            // Goes on to the message after the switch.
            break;
    }
    tell("Pro import záznamů není dostatek paměti. Nebyl importován žádný záznam.", "Chyba", Platform::Icon::Error);
    return false;
}

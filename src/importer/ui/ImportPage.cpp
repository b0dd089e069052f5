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
#include "dialogs/ui/PageLayout.h"
#include "document/CatalogueFile.h"
#include "importer/ImportedCovers.h"
#include "importer/SourceFile.h"
#include "importer/ui/LongWorkProgress.h"
#include "mainwindow/ProgramObjects.h"

namespace {

constexpr int kPreviewRows = 5;
constexpr size_t kRefusalsListed = 12;

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The first value of the column in the rows shown, for telling what the column holds.
std::string sampleOf(const CsvTable& table, size_t column) {
    for (const auto& row : table.rows)
        if (column < row.size() && !row[column].empty()) return row[column];
    return {};
}

const char* kindName(int kind) {
    switch (kind) {
        case media_enums::kAudio:
            return "hudby";
        case media_enums::kVideo:
            return "filmů";
        default:
            return "knih";
    }
}

// A caption above a table that takes the page's whole width and its share of the height.
void addCaptioned(QVBoxLayout* column, const QString& caption, QTableWidget* table, int stretch) {
    auto* label = new QLabel(caption, table->parentWidget());
    label->setBuddy(table);
    column->addWidget(label);
    column->addWidget(table, stretch);
}

}  // namespace

ImportPage::ImportPage(PageContext& context) : DialogPage(context) {
    QVBoxLayout* column = page_layout::column(this);

    soubor_ = new QLineEdit(this);
    soubor_->setObjectName("edit40Soubor");
    soubor_->setReadOnly(true);
    auto* vybrat = new QPushButton(QString::fromUtf8("Vybrat soubor..."), this);
    vybrat->setObjectName("btn40Vybrat");
    connect(vybrat, &QPushButton::clicked, this, &ImportPage::chooseFile);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(soubor_, 1);
    fileRow->addWidget(vybrat);
    auto* fileCaption = new QLabel(QString::fromUtf8("Soubor CSV nebo sbírka programu Tellico (.tc):"), this);
    fileCaption->setBuddy(vybrat);
    column->addWidget(fileCaption);
    column->addLayout(fileRow);

    popis_ = new QLabel(this);
    popis_->setObjectName("label40Popis");
    popis_->setTextFormat(Qt::PlainText);
    popis_->setWordWrap(true);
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
    for (const char* item : {"VYBERTE", "AUDIO", "VIDEO", "KNIHA"}) typ_->addItem(QString::fromUtf8(item));
    auto* kindRow = new QHBoxLayout;
    auto* kindCaption = new QLabel(QString::fromUtf8("Typ záznamů, jejichž typ neurčuje žádný sloupec:"), this);
    kindCaption->setBuddy(typ_);
    kindRow->addWidget(kindCaption);
    kindRow->addWidget(typ_);
    kindRow->addStretch(1);
    column->addLayout(kindRow);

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
    if (chosen) loadFile(chosen->path);
}

void ImportPage::tell(const std::string& text, const char* caption, Platform::Icon icon) const {
    context().objects.platform.messageBox(cz(text), cz(caption), Platform::Buttons::Ok, icon);
}

bool ImportPage::loadFile(const TNString& path) {
    csv_.reset();
    tellico_.reset();
    clearTables();
    soubor_->setText(toQString(path));
    switch (readSourceFile(toPath(path), bytes_)) {
        case SourceRead::Ok:
            break;
        case SourceRead::TooLarge:
            tell("Soubor je příliš velký na import.", "Chyba", Platform::Icon::Error);
            return false;
        case SourceRead::Unreadable:
            tell("Soubor nelze přečíst.", "Chyba", Platform::Icon::Error);
            return false;
    }
    auto archive = std::make_unique<TellicoArchive>();
    const bool csvName = QFileInfo(toQString(path)).suffix().compare("csv", Qt::CaseInsensitive) == 0;
    if (!csvName && archive->open(bytes_) == TellicoArchive::OpenResult::Ok) {
        const auto summary = summarizeTellico(*archive);
        if (summary && summary->kind != 0) {
            tellico_ = std::move(archive);
            showTellico(*summary);
            return true;
        }
        tell(summary ? "Importovat lze jen sbírku knih, filmů nebo hudby." : "Sbírka programu Tellico je poškozená.",
             "Chyba", Platform::Icon::Error);
        return false;
    }
    CsvTable table;
    std::string problem;
    if (!readCsv(bytes_, table, problem)) {
        tell("Soubor nelze načíst jako CSV: " + problem, "Chyba", Platform::Icon::Error);
        return false;
    }
    csv_ = std::move(table);
    showCsv();
    return true;
}

void ImportPage::clearTables() {
    sloupce_->setRowCount(0);
    ukazka_->clear();
    ukazka_->setRowCount(0);
    ukazka_->setColumnCount(0);
    fields_.clear();
    popis_->clear();
}

void ImportPage::showCsv() {
    const CsvTable& table = *csv_;
    popis_->setText(QString::fromUtf8("Tabulka CSV v kódování %1, oddělovač %2, %3 se záznamy.")
                        .arg(QString::fromUtf8(table.encoding == CsvTable::Encoding::Utf8 ? "UTF-8" : "Windows-1250"))
                        .arg(QString::fromUtf8(table.delimiter == ';' ? "středník" : "čárka"))
                        .arg(QString::fromUtf8(countedNoun(static_cast<int64_t>(table.rows.size()), nouns::kRadek))));
    const CsvMapping guessed = guessCsvMapping(table);
    sloupce_->setEnabled(true);
    sloupce_->setRowCount(static_cast<int>(table.header.size()));
    for (size_t c = 0; c < table.header.size(); ++c) {
        const int row = static_cast<int>(c);
        const QString header =
            table.header[c].empty() ? QString::fromUtf8("(%1. sloupec)").arg(row + 1) : utf8(table.header[c]);
        sloupce_->setItem(row, 0, readOnly(header));
        QString sample = utf8(sampleOf(table, c));
        sample.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        sloupce_->setItem(row, 1, readOnly(sample));
        auto* field = new QComboBox(sloupce_);
        field->setObjectName(QStringLiteral("combo40Pole%1").arg(row));
        for (const ImportFieldInfo& info : importFields()) field->addItem(utf8(info.caption));
        field->setCurrentIndex(static_cast<int>(guessed.columns[c]));
        sloupce_->setCellWidget(row, 2, field);
        fields_.push_back(field);
    }
    ukazka_->setColumnCount(static_cast<int>(table.header.size()));
    QStringList headers;
    for (const std::string& h : table.header) headers << utf8(h);
    ukazka_->setHorizontalHeaderLabels(headers);
    const int shown = static_cast<int>(std::min<size_t>(table.rows.size(), kPreviewRows));
    ukazka_->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const auto& cells = table.rows[static_cast<size_t>(r)];
        for (size_t c = 0; c < cells.size() && c < table.header.size(); ++c)
            ukazka_->setItem(r, static_cast<int>(c), readOnly(utf8(cells[c])));
    }
    ukazka_->resizeColumnsToContents();
    typ_->setEnabled(true);
    typ_->setCurrentIndex(guessed.mapsKind() ? 0 : typ_->currentIndex());
}

void ImportPage::showTellico(const TellicoSummary& summary) {
    popis_->setText(QString::fromUtf8("Sbírka %1 programu Tellico, %2. Převezmou se názvy, roky, "
                                      "autoři, žánry, klíčová slova, země, obsazení, délky, hodnocení, "
                                      "poznámky, děj a obaly.")
                        .arg(QString::fromUtf8(kindName(summary.kind)))
                        .arg(QString::fromUtf8(countedNoun(summary.entries, nouns::kPolozka))));
    sloupce_->setEnabled(false);
    typ_->setEnabled(false);
    typ_->setCurrentIndex(summary.kind);
    ukazka_->setColumnCount(1);
    ukazka_->setHorizontalHeaderLabels({QString::fromUtf8("Název")});
    ukazka_->setRowCount(static_cast<int>(summary.firstTitles.size()));
    for (size_t i = 0; i < summary.firstTitles.size(); ++i)
        ukazka_->setItem(static_cast<int>(i), 0, readOnly(utf8(summary.firstTitles[i])));
    ukazka_->horizontalHeader()->setStretchLastSection(true);
}

bool ImportPage::save() {
    const auto error = Platform::Icon::Error;
    if (!csv_ && !tellico_) {
        tell("Vyberte soubor, ze kterého se mají záznamy importovat.", "Chyba", error);
        return false;
    }
    ImportBatch batch(context().objects.document);
    std::optional<ImportedCovers> covers;
    if (csv_) {
        CsvMapping mapping;
        for (QComboBox* field : fields_) mapping.columns.push_back(static_cast<ImportField>(field->currentIndex()));
        mapping.kind = typ_->currentIndex();
        if (!mapping.mapsKind() && mapping.kind == 0) {
            tell("Zvolte typ záznamů, nebo určete sloupec, který typ záznamu obsahuje.", "Chyba", error);
            typ_->setFocus();
            return false;
        }
        LongWorkProgress progress(this, QString::fromUtf8("Načítají se řádky souboru..."),
                                  static_cast<int64_t>(csv_->rows.size()));
        if (!importCsv(*csv_, mapping, batch, progress.callback())) return false;
    } else {
        const TNMediaList& list = context().objects.document.list;
        covers.emplace(
            coversFolder(list.fileName, context().objects.common.dataFolder(), context().objects.locations.portable()),
            context().objects.clock);
        const auto summary = summarizeTellico(*tellico_, 0);
        LongWorkProgress progress(this, QString::fromUtf8("Načítají se položky sbírky..."),
                                  summary ? summary->entries : 0);
        const TellicoImportResult result = importTellico(
            *tellico_, batch, progress.callback(),
            [&covers](TNMediaObal& cover, std::string_view picture) { return covers->put(cover, picture); });
        if (result.status == TellicoImportResult::Status::Cancelled) return false;
        if (result.status != TellicoImportResult::Status::Done) {
            tell(result.problem, "Chyba", error);
            return false;
        }
    }
    if (!confirmRefusals(batch) || !commit(batch)) return false;
    if (covers) covers->keep();
    return true;
}

bool ImportPage::confirmRefusals(const ImportBatch& batch) {
    if (batch.refused().empty()) return true;
    std::string text = countedNoun(static_cast<int64_t>(batch.refused().size()), nouns::kRadek) + " nelze uložit:\n";
    for (size_t i = 0; i < batch.refused().size() && i < kRefusalsListed; ++i)
        text += "řádek " + std::to_string(batch.refused()[i].row) + ": " + batch.refused()[i].reason + "\n";
    if (batch.refused().size() > kRefusalsListed) text += "…\n";
    if (batch.recordCount() == 0) {
        tell(text + "\nNebyl importován žádný záznam.", "Chyba", Platform::Icon::Error);
        return false;
    }
    text += "\nImportovat ostatní záznamy (" + countedNoun(batch.recordCount(), nouns::kZaznam) + ")?";
    return context().objects.platform.messageBox(cz(text), cz("Import záznamů"), Platform::Buttons::YesNo,
                                                 Platform::Icon::Question) == Platform::kYes;
}

bool ImportPage::commit(ImportBatch& batch) {
    switch (batch.commit(context().objects.document)) {
        case ImportBatch::CommitResult::Added:
            return true;
        case ImportBatch::CommitResult::TooManyRecords:
            tell("Databáze pojme nejvýše " + std::to_string(catalogue_file::kMaxRecords) +
                     " záznamů, import by tento počet překročil.\nNebyl importován žádný záznam.",
                 "Nelze importovat záznamy", Platform::Icon::Information);
            return false;
        case ImportBatch::CommitResult::OutOfMemory:
            break;
    }
    tell("Pro import záznamů není dostatek paměti. Nebyl importován žádný záznam.", "Chyba", Platform::Icon::Error);
    return false;
}

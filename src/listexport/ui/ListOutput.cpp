/*
 * Turns a list table into printed pages or into a PDF, HTML or CSV file. Printing hands paintTable
 * to the preview dialog as its paint handler. Exporting asks for a file, picks the format, builds
 * the complete output in memory and then passes it to writeBytes, so a stopped PDF never reaches
 * the chosen path.
 */
#include "listexport/ui/ListOutput.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <sstream>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"
#include "importer/SourceFile.h"
#include "listexport/ui/TablePainter.h"
#include "widgets/LongWorkProgress.h"

namespace {

// The numbers match the one-based position of the formats in the filter string of exportList;
// formatOf casts the picker's index straight to this type, so reorder both together.
enum class Format { Pdf = 1, Html = 2, Csv = 3 };

bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    return saveSafely(path, [&bytes](FieldWriter& w) {
        w.raw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return true;
    });
}

// The PDF is made in a private folder first, so a stopped or failed export leaves the
// target as it was.
bool pdfBytes(QWidget* parent, const ListTable& table, std::string& bytes) {
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const QString file = folder.filePath(QStringLiteral("seznam.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QString::fromUtf8(table.title));
    LongWorkProgress progress(parent, QString::fromUtf8("Ukládá se seznam..."),
                              static_cast<int64_t>(table.rows.size()));
    if (!paintTable(printer, table, progress.callback())) return false;
    // paintTable has ended its painter by now, which finishes the PDF, so the whole file can be
    // read before the temporary folder is removed on return.
    return readSourceFile(file.toStdString(), bytes) == SourceRead::Ok;
}

// A known extension wins over the chosen filter: "a.csv" with filter 1 gives Csv. Otherwise the
// filter decides, so "a" with filter 2 gives Html, and an index outside 1 to 3 falls back to Pdf.
Format formatOf(const ChosenFile& chosen) {
    const std::string_view path = chosen.path.view();
    if (path.ends_with(".html") || path.ends_with(".htm")) return Format::Html;
    if (path.ends_with(".csv")) return Format::Csv;
    if (path.ends_with(".pdf")) return Format::Pdf;
    return chosen.filterIndex >= 1 && chosen.filterIndex <= 3 ? static_cast<Format>(chosen.filterIndex) : Format::Pdf;
}

}  // namespace

void printList(QWidget* parent, const ListTable& table) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(table.title));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("dlgNahledTisku");
    preview.setWindowTitle(QString::fromUtf8("Náhled tisku"));
    // The preview can ask for its pages repeatedly, so each request paints the table afresh with
    // its own progress. Capturing the table by reference works because exec() blocks until the
    // dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&table, &preview](QPrinter* p) {
        LongWorkProgress progress(&preview, QString::fromUtf8("Připravuje se tisk..."),
                                  static_cast<int64_t>(table.rows.size()));
        paintTable(*p, table, progress.callback());
    });
    preview.exec();
}

bool exportList(QWidget* parent, Platform& platform, const ListTable& table, const TNString& proposedName) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = cz("Exportovat seznam");
    request.filter = cz("Dokument PDF (*.pdf)|*.pdf|Webová stránka HTML (*.html)|*.html|Tabulka CSV (*.csv)|*.csv");
    request.defaultExtension = "pdf";
    request.proposedName = proposedName;
    const auto chosen = platform.chooseFile(request);
    // Cancelling the picker ends here, before any output is built or written.
    if (!chosen) return false;
    std::string bytes;
    switch (formatOf(*chosen)) {
        case Format::Pdf:
            if (!pdfBytes(parent, table, bytes)) return false;
            break;
        case Format::Html:
            bytes = htmlPage(table);
            break;
        case Format::Csv: {
            std::ostringstream out;
            writeCsv(out, table);
            bytes = out.str();
            break;
        }
    }
    if (writeBytes(toPath(chosen->path), bytes)) return true;
    platform.messageBox(concat({cz("Seznam nelze uložit do souboru ").view(), chosen->path.view(), "."}), cz("Chyba"),
                        Platform::Buttons::Ok, Platform::Icon::Error);
    return false;
}

/*
 * Builds the columns of one fixed preset, turns the catalogue into a table with them and writes it
 * as CSV, flushing before the stream is tested so that late write errors count.
 */
#include "cli/CsvExport.h"

#include "catalogue/CataloguePresets.h"
#include "listexport/ListTable.h"

Outcome exportCsv(std::ostream& out, const CatalogueDocument& doc) {
    TNSloupce preset;
    if (!buildCataloguePreset(preset, static_cast<int32_t>(CataloguePreset::ZakladniSNahledy)))
        return Outcome::failure(ExitCode::WriteFailed, "out of memory");
    writeCsv(out, catalogueTable(doc, preset));
    out.flush();
    return out ? Outcome::success() : Outcome::failure(ExitCode::WriteFailed, "the CSV could not be written");
}

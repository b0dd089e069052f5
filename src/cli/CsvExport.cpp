#include "cli/CsvExport.h"

#include <vector>

#include "catalogue/CataloguePresets.h"
#include "cli/CatalogueCells.h"
#include "core/Cp1250.h"

namespace {

void writeRow(std::ostream& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << csvField(cells[i]);
    out << "\r\n";
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

Outcome exportCsv(std::ostream& out, const CatalogueDocument& doc) {
    TNSloupce preset;
    if (!buildCataloguePreset(preset, static_cast<int32_t>(CataloguePreset::ZakladniSNahledy)))
        return Outcome::failure(ExitCode::WriteFailed, "out of memory");
    std::vector<const TNSloupec*> columns;
    std::vector<std::string> header;
    for (const TNSloupec& column : preset.columns()) {
        if (!column.visible || !showsText(column)) continue;
        columns.push_back(&column);
        header.push_back(cp1250::toUtf8(column.caption));
    }
    writeRow(out, header);
    std::vector<std::string> cells(columns.size());
    for (int32_t r = 0; r < doc.list.count(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) cells[c] = cellText(*columns[c], doc.list.record(r), doc.loans);
        writeRow(out, cells);
    }
    out.flush();
    return out ? Outcome::success() : Outcome::failure(ExitCode::WriteFailed, "the CSV could not be written");
}

/*
 * Makes catalogue records from the rows of a CSV file in two stages. guessCsvMapping decides from
 * the header and the first rows which field each column fills; importCsv then reads the source
 * again from its start and takes each row through importRow. A row that cannot be a record is
 * listed in the batch and the import goes on, while a refused file or a stop by the user ends it.
 * Cells are matched to fields by position, so row, header and mapping.columns share one index.
 */
#include "importer/CsvImport.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "importer/CsvCells.h"
#include "importer/ImportedValues.h"

namespace {

using F = ImportField;
using Reason = ImportReason;

// Rows between two progress calls.
constexpr int64_t kProgressStep = 500;

Reason listInto(std::string_view cell, TNIdList& ids, const std::function<int32_t(const TNString&)>& idOf,
                ChangedTexts& changes) {
    return importNames(namesIn(cell), ids, idOf, changes);
}

int32_t rowKind(const std::vector<std::string>& row, const CsvMapping& mapping) {
    // The first filled kind cell decides, even when its text names no kind: kindFromText then
    // gives 0 and the row is refused, without falling back on mapping.kind. That is used only when
    // the row has no such cell or it is blank.
    for (size_t c = 0; c < row.size() && c < mapping.columns.size(); ++c)
        if (mapping.columns[c] == F::Typ && !trimmed(row[c]).empty()) return kindFromText(row[c]);
    return mapping.kind;
}

// The mapped cells of a row of the file in UTF-8; the others are not looked at.
void mappedCellsInUtf8(std::vector<std::string>& row, const CsvMapping& mapping, CsvTable::Encoding encoding) {
    if (encoding != CsvTable::Encoding::Windows1250) return;
    // Cells of unmapped columns stay in the file's encoding, so nothing after this may show or
    // store them.
    for (size_t c = 0; c < row.size() && c < mapping.columns.size(); ++c)
        if (mapping.columns[c] != F::Nic) row[c] = csvCellText(row[c], encoding);
}

// How the row names its record: the first line of its title.
std::string rowTitle(const std::vector<std::string>& row, const CsvMapping& mapping) {
    for (size_t c = 0; c < row.size() && c < mapping.columns.size(); ++c)
        if (mapping.columns[c] == F::Nazev || mapping.columns[c] == F::NazevAPuvodni) {
            const std::string_view cell = row[c];
            return std::string(trimmed(cell.substr(0, cell.find_first_of("\r\n"))));
        }
    return {};
}

// The record of one row, or the reason it cannot be one.
Reason importRow(const std::vector<std::string>& row, const CsvTable& table, const CsvMapping& mapping,
                 ImportBatch& batch, ChangedTexts& changes) {
    // Blank cells past the header, as trailing delimiters leave, are harmless; a filled one means
    // that the row does not line up with the header. With 5 headers and a filled seventh cell the
    // reason names 7 and 5. A row shorter than the header is accepted and its missing fields keep
    // their defaults.
    for (size_t c = table.header.size(); c < row.size(); ++c)
        if (!trimmed(row[c]).empty())
            return "řádek má " + std::to_string(row.size()) + " polí, záhlaví jen " +
                   std::to_string(table.header.size());
    const int32_t kind = rowKind(row, mapping);
    // 0 arrives here when neither the row nor the mapping names a kind.
    if (kind < 1 || kind > 3) return "typ záznamu není AUDIO, VIDEO ani KNIHA";
    auto record = batch.newRecord(kind);
    if (!record) return "nedostatek paměti";
    const size_t columns = std::min(row.size(), mapping.columns.size());
    // Cells are stored from left to right, and the first refusal ends the row; the unfinished
    // record is dropped and never reaches the batch.
    for (size_t c = 0; c < columns; ++c)
        if (Reason bad = storeCell(mapping.columns[c], row[c], mapping.ratingScale, *record, changes))
            return fieldReason(importFieldInfo(mapping.columns[c]).caption, *bad);
    if (!batch.labelIsFree(record->Kod)) {
        constexpr std::string_view kTaken = "označení už má jiný záznam";
        // Where labels identify records, a taken one refuses the row. Otherwise, as with two
        // copies of one Discogs pressing, the later record comes in without its label and the loss
        // is noted among the changes.
        if (mapping.labelsAreIdentifiers) return fieldReason(importFieldInfo(F::Kod).caption, kTaken);
        changes.push_back({cp1250::toUtf8(record->Kod), {}, 0, std::string(kTaken)});
        record->Kod = TNString();
    }
    // Lists last, and every name checked first, so a refused row creates no category or keyword.
    for (size_t c = 0; c < columns; ++c) {
        const F field = mapping.columns[c];
        if (field != F::Kategorie && field != F::KlicovaSlova) continue;
        if (Reason bad = checkNames(namesIn(row[c]))) return fieldReason(importFieldInfo(field).caption, *bad);
    }
    // Only now are names turned into ids through the batch, once all other checks of the row have
    // passed.
    for (size_t c = 0; c < columns; ++c) {
        Reason bad;
        if (mapping.columns[c] == F::Kategorie)
            bad = listInto(
                row[c], record->Kategorie, [&batch](const TNString& n) { return batch.categoryId(n); }, changes);
        if (mapping.columns[c] == F::KlicovaSlova)
            bad = listInto(
                row[c], record->Keywords, [&batch](const TNString& n) { return batch.keywordId(n); }, changes);
        if (bad) return fieldReason(importFieldInfo(mapping.columns[c]).caption, *bad);
    }
    // Adding comes last, so the batch holds only records whose every cell went through.
    batch.add(std::move(record));
    return std::nullopt;
}

bool allNameKinds(const CsvTable& table, size_t column) {
    bool any = false;
    for (const auto& row : table.rows) {
        // Blank and missing cells do not count against the column, but a column with nothing else
        // proves nothing either: any stays false and so does the answer.
        if (column >= row.size() || trimmed(row[column]).empty()) continue;
        if (kindFromText(row[column]) == 0) return false;
        any = true;
    }
    return any;
}

}  // namespace

int32_t ratingScaleOf(const CsvTable& table, const CsvMapping& mapping) {
    const auto column = std::find(mapping.columns.begin(), mapping.columns.end(), F::Hodnoceni);
    // Without a rating column the scale is never used, so the default does.
    if (column == mapping.columns.end()) return 100;
    const auto c = static_cast<size_t>(column - mapping.columns.begin());
    int32_t highest = 0;
    for (const auto& row : table.rows) {
        int32_t percent = 0;
        // Read on the scale of 100, so that the numbers can be compared as they were written;
        // cells that are no rating are skipped. A highest value of 4 gives the scale 5, 8 gives 10
        // and 80 gives 100. When there is no rating above 0, it stays at 100.
        if (c < row.size() && !trimmed(row[c]).empty() && !importRating(row[c], 100, percent))
            highest = std::max(highest, percent);
    }
    return highest == 0 ? 100 : highest <= 5 ? 5 : highest <= 10 ? 10 : 100;
}

bool CsvMapping::mapsKind() const { return std::find(columns.begin(), columns.end(), F::Typ) != columns.end(); }

CsvMapping guessCsvMapping(const CsvTable& table) {
    CsvMapping mapping;
    mapping.preset = recognizePreset(table.header);
    if (mapping.preset) {
        mapping.kind = mapping.preset->kind;
        mapping.labelsAreIdentifiers = mapping.preset->labelsAreIdentifiers;
    }
    // Indexed by the field's enum value, so importFields() must have an entry for every
    // ImportField.
    std::vector<bool> taken(importFields().size());
    mapping.columns.reserve(table.header.size());
    for (size_t c = 0; c < table.header.size(); ++c) {
        ImportField field =
            mapping.preset ? presetField(*mapping.preset, table.header[c]) : guessImportField(table.header[c]);
        // Tried before the check for duplicates, so a second unnamed column of kinds is ignored
        // like any other repeated field.
        if (field == F::Nic && trimmed(table.header[c]).empty() && allNameKinds(table, c)) field = F::Typ;
        // A field comes from one column only.
        const auto index = static_cast<size_t>(field);
        if (taken[index]) field = F::Nic;
        // Nic is never marked as taken, since any number of columns may be ignored.
        if (field != F::Nic) taken[index] = true;
        mapping.columns.push_back(field);
    }
    const int32_t presetScale = mapping.preset ? mapping.preset->ratingScale : 0;
    // Has to follow the loop: ratingScaleOf looks for the rating column in mapping.columns. A
    // preset scale of 0 means that the layout does not settle it.
    mapping.ratingScale = presetScale != 0 ? presetScale : ratingScaleOf(table, mapping);
    return mapping;
}

CsvImportResult importCsv(ByteSource& file, const CsvTable& table, const CsvMapping& mapping, ImportBatch& batch,
                          const ImportProgress& progress) {
    CsvText text(file, table.encoding);
    ByteSource& source = text.source();
    const auto total = static_cast<int64_t>(source.size());
    // The source was already read to make the table, so the second pass must begin at the first
    // byte.
    if (!source.rewind()) return {CsvStatus::Unreadable, "Soubor nelze přečíst."};
    CsvReader reader(source, table.delimiter);
    std::vector<std::string> row;
    bool header = true;
    int64_t rows = 0;
    CsvReader::Next next;
    while ((next = reader.next(row)) == CsvReader::Next::Row) {
        if (header) {
            header = false;
            continue;
        }
        // Asked before data rows 0, 500, 1000 and so on; the header is not counted. The byte count
        // is capped so that done never exceeds total.
        if (progress && rows++ % kProgressStep == 0 &&
            !progress(std::min(static_cast<int64_t>(reader.bytesRead()), total), total))
            return {CsvStatus::Cancelled, {}};
        // Comes before importRow and rowTitle, both of which need UTF-8 text.
        mappedCellsInUtf8(row, mapping, table.encoding);
        // A fresh list for each row, so changes are reported under their own row; those of a
        // refused row are dropped with it.
        ChangedTexts changes;
        if (Reason bad = importRow(row, table, mapping, batch, changes))
            batch.refuse(reader.line(), *bad, rowTitle(row, mapping));
        else if (!changes.empty())
            batch.changed(reader.line(), rowTitle(row, mapping), std::move(changes));
    }
    // The loop ends both at the end of the file and at a refusal, and only the reader can tell
    // which. Records added before a refusal are still in the batch.
    if (next == CsvReader::Next::Refused) return {reader.status(), reader.problem()};
    // Tells that the work is complete; a stop answered even here counts as cancelled.
    if (progress && !progress(total, total)) return {CsvStatus::Cancelled, {}};
    return {};
}

#include "importer/CsvImport.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "editor/NumericFields.h"
#include "importer/ImportedValues.h"

namespace {

using F = ImportField;
using Reason = ImportReason;

constexpr int64_t kProgressStep = 500;

Reason textInto(std::string_view cell, ImportedTextKind kind, TNString& field) { return importText(cell, kind, field); }

// The names of a list cell, separated by semicolons.
std::vector<std::string_view> namesIn(std::string_view cell) {
    std::vector<std::string_view> names;
    while (!cell.empty()) {
        const auto end = cell.find(';');
        const std::string_view name = trimmed(cell.substr(0, end));
        if (!name.empty()) names.push_back(name);
        if (end == std::string_view::npos) break;
        cell.remove_prefix(end + 1);
    }
    return names;
}

Reason listInto(std::string_view cell, TNIdList& ids, const std::function<int32_t(const TNString&)>& idOf) {
    return importNames(namesIn(cell), ids, idOf);
}

Reason storeCell(F field, std::string_view cell, TNMediaItem& r) {
    using K = ImportedTextKind;
    switch (field) {
        case F::Nazev:
            return textInto(cell, K::Line, r.Nazev);
        case F::NazevAPuvodni: {
            const auto lineEnd = cell.find('\n');
            if (Reason bad = textInto(cell.substr(0, lineEnd), K::Line, r.Nazev)) return bad;
            return lineEnd == std::string_view::npos ? std::nullopt
                                                     : textInto(cell.substr(lineEnd + 1), K::Line, r.PuvodniNazev);
        }
        case F::PuvodniNazev:
            return textInto(cell, K::Line, r.PuvodniNazev);
        case F::Interpret:
            return textInto(cell, K::Line, r.Interpret);
        case F::Rok:
            return trimmed(cell).empty() ? std::nullopt : importYear(cell, r.DatumVydani);
        case F::Jazyk:
            return textInto(cell, K::Line, r.Jazyk);
        case F::Zeme:
            return textInto(cell, K::Line, r.ZemePuvodu);
        case F::Poznamka:
            return textInto(cell, K::Memo, r.Poznamka);
        case F::Popis:
            return textInto(cell, K::Memo, r.Popis);
        case F::Kod:
            return textInto(cell, K::Line, r.Kod);
        case F::EAN:
            return textInto(cell, K::Line, r.EAN);
        case F::Hodnoceni:
            return trimmed(cell).empty()
                       ? std::nullopt
                       : importNumber(cell, "%", numericRule(NumericField::Hodnoceni).max, r.Hodnoceni);
        case F::Cena:
            return trimmed(cell).empty() ? std::nullopt : importPrice(cell, r.PorizovaciCena);
        case F::Nic:
        case F::Typ:
        case F::Kategorie:
        case F::KlicovaSlova:
            break;
    }
    return std::nullopt;
}

int32_t rowKind(const std::vector<std::string>& row, const CsvMapping& mapping) {
    for (size_t c = 0; c < row.size() && c < mapping.columns.size(); ++c)
        if (mapping.columns[c] == F::Typ && !trimmed(row[c]).empty()) return kindFromText(row[c]);
    return mapping.kind;
}

// The mapped cells of a row of the file in UTF-8; the others are not looked at.
void mappedCellsInUtf8(std::vector<std::string>& row, const CsvMapping& mapping, CsvTable::Encoding encoding) {
    if (encoding == CsvTable::Encoding::Utf8) return;
    for (size_t c = 0; c < row.size() && c < mapping.columns.size(); ++c)
        if (mapping.columns[c] != F::Nic) row[c] = csvCellText(row[c], encoding);
}

// The record of one row, or the reason it cannot be one.
Reason importRow(const std::vector<std::string>& row, const CsvTable& table, const CsvMapping& mapping,
                 ImportBatch& batch) {
    for (size_t c = table.header.size(); c < row.size(); ++c)
        if (!trimmed(row[c]).empty())
            return "řádek má " + std::to_string(row.size()) + " polí, záhlaví jen " +
                   std::to_string(table.header.size());
    const int32_t kind = rowKind(row, mapping);
    if (kind < 1 || kind > 3) return "typ záznamu není AUDIO, VIDEO ani KNIHA";
    auto record = batch.newRecord(kind);
    if (!record) return "nedostatek paměti";
    const size_t columns = std::min(row.size(), mapping.columns.size());
    for (size_t c = 0; c < columns; ++c)
        if (Reason bad = storeCell(mapping.columns[c], row[c], *record))
            return fieldReason(importFieldInfo(mapping.columns[c]).caption, *bad);
    if (!batch.labelIsFree(record->Kod))
        return fieldReason(importFieldInfo(F::Kod).caption, "označení už má jiný záznam");
    // Lists last, and every name checked first, so a refused row creates no category or keyword.
    for (size_t c = 0; c < columns; ++c) {
        const F field = mapping.columns[c];
        if (field != F::Kategorie && field != F::KlicovaSlova) continue;
        if (Reason bad = checkNames(namesIn(row[c]))) return fieldReason(importFieldInfo(field).caption, *bad);
    }
    for (size_t c = 0; c < columns; ++c) {
        Reason bad;
        if (mapping.columns[c] == F::Kategorie)
            bad = listInto(row[c], record->Kategorie, [&batch](const TNString& n) { return batch.categoryId(n); });
        if (mapping.columns[c] == F::KlicovaSlova)
            bad = listInto(row[c], record->Keywords, [&batch](const TNString& n) { return batch.keywordId(n); });
        if (bad) return fieldReason(importFieldInfo(mapping.columns[c]).caption, *bad);
    }
    batch.add(std::move(record));
    return std::nullopt;
}

bool allNameKinds(const CsvTable& table, size_t column) {
    bool any = false;
    for (const auto& row : table.rows) {
        if (column >= row.size() || trimmed(row[column]).empty()) continue;
        if (kindFromText(row[column]) == 0) return false;
        any = true;
    }
    return any;
}

}  // namespace

bool CsvMapping::mapsKind() const { return std::find(columns.begin(), columns.end(), F::Typ) != columns.end(); }

CsvMapping guessCsvMapping(const CsvTable& table) {
    CsvMapping mapping;
    std::vector<bool> taken(importFields().size());
    mapping.columns.reserve(table.header.size());
    for (size_t c = 0; c < table.header.size(); ++c) {
        ImportField field = guessImportField(table.header[c]);
        if (field == F::Nic && trimmed(table.header[c]).empty() && allNameKinds(table, c)) field = F::Typ;
        // A field comes from one column only.
        const auto index = static_cast<size_t>(field);
        if (taken[index]) field = F::Nic;
        if (field != F::Nic) taken[index] = true;
        mapping.columns.push_back(field);
    }
    return mapping;
}

CsvImportResult importCsv(ByteSource& source, const CsvTable& table, const CsvMapping& mapping, ImportBatch& batch,
                          const ImportProgress& progress) {
    const auto total = static_cast<int64_t>(source.size());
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
        if (progress && rows++ % kProgressStep == 0 && !progress(static_cast<int64_t>(reader.bytesRead()), total))
            return {CsvStatus::Cancelled, {}};
        mappedCellsInUtf8(row, mapping, table.encoding);
        if (Reason bad = importRow(row, table, mapping, batch)) batch.refuse(reader.line(), *bad);
    }
    if (next == CsvReader::Next::Refused) return {reader.status(), reader.problem()};
    if (progress && !progress(total, total)) return {CsvStatus::Cancelled, {}};
    return {};
}

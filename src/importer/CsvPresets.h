#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "importer/ImportFields.h"

// A column of a known layout and the field it fills.
struct PresetColumn {
    std::string_view header;
    ImportField field;
};

// The layout of a file another service or program exports, known by its header row.
struct CsvPreset {
    std::string_view name;                       // as the import page shows it
    std::span<const std::string_view> required;  // headers every such file has
    int32_t kind;                                // the records' kind; 0 when a column gives it
    int32_t ratingScale;                         // 5 or 10; 0: told by the values
    bool labelsAreIdentifiers;                   // whether a label used twice refuses the row
    std::span<const PresetColumn> columns;
};

std::span<const CsvPreset> csvPresets();

// The layout the header row belongs to; null when it is none of the known ones. Headers are
// compared apart from case and surrounding spaces.
const CsvPreset* recognizePreset(const std::vector<std::string>& header);

// The field the layout fills from the column of that header; Nic for a column it leaves out.
ImportField presetField(const CsvPreset& preset, std::string_view header);

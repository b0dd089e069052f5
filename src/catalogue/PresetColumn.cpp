/*
 * Rebuilds a column set from a constant table, converting captions and hints to the set's encoding
 * on the way.
 */
#include "catalogue/PresetColumn.h"

#include "core/Cp1250.h"

bool rebuildColumns(TNSloupce& set, std::span<const PresetColumn> table, ColumnKind sortedBy) {
    set.clear();
    for (const PresetColumn& row : table) {
        TNSloupec column;
        column.name = TNString(columnKindName(row.kind));
        column.caption = cz(row.caption);
        column.hint = cz(row.hint);
        column.width = row.width;
        column.visible = row.visible;
        column.resizable = row.resizable;
        column.alignLeft = row.alignLeft;
        column.minRowHeight = row.minRowHeight;
        column.lines = row.lines;
        column.sortable = row.sortable;
        const int32_t index = set.add(column);
        // Rows added so far stay in the set, so after false it is partly filled.
        if (index < 0) return false;
        // The mark goes on the stored column, reached by its new index.
        if (row.kind == sortedBy) set[index].sortedBy = true;
    }
    return true;
}

/*
 * Tells which catalogue columns have a text form and makes that text from the column's cell
 * content.
 */
#include "listexport/CatalogueCells.h"

#include "mainwindow/CellContent.h"

bool showsText(const TNSloupec& column) {
    const auto kind = column.kind();
    // The comparison relies on the enum's order: kinds declared after Zmeneno count as having no
    // text.
    return kind && *kind != ColumnKind::Nahled && *kind <= ColumnKind::Zmeneno;
}

std::string cellText(const TNSloupec& column, const RecordView& m, const TNMediaPujcky& loans) {
    return cellWords(cellContent(column, m, loans));
}

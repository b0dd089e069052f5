#include "listexport/CatalogueCells.h"

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "mainwindow/CellContent.h"

bool showsText(const TNSloupec& column) {
    const auto kind = column.kind();
    return kind && *kind != ColumnKind::Nahled && *kind <= ColumnKind::Zmeneno;
}

std::string cellText(const TNSloupec& column, const TNMediaItem& m, const TNMediaPujcky& loans) {
    const CellContent cell = cellContent(column, m, loans);
    // The kind has an icon in the list; text tells it here. Nothing chosen shows nothing.
    if (cell.picture == CellContent::Picture::KindIcon)
        return cell.kind > 0 ? cp1250::toUtf8(media_enums::enumText(media_enums::kRecordType, cell.kind))
                             : std::string();
    std::string text = cp1250::toUtf8(cell.line1);
    if (!cell.line2.empty()) text += "\n" + cp1250::toUtf8(cell.line2);
    return text;
}

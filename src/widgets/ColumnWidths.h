#pragma once

#include <QFont>

#include "catalogue/TNSloupce.h"

class QHeaderView;

// Widens the visible resizable columns of a list to their content at the fonts in use: the
// caption (with room for the sort mark) in the header's font, and the widest date, amount or
// loan state in the cells' font. Widths the user chose wider stay. True when a column changed.
bool widenColumnsToContent(TNSloupce& set, const QHeaderView& header, const QFont& cellFont);

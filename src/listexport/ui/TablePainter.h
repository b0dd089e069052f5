#pragma once

#include <QPagedPaintDevice>

#include "importer/CsvImport.h"
#include "listexport/ListTable.h"

// Paints a list page by page on a printer or a PDF: the title and page number on top, the
// column captions on every page, cells cut to their column with an ellipsis. Columns share
// the width by what they hold. Progress is told every few hundred rows; false when stopped.
bool paintTable(QPagedPaintDevice& device, const ListTable& table, const ImportProgress& progress = {});

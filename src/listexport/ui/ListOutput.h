#pragma once

#include <QWidget>

#include "core/platform/Platform.h"
#include "listexport/ListTable.h"

// "Tisk…": the list in the print preview, printed from there.
void printList(QWidget* parent, const ListTable& table);

// "Exportovat seznam…": the list as a PDF, a standalone HTML page or CSV, as the user picks
// in the file picker; the file is replaced only once it has been written whole. False when
// the user cancelled or writing failed (the user has been told).
bool exportList(QWidget* parent, Platform& platform, const ListTable& table, const TNString& proposedName);

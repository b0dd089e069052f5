#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/platform/Platform.h"

// What the editor's sub-list tabs (media, tracks, characters, chapters, covers) share.

// The row to select after the list changed: the same one, the first when there was none, the
// last when it lies beyond the end; -1 for an empty list.
int keptRow(int row, int count);

// Adding to a full list is refused with an information box titled "Nelze přidat " + `entry`;
// `counted` names what the limit counts ("médií v jednom záznamu"). UTF-8 texts. True when
// the list is full.
bool refuseWhenFull(Platform& platform, int count, int limit, const char* entry, const char* counted);

// A list of the editor's entries, the selected row kept visible.
QListWidget* makeEntryList(QWidget* parent, const char* name);

// Replaces the rows' texts, repainting once; the selection is left to the caller.
void setRowTexts(QListWidget* list, const QStringList& texts);

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, const char* hint = nullptr);

// A bold heading over a group of controls.
QLabel* makeHeading(QWidget* parent, const char* text);

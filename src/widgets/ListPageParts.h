#pragma once

#include <QAbstractItemView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <optional>
#include <string_view>

#include "core/TNString.h"
#include "core/platform/Platform.h"

// What the pages that edit a list of named entries share (value lists, column sets, contact
// groups): a list under its header on the left, the controls on the right, the move buttons
// that follow the selected row, and the checks of a typed name.
namespace list_parts {

inline constexpr const char* kMemoryAdvice =
    "Pravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

QPushButton* button(const char* caption, const char* name, QWidget* parent);
// Lays the page out and fixes its size.
void layOut(QWidget* page, const QString& header, QAbstractItemView* list, QLayout* controls);
// Up is off on the first row, down on the last, both with fewer than two rows.
void enableMoves(QPushButton& up, QPushButton& down, int row, int count);

// Rebuilds the rows without signals and selects `row`, or the nearest row there is.
void fillNames(QListWidget& list, const QStringList& names, int row);

// The name typed into the box for a new entry; an empty one or one with a character the file
// cannot keep is refused with a message (`emptyText`, or the unstorable text naming
// `fieldName`), the focus back in the box.
std::optional<TNString> newName(QLineEdit& box, Platform& platform, const TNString& emptyText,
                                std::string_view fieldName);

// The text typed into a name box, as the file keeps it; with a character the file cannot keep,
// the message names `fieldName` and the box goes back to the `stored` name.
std::optional<TNString> typedName(QLineEdit& box, const QString& text, Platform& platform, std::string_view fieldName,
                                  const TNString& stored);

}  // namespace list_parts

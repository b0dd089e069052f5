#pragma once

#include <QAbstractItemView>
#include <QLayout>
#include <QPushButton>

// What the list pages share: a list under its header on the left, the controls on the right,
// and the move buttons that follow the selected row.
namespace list_parts {

inline constexpr const char* kMemoryAdvice =
    "Pravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

QPushButton* button(const char* caption, const char* name, QWidget* parent);
// Lays the page out and fixes its size.
void layOut(QWidget* page, const QString& header, QAbstractItemView* list, QLayout* controls);
// Up is off on the first row, down on the last, both with fewer than two rows.
void enableMoves(QPushButton& up, QPushButton& down, int row, int count);

}  // namespace list_parts

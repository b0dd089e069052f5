/*
 * Stateless helpers for pages that edit a list of names: they build the page, keep the move
 * buttons in step with the selection, refill the list and check typed names. The name checks show
 * their own message and return an empty optional, so the caller only has to stop.
 */
#include "widgets/ListPageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/platform/qt/QtText.h"
#include "editor/NumericFields.h"

namespace list_parts {

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* result = new QPushButton(QString::fromUtf8(caption), parent);
    result->setObjectName(name);
    // In a dialog an auto-default button can be pressed by Enter, which would set it off while a
    // name is being typed.
    result->setAutoDefault(false);
    return result;
}

void layOut(QWidget* page, const QString& header, QAbstractItemView* list, QLayout* controls) {
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* caption = new QLabel(header, page);
    caption->setBuddy(list);
    left->addWidget(caption);
    left->addWidget(list);
    list->setMinimumSize(230, 300);

    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    row->addLayout(left, 1);
    row->addLayout(controls);
    // The size hint covers only what is laid out by now, so this stays last.
    page->setFixedSize(page->sizeHint().expandedTo({520, 0}));
}

void enableMoves(QPushButton& up, QPushButton& down, int row, int count) {
    // A row of -1, no selection, turns both buttons off. Of three rows, row 0 allows only down,
    // row 1 both and row 2 only up.
    const bool movable = count >= 2 && row >= 0 && row < count;
    up.setEnabled(movable && row > 0);
    down.setEnabled(movable && row < count - 1);
}

void fillNames(QListWidget& list, const QStringList& names, int row) {
    // Clearing and selecting would otherwise report row changes to the page in the middle of the
    // refill.
    const QSignalBlocker quiet(&list);
    list.setUpdatesEnabled(false);
    list.clear();
    list.addItems(names);
    // With three names, row 5 selects row 2 and row -1 selects row 0. An empty list is left out,
    // as clamp needs an upper bound not below the lower.
    if (list.count() > 0) list.setCurrentRow(std::clamp(row, 0, list.count() - 1));
    list.setUpdatesEnabled(true);
}

std::optional<TNString> newName(QLineEdit& box, Platform& platform, const TNString& emptyText,
                                std::string_view fieldName) {
    std::optional<TNString> name;
    if (box.text().isEmpty())
        platform.showError(emptyText);
    else if (!(name = fromQString(box.text())))
        platform.showError(unstorableTextText(fieldName));
    if (!name) box.setFocus();
    return name;
}

std::optional<TNString> typedName(QLineEdit& box, const QString& text, Platform& platform, std::string_view fieldName,
                                  const TNString& stored) {
    std::optional<TNString> name = fromQString(text);
    if (!name) {
        platform.showError(unstorableTextText(fieldName));
        box.setText(toQString(stored));
    }
    return name;
}

}  // namespace list_parts

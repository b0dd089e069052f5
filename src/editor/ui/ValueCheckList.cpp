/*
 * Shows a value list as check boxes and keeps a record's identifiers in step with them. After
 * bind() has set the record and its field, fill() rebuilds the items from the value list and the
 * identifiers, while a toggle by the user goes through itemToggled(), which stores the marks of
 * the whole list again.
 */
#include "editor/ui/ValueCheckList.h"

#include "core/platform/qt/QtText.h"
#include "editor/CheckListIds.h"

ValueCheckList::ValueCheckList(ListOf list, QWidget* parent) : QListWidget(parent), list_(std::move(list)) {
    connect(this, &QListWidget::itemChanged, this, &ValueCheckList::itemToggled);
}

// Only the record's address is kept, so the record must outlive every later fill or toggle.
void ValueCheckList::bind(RecordBindings& bindings, TNMediaItem& record, RecordField<TNIdList> ids) {
    record_ = &record;
    ids_ = std::move(ids);
    // The marks are written as they change; saving has nothing left to take.
    bindings.custom([this](TNMediaItem&) { fill(); }, [](TNMediaItem&) { return true; });
}

QPushButton* ValueCheckList::makeEditButton(const QString& caption, OpenPage open, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    connect(button, &QPushButton::clicked, this, [this, open = std::move(open)] {
        open();
        // The refill shows changed entries only if open() returns after the page has closed.
        fill();
    });
    return button;
}

void ValueCheckList::fill() {
    const TNIdList* ids = record_ ? ids_(*record_) : nullptr;
    if (!ids) return;
    const ValueList& list = list_();
    const std::vector<bool> checked = check_list_ids::checkedEntries(list, *ids);
    // Building items emits itemChanged; without the flag, itemToggled() would store the marks of a
    // half-built list over the record's identifiers.
    filling_ = true;
    clear();
    for (int32_t i = 0; i < list.count(); ++i) {
        auto* item = new QListWidgetItem(toQString(list.at(i).name), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(checked[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    if (count() > 0) setCurrentRow(0);
    filling_ = false;
}

void ValueCheckList::itemToggled() {
    TNIdList* ids = record_ ? ids_(*record_) : nullptr;
    if (filling_ || !ids) return;
    std::vector<bool> checked(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) checked[static_cast<size_t>(i)] = item(i)->checkState() == Qt::Checked;
    check_list_ids::storeChecked(list_(), checked, *ids);
}

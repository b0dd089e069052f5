#pragma once

#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/Cp1250.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryFields.h"
#include "editor/ui/SubListParts.h"

// A sub-list of the working record (the characters, the chapters, the tracks of a medium) with
// the fields of its selected entry: rows, adding up to the list's capacity, deleting and moving.
// The rows' items are filled by `describe`; the list lives in the record.
template <class List>
class EntryListEditor : public QObject {
public:
    using Entry = std::remove_reference_t<decltype(std::declval<List&>()[0])>;

    struct Setup {
        std::function<List*(TNMediaItem&)> listOf;  // null for a record of another kind
        std::function<void(QListWidgetItem&, const Entry&)> describe;
        const char* fullEntry;    // "další postavu"
        const char* fullCounted;  // "postav v jednom záznamu"
        TNString Entry::*placeholderField;
        const char* placeholder;
        std::function<void()> noList = {};  // adding while there is no list to add to
    };

    struct Buttons {
        QPushButton* add;
        QPushButton* remove;
        QPushButton* up;
        QPushButton* down;
    };

    // Without a parent the owner deletes it; its connections end with it.
    EntryListEditor(EditorParts& parts, Setup setup, QListWidget* rows, QWidget* fieldsBox, Buttons buttons,
                    QObject* parent = nullptr)
        : QObject(parent),
          parts_(parts),
          setup_(std::move(setup)),
          rows_(rows),
          buttons_(buttons),
          fields_(
              fieldsBox, parts.platform, [this] { return entry(); }, [this] { describeSelected(); }) {
        connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) { select(row); });
        connect(buttons_.add, &QPushButton::clicked, this, [this] { add(); });
        connect(buttons_.remove, &QPushButton::clicked, this, [this] { remove(); });
        connect(buttons_.up, &QPushButton::clicked, this, [this] { move(-1); });
        connect(buttons_.down, &QPushButton::clicked, this, [this] { move(1); });
        // Each opening starts at the first entry.
        parts.bindings.custom(
            [this](TNMediaItem&) {
                row_ = -1;
                refill();
            },
            [](TNMediaItem&) { return true; });
    }

    EntryFields<Entry>& fields() { return fields_; }
    List* list() { return setup_.listOf(parts_.record()); }
    int count() {
        List* l = list();
        return l ? l->count() : 0;
    }
    Entry* entry() { return row_ >= 0 && row_ < count() ? &(*list())[row_] : nullptr; }
    int row() const { return row_; }

    // Runs after every selection, for controls of the tab's own.
    std::function<void()> selected;

    // Rebuilds the rows with the row selected (kept within the list), then shows it.
    void refillAt(int row) {
        row_ = row;
        refill();
    }

    // Rebuilds the rows keeping the selected one, then shows it.
    void refill() {
        const int n = count();
        rows_->setUpdatesEnabled(false);
        {
            const QSignalBlocker quiet(rows_);
            while (rows_->count() > n) delete rows_->takeItem(rows_->count() - 1);
            while (rows_->count() < n) rows_->addItem(QString());
            for (int i = 0; i < n; ++i) setup_.describe(*rows_->item(i), (*list())[i]);
            row_ = keptRow(row_, n);
            rows_->setCurrentRow(row_);
        }
        rows_->setUpdatesEnabled(true);
        select(row_);
    }

private:
    void select(int row) {
        row_ = row;
        const Entry* e = entry();
        fields_.show(e);
        buttons_.remove->setEnabled(e != nullptr);
        buttons_.up->setEnabled(e && row_ > 0);
        buttons_.down->setEnabled(e && row_ < count() - 1);
        if (selected) selected();
    }

    void describeSelected() {
        if (const Entry* e = entry(); e && row_ < rows_->count()) setup_.describe(*rows_->item(row_), *e);
    }

    void add() {
        List* l = list();
        if (!l) {
            if (setup_.noList) setup_.noList();
            return;
        }
        if (refuseWhenFull(parts_.platform, l->count(), static_cast<int>(l->kCapacity), setup_.fullEntry,
                           setup_.fullCounted))
            return;
        const int32_t added = l->add();
        if (added < 0) return;
        (*l)[added].*setup_.placeholderField = cz(setup_.placeholder);
        row_ = added;
        refill();
    }

    void remove() {
        if (!entry()) return;
        list()->remove(row_);
        refill();
    }

    void move(int by) {
        const int to = row_ + by;
        if (!entry() || to < 0 || to >= count()) return;
        list()->swap(row_, to);
        row_ = to;
        refill();
    }

    EditorParts& parts_;
    Setup setup_;
    QListWidget* rows_;
    Buttons buttons_;
    EntryFields<Entry> fields_;
    int row_ = -1;
};

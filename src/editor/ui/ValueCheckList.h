#pragma once

#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "catalogue/ValueList.h"
#include "widgets/RecordBindings.h"

// A check list of one value list's entries, checked where the record names them; checking
// or unchecking writes the record's identifiers at once. Its button opens the value list's
// own page and fills the list again afterwards.
class ValueCheckList : public QListWidget {
public:
    using ListOf = std::function<const ValueList&()>;
    using OpenPage = std::function<void()>;

    ValueCheckList(ListOf list, QWidget* parent = nullptr);

    // `record` is the working record the check marks belong to.
    void bind(RecordBindings& bindings, TNMediaItem& record, RecordField<TNIdList> ids);
    // A button that opens the list's page through `open`, then fills the list again.
    QPushButton* makeEditButton(const QString& caption, OpenPage open, QWidget* parent);

    void fill();

private:
    void itemToggled();

    ListOf list_;
    TNMediaItem* record_ = nullptr;
    RecordField<TNIdList> ids_;
    bool filling_ = false;
};

#pragma once

#include <QString>
#include <QWidget>

#include "widgets/NumericEdit.h"
#include "widgets/RecordBindings.h"

// An amount as crowns "," hellers "Kč", bound to a field in hellers.
class MoneyEdit : public QWidget {
public:
    MoneyEdit(NumericField crowns, NumericField hellers, Platform& platform, QWidget* parent = nullptr);

    // Shows the field and refuses, on saving, an amount the file cannot keep.
    void bind(RecordBindings& bindings, RecordField<int32_t> field);

    // Screen readers hear the two boxes as the amount's crowns and hellers.
    void nameParts(const QString& amount);

    NumericEdit* crowns() const { return crowns_; }
    NumericEdit* hellers() const { return hellers_; }

private:
    NumericEdit* crowns_;
    NumericEdit* hellers_;
};

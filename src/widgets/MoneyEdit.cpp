/*
 * Edits one amount in two number boxes, crowns and hellers. bind ties both to a single field of
 * the record: loading splits the stored amount, and saving joins the parts and checks the sum
 * before the field changes.
 */
#include "widgets/MoneyEdit.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/TextHelpers.h"

MoneyEdit::MoneyEdit(NumericField crowns, NumericField hellers, Platform& platform, QWidget* parent)
    : QWidget(parent),
      crowns_(new NumericEdit(crowns, platform, this)),
      hellers_(new NumericEdit(hellers, platform, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    crowns_->setAlignment(Qt::AlignRight);
    const int digit = crowns_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The widths are counted in digits of the current font, six for crowns and two for hellers,
    // plus 14 pixels.
    crowns_->setFixedWidth(digit * 6 + 14);
    hellers_->setFixedWidth(digit * 2 + 14);
    row->addWidget(crowns_);
    row->addWidget(new QLabel(QStringLiteral(","), this));
    row->addWidget(hellers_);
    row->addWidget(new QLabel(QString::fromUtf8("Kč"), this));
    row->addStretch(1);
}

// Tells the two boxes apart for a screen reader: "Cena" gives "Cena – koruny" and "Cena – haléře".
void MoneyEdit::nameParts(const QString& amount) {
    crowns_->setAccessibleName(amount + QString::fromUtf8(" – koruny"));
    hellers_->setAccessibleName(amount + QString::fromUtf8(" – haléře"));
}

// The callbacks keep `this` and a reference to the bindings, so neither may be gone when they run.
void MoneyEdit::bind(RecordBindings& bindings, RecordField<int32_t> field) {
    bindings.custom(
        [this, field](TNMediaItem& r) {
            const Money money = splitMoney(*field(r));
            crowns_->setValue(money.crowns);
            hellers_->setValue(money.hellers);
        },
        [this, field, &bindings](TNMediaItem& r) {
            const int32_t amount = joinMoney(crowns_->value(), hellers_->value());
            if (!moneyFits(amount))
                return bindings.refuse(crowns_, amountTooLargeText(numericRule(crowns_->field()).name));
            *field(r) = amount;
            return true;
        });
}

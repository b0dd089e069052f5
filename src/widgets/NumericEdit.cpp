/*
 * Filters typing after the fact: each text change the user makes is parsed, and one that does not
 * parse is replaced with lastValid_. The caret noted before the key took effect is then put back.
 * Leaving the field runs correctRange, whose message waits in pending_ until the queued timer or
 * an earlier call of showPendingRefusal shows it.
 */
#include "widgets/NumericEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "core/TextHelpers.h"
#include "core/platform/qt/QtText.h"

NumericEdit::NumericEdit(NumericField field, Platform& platform, QWidget* parent)
    : QLineEdit(parent), field_(field), platform_(platform) {
    setMaxLength(numericRule(field).digits);
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::textChangedByUser);
}

void NumericEdit::setValue(int32_t value) {
    lastValid_ = value;
    restoring_ = true;
    const QString text = toQString(numberText(field_, value));
    // Must come before setText, which cuts at the maximum length. With a limit of 4 digits, a
    // stored 12345 raises it to 5, and the next short value brings it back to 4.
    setMaxLength(std::max(numericRule(field_).digits, static_cast<int32_t>(text.size())));
    setText(text);
    restoring_ = false;
}

int32_t NumericEdit::value() const { return digitsValue(text().toStdString()); }

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    caret_ = cursorPosition();
    QLineEdit::keyPressEvent(event);
}

void NumericEdit::textChangedByUser(const QString& text) {
    if (restoring_) return;
    const std::optional<int32_t> typed = typedNumber(text.toStdString());
    if (!typed) {
        const int caret = caret_;
        restoring_ = true;
        // The last valid value in decimal; a year of 0 stays empty.
        setText(field_ == NumericField::RokVydani && lastValid_ == 0 ? QString() : QString::number(lastValid_));
        restoring_ = false;
        // Needed after setText, which leaves the caret at the end.
        setCursorPosition(caret);
        return;
    }
    lastValid_ = *typed;
    emit valueTyped(*typed);
}

std::optional<TNString> NumericEdit::correctRange() {
    const int32_t typed = value();
    const LeftValue left = checkOnLeaving(field_, typed);
    // setValue runs with restoring_ set and so emits no valueTyped; valueCorrected is the only
    // notice listeners get.
    setValue(left.value);
    if (left.value != typed) emit valueCorrected(left.value);
    return left.message;
}

bool NumericEdit::checkRange() {
    pending_ = correctRange();
    return !showPendingRefusal();
}

bool NumericEdit::showPendingRefusal() {
    if (!pending_) return false;
    const TNString message = *pending_;
    // Cleared before the box opens, so a call arriving while it is up finds nothing to show again.
    pending_.reset();
    platform_.showError(message);
    return true;
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window coming up (a message, a menu) is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    std::optional<TNString> message = correctRange();
    if (!message) return;
    pending_ = std::move(message);
    // With `this` as context the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (showPendingRefusal()) emit refusedOnLeaving();
    });
}

#pragma once

#include <QLineEdit>
#include <cstdint>
#include <optional>

#include "core/platform/Platform.h"
#include "editor/NumericFields.h"

// A checked number field of the record editor. A character other than a digit is undone at
// once (the last valid value comes back, the caret where it was); leaving the field with a
// value outside its range sets 0 and then tells the user, once the click or key that moved
// the focus has been handled (a message box inside a focus change loses the click).
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    NumericEdit(NumericField field, Platform& platform, QWidget* parent = nullptr);

    // Shows the value, whole even when longer than can be typed; it becomes the last valid one.
    void setValue(int32_t value);
    // The digits of the text.
    int32_t value() const;
    NumericField field() const { return field_; }

    // The leaving check, for a save that comes while the focus is still here. False when the
    // value was out of range (set to 0, the user told).
    bool checkRange();
    // Tells the user of a value that was out of range when the field was left, if not done
    // yet; true when there was one.
    bool showPendingRefusal();

signals:
    // A value out of range was reported after leaving: the field wants the focus back.
    void refusedOnLeaving();
    // A typed change that was kept.
    void valueTyped(int32_t value);
    // Leaving (or saving) replaced a value out of range.
    void valueCorrected(int32_t value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void textChangedByUser(const QString& text);
    // Sets a value out of range to 0; the message owed for it.
    std::optional<TNString> correctRange();

    NumericField field_;
    Platform& platform_;
    int32_t lastValid_ = 0;
    int caret_ = 0;
    bool restoring_ = false;
    std::optional<TNString> pending_;
};

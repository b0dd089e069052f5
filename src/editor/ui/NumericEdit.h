#pragma once

#include <QLineEdit>
#include <cstdint>

#include "core/platform/Platform.h"
#include "editor/NumericFields.h"

// A checked number field of the record editor. A character other than a digit is undone at
// once (the last valid value comes back, the caret where it was); leaving the field with a
// value outside its range tells the user, sets 0 and keeps the focus.
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    NumericEdit(NumericField field, Platform& platform, QWidget* parent = nullptr);

    // Shows the value; it becomes the last valid one.
    void setValue(int32_t value);
    // The digits of the text.
    int32_t value() const;
    NumericField field() const { return field_; }

    // The leaving check, also for a save that comes while the focus is still here.
    // False when the value was out of range (the user has been told).
    bool checkRange();

signals:
    // A typed change that was kept.
    void valueTyped(int32_t value);
    // The value after leaving the field (0 when it was out of range).
    void valueLeft(int32_t value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void textChangedByUser(const QString& text);

    NumericField field_;
    Platform& platform_;
    int32_t lastValid_ = 0;
    int caret_ = 0;
    bool restoring_ = false;
};

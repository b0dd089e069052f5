#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "widgets/LimitedMemo.h"
#include "widgets/RecordField.h"

// Ties the editor's controls to the fields of the working record: `show` puts the record
// into them, `store` takes them back. A field of another kind's part is left alone.
class RecordBindings {
public:
    // `reveal` brings a control into view (its tab) and focuses it.
    RecordBindings(Platform& platform, std::function<void(QWidget*)> reveal);

    // `name` is how messages call the field (UTF-8).
    void text(QLineEdit* edit, RecordField<TNString> field, std::string name);
    void memo(LimitedMemo* memo, RecordField<TNString> field, std::string name);
    void check(QCheckBox* box, RecordField<bool> field);
    void choice(QComboBox* box, RecordField<int32_t> field);
    void date(QDateEdit* picker, RecordField<TNDatumCas> field);
    // The digits of the text; above `largest` (what the file keeps) is refused.
    void count(QLineEdit* edit, RecordField<int32_t> field, std::string name, int32_t largest);
    // Controls with rules of their own. `store` returns false after `refuse`.
    void custom(std::function<void(TNMediaItem&)> show, std::function<bool(TNMediaItem&)> store);

    void show(TNMediaItem& record) const;
    // Stops at the first control the record cannot take, tells why and focuses it.
    bool store(TNMediaItem& record) const;

    // Tells the user (error box "Chyba") and shows the control; always false.
    bool refuse(QWidget* control, const TNString& message) const;

private:
    // A control of one field: left out for a record without that field.
    template <class T>
    void field(RecordField<T> field, std::function<void(T&)> show, std::function<bool(T&)> store) {
        custom(
            [field, show](TNMediaItem& r) {
                if (T* value = field(r)) show(*value);
            },
            [field, store](TNMediaItem& r) {
                T* value = field(r);
                return !value || store(*value);
            });
    }

    struct Binding {
        std::function<void(TNMediaItem&)> show;
        std::function<bool(TNMediaItem&)> store;
    };
    // The text of a control, or nothing after the user was told it cannot be stored.
    bool storeText(QWidget* control, const QString& text, TNString& into, const std::string& name) const;

    Platform& platform_;
    std::function<void(QWidget*)> reveal_;
    std::vector<Binding> bindings_;
};

// Shows a stored text whole even when it is longer than the edit lets the user type.
void showWhole(QLineEdit* edit, const QString& text);

// The date part as a picker shows it, and back with the time part kept.
QDate toQDate(TNDatumCas date);
void setDatePart(TNDatumCas& date, QDate value);

/*
 * Turns each control and its record field into a pair of closures, one to show and one to store,
 * which pass through field() and custom() into bindings_. show and store walk that list in the
 * order the bindings were made. Except for check, the methods built on field() remember what the
 * control held after showing and store only if that has changed, so a display that loses detail
 * does not rewrite the record. A record therefore has to be shown before it is stored.
 */
#include "widgets/RecordBindings.h"

#include <algorithm>
#include <memory>

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/TextHelpers.h"
#include "core/platform/qt/QtText.h"
#include "editor/NumericFields.h"

RecordBindings::RecordBindings(Platform& platform, std::function<void(QWidget*)> reveal)
    : platform_(platform), reveal_(std::move(reveal)) {}

bool RecordBindings::refuse(QWidget* control, const TNString& message) const {
    platform_.showError(message);
    reveal_(control);
    return false;
}

// `into` is assigned only once the whole text has converted, so a refusal leaves the field as it
// was.
bool RecordBindings::storeText(QWidget* control, const QString& text, TNString& into, const std::string& name) const {
    const std::optional<TNString> converted = fromQString(text);
    if (!converted) return refuse(control, unstorableTextText(name));
    into = *converted;
    return true;
}

void showWhole(QLineEdit* edit, const QString& text) {
    // Raised first, because setText cuts at the maximum length. The limit only grows here: an edit
    // limited to 30 that shows 42 characters keeps 42 for the next record.
    edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(text.size())));
    edit->setText(text);
}

// Like every binding below, an untouched control leaves its field exactly as stored.
void RecordBindings::text(QLineEdit* edit, RecordField<TNString> field, std::string name) {
    // Behind a shared pointer because field() copies the closures: what the showing one writes
    // must reach the storing one.
    auto shown = std::make_shared<QString>();
    // `this->` is needed because the parameter `field` hides the method of that name.
    this->field<TNString>(
        std::move(field),
        [edit, shown](TNString& value) {
            // The text to compare with is read back from the control, so a change the control
            // itself makes does not count as the user's.
            showWhole(edit, toQString(value));
            *shown = edit->text();
        },
        [this, edit, shown, name = std::move(name)](TNString& value) {
            return edit->text() == *shown || storeText(edit, edit->text(), value, name);
        });
}

// Multi-line texts keep Windows line breaks in the files. An untouched memo leaves its
// field as stored, whatever line breaks it holds.
void RecordBindings::memo(LimitedMemo* memo, RecordField<TNString> field, std::string name) {
    auto shown = std::make_shared<QString>();
    this->field<TNString>(
        std::move(field),
        [memo, shown](TNString& value) {
            memo->showText(toQString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            *shown = memo->text();
        },
        [this, memo, shown, name = std::move(name)](TNString& value) {
            const QString text = memo->text();
            if (text == *shown) return true;
            // Once edited, the whole text gets CR LF, even where a lone LF was stored: "a\nb" goes
            // back as "a\r\nb".
            return storeText(memo, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), value, name);
        });
}

void RecordBindings::check(QCheckBox* box, RecordField<bool> field) {
    this->field<bool>(
        std::move(field), [box](bool& value) { box->setChecked(value); },
        [box](bool& value) {
            value = box->isChecked();
            return true;
        });
}

// A value the list has no item for shows as "VYBERTE" and stays unless the user chooses.
void RecordBindings::choice(QComboBox* box, RecordField<int32_t> field) {
    auto shown = std::make_shared<int>(0);
    this->field<int32_t>(
        std::move(field),
        [box, shown](int32_t& value) {
            // With 5 items, 4 selects the last one, while 5 or -1 selects item 0. Storing then
            // finds the index still 0 and leaves the 5 or -1 in the record.
            box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
            *shown = box->currentIndex();
        },
        [box, shown](int32_t& value) {
            // currentIndex is -1 when nothing is selected, which is stored as 0.
            if (box->currentIndex() != *shown) value = std::max(0, box->currentIndex());
            return true;
        });
}

// A date the picker cannot show as it is (a year before 100, no date at all) stays as it was
// unless the user picks another.
void RecordBindings::date(QDateEdit* picker, RecordField<TNDatumCas> field) {
    auto shown = std::make_shared<QDate>();
    this->field<TNDatumCas>(
        std::move(field),
        [picker, shown](TNDatumCas& value) {
            picker->setDate(toQDate(value));
            *shown = picker->date();
        },
        [picker, shown](TNDatumCas& value) {
            // Only year, month and day are replaced; the time in the record stays.
            if (picker->date() != *shown) setDatePart(value, picker->date());
            return true;
        });
}

void RecordBindings::count(QLineEdit* edit, RecordField<int32_t> field, std::string name, int32_t largest) {
    // Only digits can be typed; a stored value (even a negative one) stays unless changed.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    auto shown = std::make_shared<QString>();
    this->field<int32_t>(
        std::move(field),
        [edit, shown](int32_t& value) {
            showWhole(edit, QString::number(value));
            *shown = edit->text();
        },
        [this, edit, shown, name = std::move(name), largest](int32_t& value) {
            if (edit->text() == *shown) return true;
            const int32_t typed = digitsValue(edit->text().toStdString());
            // `largest` itself passes: with 1000, a typed 1000 is stored, while 1001 is refused
            // and the field keeps its old value.
            if (typed > largest) return refuse(edit, countTooLargeText(name, largest));
            value = typed;
            return true;
        });
}

void RecordBindings::custom(std::function<void(TNMediaItem&)> show, std::function<bool(TNMediaItem&)> store) {
    bindings_.push_back({std::move(show), std::move(store)});
}

void RecordBindings::show(TNMediaItem& record) const {
    for (const Binding& binding : bindings_) binding.show(record);
}

bool RecordBindings::store(TNMediaItem& record) const {
    // Fields bound before the refusing one have already been written by then; the later ones have
    // not.
    for (const Binding& binding : bindings_)
        if (!binding.store(record)) return false;
    return true;
}

QDate toQDate(TNDatumCas date) {
    // Works on the parameter's own copy, so a correction made for the picker does not reach the
    // record.
    date.validateDate();
    return QDate(date.year, date.month, date.day);
}

void setDatePart(TNDatumCas& date, QDate value) {
    // An invalid QDate gives 0 for year, month and day, which would wipe the stored date.
    if (!value.isValid()) return;
    date.year = static_cast<uint16_t>(value.year());
    date.month = static_cast<uint16_t>(value.month());
    date.day = static_cast<uint16_t>(value.day());
}

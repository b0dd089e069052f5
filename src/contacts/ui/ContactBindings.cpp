/*
 * Connects edit boxes with contact fields through pairs of functions, one that fills the box and
 * one that reads it back. Most pairs share a snapshot of what the box displayed after filling;
 * reading back compares against it and writes the field only when the user changed something. The
 * bindings are stored in the order they were added, which is also the order in which store()
 * checks them. The bound boxes must outlive this object's use, as only their pointers are kept.
 */
#include "contacts/ui/ContactBindings.h"

#include <algorithm>
#include <memory>

#include "contacts/ContactsMessages.h"
#include "core/platform/qt/QtText.h"
#include "editor/NumericFields.h"
#include "widgets/RecordBindings.h"

ContactBindings::ContactBindings(Platform& platform, std::function<void(QWidget*)> reveal)
    : platform_(platform), reveal_(std::move(reveal)) {}

// The message comes first and the box is revealed after it, so the focus ends up on the box to
// correct. The constant false lets a caller refuse and return in one statement.
bool ContactBindings::refuse(QWidget* box, const TNString& message) const {
    platform_.showError(message);
    reveal_(box);
    return false;
}

std::optional<TNString> ContactBindings::storable(QWidget* box, const QString& text, const std::string& name,
                                                  int32_t capacity) const {
    std::optional<TNString> converted = fromQString(text);
    if (!converted) {
        refuse(box, unstorableTextText(name));
        return std::nullopt;
    }
    // The limit applies to the converted text, in the form the file would keep, not to the
    // characters in the box.
    if (converted->length() > capacity) {
        refuse(box, contactsMessage::textTooLong(name, capacity));
        return std::nullopt;
    }
    return converted;
}

void ContactBindings::text(QLineEdit* edit, TNString TNKontakt::*field, std::string name, int32_t capacity) {
    auto shown = std::make_shared<QString>();
    bindings_.push_back({[edit, field, shown](const TNKontakt& c) {
                             // The snapshot is taken from the box, not from the field, because a
                             // line edit may display a stored text differently. An untouched box
                             // then still compares as equal.
                             showWhole(edit, toQString(c.*field));
                             *shown = edit->text();
                         },
                         [this, edit, field, shown, name = std::move(name), capacity](TNKontakt& c) {
                             if (edit->text() == *shown) return true;
                             const auto value = storable(edit, edit->text(), name, capacity);
                             if (value) c.*field = *value;
                             return value.has_value();
                         }});
}

void ContactBindings::memo(QPlainTextEdit* memo, TNString TNKontakt::*field, std::string name, int32_t capacity) {
    auto shown = std::make_shared<QString>();
    bindings_.push_back(
        {[memo, field, shown](const TNKontakt& c) {
             // The editor separates lines with LF: a stored "a\r\nb" is shown as "a\nb" and turned
             // back on storing. Each line break counts as two bytes towards the capacity.
             memo->setPlainText(toQString(c.*field).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
             *shown = memo->toPlainText();
         },
         [this, memo, field, shown, name = std::move(name), capacity](TNKontakt& c) {
             const QString text = memo->toPlainText();
             if (text == *shown) return true;
             const auto value =
                 storable(memo, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), name, capacity);
             if (value) c.*field = *value;
             return value.has_value();
         }});
}

// A check box shows both values of a bool exactly, so no snapshot is needed.
void ContactBindings::check(QCheckBox* box, bool TNKontakt::*field) {
    bindings_.push_back({[box, field](const TNKontakt& c) { box->setChecked(c.*field); },
                         [box, field](TNKontakt& c) {
                             c.*field = box->isChecked();
                             return true;
                         }});
}

// A stored value the box has no item for shows as its first item and stays unless chosen.
void ContactBindings::choice(QComboBox* box, uint8_t TNKontakt::*field) {
    auto shown = std::make_shared<int>(0);
    bindings_.push_back({[box, field, shown](const TNKontakt& c) {
                             const int value = c.*field;
                             // With three items, a stored 7 shows item 0 and the snapshot is 0;
                             // while the index stays 0, the field keeps its 7.
                             box->setCurrentIndex(value < box->count() ? value : 0);
                             *shown = box->currentIndex();
                         },
                         [box, field, shown](TNKontakt& c) {
                             if (box->currentIndex() != *shown)
                                 c.*field = static_cast<uint8_t>(std::max(0, box->currentIndex()));
                             return true;
                         }});
}

void ContactBindings::date(QDateEdit* picker, TNDatumCas TNKontakt::*field) {
    auto shown = std::make_shared<QDate>();
    bindings_.push_back({[picker, field, shown](const TNKontakt& c) {
                             picker->setDate(toQDate(c.*field));
                             *shown = picker->date();
                         },
                         [picker, field, shown](TNKontakt& c) {
                             // An untouched date is not written back, so the field keeps its
                             // stored value, including one the picker could not show.
                             if (picker->date() != *shown) setDatePart(c.*field, picker->date());
                             return true;
                         }});
}

void ContactBindings::show(const TNKontakt& contact) const {
    for (const Binding& binding : bindings_) binding.show(contact);
}

bool ContactBindings::store(TNKontakt& contact) const {
    // The boxes write into a copy. If the third one refuses, the values taken from the first two
    // are dropped with it.
    TNKontakt changed = contact;
    for (const Binding& binding : bindings_)
        if (!binding.store(changed)) return false;
    contact = std::move(changed);
    return true;
}

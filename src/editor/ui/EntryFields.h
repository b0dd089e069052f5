#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/platform/Platform.h"
#include "core/platform/qt/QtText.h"
#include "editor/NumericFields.h"
#include "widgets/FieldGrid.h"
#include "widgets/LimitedMemo.h"
#include "widgets/NumericEdit.h"

// The controls of one entry of a sub-list (a medium, a track, a character, a chapter), laid
// out as rows of caption and control. `show` puts the selected entry into them (null clears
// them); each change the user makes goes at once into the entry `selected` gives, then
// `changed` tells the list. Without a selected entry a change goes nowhere. The controls'
// connections end with this object.
template <class Entry>
class EntryFields : public QObject {
public:
    using Texts = std::span<const std::string_view>;

    EntryFields(QWidget* page, Platform& platform, std::function<Entry*()> selected, std::function<void()> changed)
        : page_(page),
          grid_(new QGridLayout(page)),
          platform_(platform),
          selected_(std::move(selected)),
          changed_(std::move(changed)) {
        grid_->setContentsMargins(0, 0, 0, 0);
        grid_->setHorizontalSpacing(8);
        grid_->setVerticalSpacing(5);
        grid_->setColumnStretch(1, 1);
    }

    QGridLayout* layout() const { return grid_; }

    // Texts the file cannot hold are undone with a message, as they are typed.
    QLineEdit* text(const char* caption, const char* name, int maxLength, TNString Entry::*field,
                    const char* unit = nullptr) {
        auto* edit = new QLineEdit(page_);
        edit->setObjectName(name);
        edit->setMaxLength(maxLength);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, edit, field, caption](const QString& typed) {
            Entry* entry = selected_();
            if (!entry) return;
            if (!storeText(typed, entry->*field, caption)) showWhole(edit, toQString(entry->*field));
        });
        shows_.push_back([edit, field](const Entry* entry) { showWhole(edit, entry ? toQString(entry->*field) : ""); });
        if (unit)
            row(caption, withUnit(edit, unit), edit);
        else
            row(caption, edit);
        return edit;
    }

    // Lines are stored ended by CR LF.
    LimitedMemo* memo(const char* caption, const char* name, int maxLength, TNString Entry::*field,
                      bool breaksCountTwice = false) {
        auto* memo = new LimitedMemo(maxLength, page_, breaksCountTwice);
        memo->setObjectName(name);
        QObject::connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, field, caption] {
            Entry* entry = selected_();
            if (showing_ || !entry) return;
            const QString typed = memo->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            if (storeText(typed, entry->*field, caption)) return;
            showing_ = true;
            showMemo(memo, entry->*field);
            showing_ = false;
        });
        shows_.push_back([memo, field](const Entry* entry) { showMemo(memo, entry ? entry->*field : TNString()); });
        row(caption, memo);
        return memo;
    }

    // Checked as the editor's number fields are; `unit` follows the field.
    NumericEdit* number(const char* caption, const char* name, NumericField rule, int32_t Entry::*field,
                        const char* unit = nullptr) {
        NumericEdit* edit = numberEdit(name, rule, field);
        row(caption, withUnit(edit, unit), edit);
        return edit;
    }

    // A second number on the row of `first`, after the text `between`.
    NumericEdit* numberBeside(NumericEdit* first, const char* between, const char* name, NumericField rule,
                              int32_t Entry::*field) {
        NumericEdit* edit = numberEdit(name, rule, field);
        auto* line = static_cast<QHBoxLayout*>(first->parentWidget()->layout());
        const int after = line->indexOf(first) + 1;
        line->insertWidget(after, new QLabel(QString::fromUtf8(between), first->parentWidget()));
        line->insertWidget(after + 1, edit);
        edit->setParent(first->parentWidget());
        return edit;
    }

private:
    NumericEdit* numberEdit(const char* name, NumericField rule, int32_t Entry::*field) {
        auto* edit = new NumericEdit(rule, platform_, page_);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(numericRule(rule).digits + 1, '0')) + 14);
        const auto write = [this, field](int32_t value) {
            if (Entry* entry = selected_()) {
                entry->*field = value;
                changed_();
            }
        };
        QObject::connect(edit, &NumericEdit::valueTyped, this, write);
        QObject::connect(edit, &NumericEdit::valueCorrected, this, write);
        shows_.push_back([edit, field](const Entry* entry) { edit->setValue(entry ? entry->*field : 0); });
        return edit;
    }

    // The control on a line of its own with the unit after it; numbers keep their width.
    QWidget* withUnit(QWidget* control, const char* unit) {
        auto* box = new QWidget(page_);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        control->setParent(box);
        line->addWidget(control, qobject_cast<NumericEdit*>(control) ? 0 : 1);
        if (unit) line->addWidget(new QLabel(QString::fromUtf8(unit), box));
        if (qobject_cast<NumericEdit*>(control)) line->addStretch(1);
        return box;
    }

public:
    // A stored value the list has no item for shows as its first item and stays until the
    // user chooses another.
    QComboBox* choice(const char* caption, const char* name, Texts items, int32_t Entry::*field) {
        auto* box = new QComboBox(page_);
        box->setObjectName(name);
        for (const std::string_view item : items)
            box->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
        QObject::connect(box, &QComboBox::activated, this, [this, field](int index) {
            if (Entry* entry = selected_()) {
                entry->*field = std::max(0, index);
                changed_();
            }
        });
        shows_.push_back([box, field](const Entry* entry) {
            const int32_t value = entry ? entry->*field : 0;
            box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
        });
        row(caption, box);
        return box;
    }

    QCheckBox* check(const char* text, const char* name, bool Entry::*field) {
        auto* box = new QCheckBox(QString::fromUtf8(text), page_);
        box->setObjectName(name);
        QObject::connect(box, &QCheckBox::clicked, this, [this, field](bool checked) {
            if (Entry* entry = selected_()) {
                entry->*field = checked;
                changed_();
            }
        });
        shows_.push_back([box, field](const Entry* entry) { box->setChecked(entry && entry->*field); });
        row(nullptr, box);
        return box;
    }

    // `buddy` is the control inside `control` the caption's shortcut focuses.
    void row(const char* caption, QWidget* control, QWidget* buddy = nullptr) {
        if (caption) {
            auto* label = new QLabel(QString::fromUtf8(caption), page_);
            label->setBuddy(buddy ? buddy : control);
            grid_->addWidget(label, rows_, 0, Qt::AlignLeft | Qt::AlignTop);
        }
        grid_->addWidget(control, rows_, 1);
        ++rows_;
    }

    void show(const Entry* entry) {
        showing_ = true;
        for (const auto& showOne : shows_) showOne(entry);
        showing_ = false;
    }

private:
    static void showMemo(LimitedMemo* memo, const TNString& text) {
        memo->showText(toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // False after telling the user the text holds a character the file cannot.
    bool storeText(const QString& typed, TNString& into, const char* caption) {
        const std::optional<TNString> converted = fromQString(typed);
        if (!converted) {
            platform_.showError(unstorableTextText(fieldName(caption)));
            return false;
        }
        into = *converted;
        changed_();
        return true;
    }

    QWidget* page_;
    QGridLayout* grid_;
    Platform& platform_;
    std::function<Entry*()> selected_;
    std::function<void()> changed_;
    std::vector<std::function<void(const Entry*)>> shows_;
    bool showing_ = false;
    int rows_ = 0;
};

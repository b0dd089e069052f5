#pragma once

#include <QGridLayout>
#include <QLabel>
#include <span>
#include <string>
#include <string_view>

#include "widgets/LimitedMemo.h"
#include "widgets/RecordBindings.h"

// Lays out a tab of the record editor as rows of caption and control, makes each control
// with its name and length limit and binds it to its field. Captions are UTF-8.
class FieldGrid {
public:
    FieldGrid(QWidget* page, RecordBindings& bindings, Platform& platform);

    QGridLayout* layout() const { return grid_; }

    QLineEdit* text(const char* caption, const char* name, int maxLength, RecordField<TNString> field);
    // A web address with the button that opens it (">>>" or ">").
    QLineEdit* address(const char* caption, const char* name, const char* button, RecordField<TNString> field);
    QCheckBox* check(const char* text, const char* name, RecordField<bool> field);
    QComboBox* choice(const char* caption, const char* name, std::span<const std::string_view> items,
                      RecordField<int32_t> field);
    QLineEdit* count(const char* caption, const char* name, int digits, int32_t largest, RecordField<int32_t> field);
    QDateEdit* date(const char* caption, const char* name, RecordField<TNDatumCas> field);
    LimitedMemo* memo(const char* caption, const char* name, int maxLength, RecordField<TNString> field);
    // Any control, under a caption (none for null).
    void row(const char* caption, QWidget* control);
    // A bold heading over the rows that follow.
    void heading(const char* text);
    // The rows keep to the top; the space below stays empty.
    void finish();

    QLabel* captionOf(QWidget* control) const;

private:
    QLabel* caption(const char* text);

    QWidget* page_;
    QGridLayout* grid_;
    RecordBindings& bindings_;
    Platform& platform_;
    int row_ = 0;
};

// The caption as messages name the field: without its colon and spaces.
std::string fieldName(std::string_view caption);

// A date picker for the program's dates: any year the files keep, with a calendar.
QDateEdit* makeDatePicker(const char* name, QWidget* parent);

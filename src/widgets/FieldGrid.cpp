/*
 * Builds a tab row by row: each maker creates a control, gives it its object name, hands its field
 * to the bindings and places it in the next free row. The shared row_ counter moves on with every
 * row placed, so the order of the calls is the order on the screen. finish comes last, because it
 * stretches the first row after those used. The free helpers derive a field's name from its
 * caption and make the date pickers.
 */
#include "widgets/FieldGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <string>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "editor/NumericFields.h"
#include "mainwindow/WebAddress.h"

namespace {

constexpr int kCaptionColumn = 0;
constexpr int kControlColumn = 1;

}  // namespace

// Strips spaces and colons from the end in any mix, then spaces from the front: " Autor : "
// becomes "Autor". Only single ASCII bytes are compared, so the multi-byte characters of a UTF-8
// caption stay whole.
std::string fieldName(std::string_view caption) {
    std::string name(caption);
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    return name;
}

QDateEdit* makeDatePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    // Single letters give day and month without leading zeros, as in "5. 3. 2024".
    picker->setDisplayFormat(QStringLiteral("d. M. yyyy"));
    picker->setMinimumDate(QDate(100, 1, 1));  // the earliest a date edit takes
    picker->setMaximumDate(QDate(9999, 12, 31));
    return picker;
}

// The layout and the controls get the page as their parent, so they live on with it after this
// object is gone.
FieldGrid::FieldGrid(QWidget* page, RecordBindings& bindings, Platform& platform)
    : page_(page), grid_(new QGridLayout(page)), bindings_(bindings), platform_(platform) {
    grid_->setContentsMargins(10, 10, 10, 10);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(5);
    grid_->setColumnStretch(kControlColumn, 1);
}

QLabel* FieldGrid::caption(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), page_);
    return label;
}

// A null text leaves the caption cell empty, but the control still goes into the control column
// and stays in line with the fields above and below.
void FieldGrid::row(const char* text, QWidget* control) {
    if (text) {
        QLabel* label = caption(text);
        label->setBuddy(control);
        grid_->addWidget(label, row_, kCaptionColumn);
    }
    grid_->addWidget(control, row_, kControlColumn);
    ++row_;
}

void FieldGrid::heading(const char* text) {
    QLabel* label = caption(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grid_->addWidget(label, row_++, kCaptionColumn, 1, 2);
}

// row_ is one past the last row used here, so an empty row takes all the spare height.
void FieldGrid::finish() { grid_->setRowStretch(row_, 1); }

// Finds the control's row in the grid and looks into the caption column of that row. Null when the
// control is not itself an item of the grid, as with the edit inside an address box, when the
// caption cell is empty, and when it holds something other than a label, as with a memo across
// both columns.
QLabel* FieldGrid::captionOf(QWidget* control) const {
    const int at = grid_->indexOf(control);
    if (at < 0) return nullptr;
    int r = 0, c = 0, rs = 0, cs = 0;
    grid_->getItemPosition(at, &r, &c, &rs, &cs);
    QLayoutItem* item = grid_->itemAtPosition(r, kCaptionColumn);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QLineEdit* FieldGrid::text(const char* caption, const char* name, int maxLength, RecordField<TNString> field) {
    auto* edit = new QLineEdit(page_);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    bindings_.text(edit, std::move(field), fieldName(caption));
    row(caption, edit);
    return edit;
}

QLineEdit* FieldGrid::address(const char* caption, const char* name, const char* button, RecordField<TNString> field) {
    // The edit and its button share one box, because a grid row takes a single control.
    auto* box = new QWidget(page_);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(3);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(name);
    edit->setMaxLength(255);
    auto* open = new QPushButton(QString::fromUtf8(button), box);
    open->setObjectName(QString::fromUtf8(name) + QStringLiteral("Otevrit"));
    open->setToolTip(QString::fromUtf8("Otevřít www stránku v prohlížeči"));
    // The width follows the button's text, so ">" gets a narrower button than ">>>".
    open->setFixedWidth(open->fontMetrics().horizontalAdvance(QString::fromUtf8(button)) + 16);
    line->addWidget(edit, 1);
    line->addWidget(open);
    bindings_.text(edit, std::move(field), fieldName(caption));
    // The grid is gone once the tab is built; the bindings and the platform stay.
    QObject::connect(open, &QPushButton::clicked, edit, [&bindings = bindings_, &platform = platform_, edit] {
        // Reads the edit and not the record, so an address just typed can be opened before it is
        // saved. It is trimmed first, so one made of spaces only counts as not filled in.
        const std::optional<TNString> address = fromQString(edit->text().trimmed());
        if (!address) {
            bindings.refuse(edit, unstorableTextText("Www stránky"));
        } else if (address->empty()) {
            bindings.refuse(edit, cz("Adresa www stránek není vyplněna!"));
        } else {
            platform.openUrl(addressToOpen(*address));
        }
    });
    row(caption, box);
    // row made the box the label's buddy, but a plain widget takes no focus, so the label is
    // pointed at the edit inside.
    if (QLabel* label = captionOf(box)) label->setBuddy(edit);
    return edit;
}

QCheckBox* FieldGrid::check(const char* text, const char* name, RecordField<bool> field) {
    auto* box = new QCheckBox(QString::fromUtf8(text), page_);
    box->setObjectName(name);
    bindings_.check(box, std::move(field));
    // The check box carries its own text, so the row gets no caption.
    row(nullptr, box);
    return box;
}

QComboBox* FieldGrid::choice(const char* caption, const char* name, std::span<const std::string_view> items,
                             RecordField<int32_t> field) {
    auto* box = new QComboBox(page_);
    box->setObjectName(name);
    for (std::string_view item : items)
        box->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    bindings_.choice(box, std::move(field));
    row(caption, box);
    // Without an alignment the combo box would stretch over the whole control column, which takes
    // the spare width.
    grid_->setAlignment(box, Qt::AlignLeft);
    return box;
}

// The length limit and the largest value work together: with 4 digits and a largest value of 5000,
// the box still lets 9999 be typed, so `largest` goes to the binding as well. The box is drawn one
// digit wider than it accepts, here five zeros plus 14 pixels.
QLineEdit* FieldGrid::count(const char* caption, const char* name, int digits, int32_t largest,
                            RecordField<int32_t> field) {
    auto* edit = new QLineEdit(page_);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 14);
    bindings_.count(edit, std::move(field), fieldName(caption), largest);
    row(caption, edit);
    return edit;
}

QDateEdit* FieldGrid::date(const char* caption, const char* name, RecordField<TNDatumCas> field) {
    QDateEdit* picker = makeDatePicker(name, page_);
    bindings_.date(picker, std::move(field));
    row(caption, picker);
    grid_->setAlignment(picker, Qt::AlignLeft);
    return picker;
}

// Places its rows itself instead of calling row: the caption has to stand at the top of a tall
// control, and without a caption the memo takes both columns. Both branches move row_ on, which
// the next row relies on.
LimitedMemo* FieldGrid::memo(const char* caption, const char* name, int maxLength, RecordField<TNString> field) {
    auto* memo = new LimitedMemo(maxLength, page_);
    memo->setObjectName(name);
    // Without a caption the memo is the whole of its tab, "Popis".
    const std::string named = caption ? fieldName(caption) : fieldName("Popis");
    memo->setAccessibleName(QString::fromStdString(named));
    bindings_.memo(memo, std::move(field), named);
    if (caption) {
        // The parameter hides the method of the same name, hence `this->`.
        QLabel* label = this->caption(caption);
        label->setBuddy(memo);
        grid_->addWidget(label, row_, kCaptionColumn, Qt::AlignTop);
        grid_->addWidget(memo, row_++, kControlColumn);
    } else {
        grid_->addWidget(memo, row_++, kCaptionColumn, 1, 2);
    }
    return memo;
}

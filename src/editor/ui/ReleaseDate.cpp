#include "editor/ui/ReleaseDate.h"

#include "core/TNDatumCas.h"

ReleaseDate::ReleaseDate(NumericEdit* year, QDateEdit* picker) : QObject(picker), year_(year), picker_(picker) {
    connect(year_, &NumericEdit::valueTyped, this, &ReleaseDate::yearTyped);
    connect(year_, &NumericEdit::valueLeft, this, &ReleaseDate::yearLeft);
    connect(picker_, &QDateEdit::dateChanged, this, &ReleaseDate::pickerChanged);
}

void ReleaseDate::bind(RecordBindings& bindings) {
    bindings.custom(
        [this](TNMediaItem& r) {
            marked_ = r.DatumVydani.year != 0;
            year_->setValue(r.DatumVydani.year);
            r.DatumVydani.validateDate();
            showDate(toQDate(r.DatumVydani));
        },
        [this](TNMediaItem& r) {
            if (marked_) setDatePart(r.DatumVydani, picker_->date());
            else r.DatumVydani.year = 0;
            return true;
        });
}

// The picker follows the year, keeping day and month (29 February becomes the 28th).
void ReleaseDate::yearTyped(int32_t year) {
    marked_ = year != 0;
    if (year == 0) return;
    const QDate shown = picker_->date();
    const int day = std::min(shown.day(), daysInMonth(shown.month(), year));
    showDate(QDate(year, shown.month(), day));
}

void ReleaseDate::yearLeft(int32_t year) { marked_ = year != 0; }

// A date picked by the user is a release date, and its year shows in the year field.
void ReleaseDate::pickerChanged(QDate date) {
    if (showing_) return;
    marked_ = true;
    year_->setValue(date.year());
}

void ReleaseDate::showDate(QDate date) {
    showing_ = true;
    picker_->setDate(date);
    showing_ = false;
}

#include "editor/ui/ReleaseDate.h"

#include <algorithm>

#include "core/TNDatumCas.h"

ReleaseDate::ReleaseDate(NumericEdit* year, QDateEdit* picker) : QObject(picker), year_(year), picker_(picker) {
    connect(year_, &NumericEdit::valueTyped, this, &ReleaseDate::yearTyped);
    connect(picker_, &QDateEdit::dateChanged, this, &ReleaseDate::pickerChanged);
}

void ReleaseDate::bind(RecordBindings& bindings) {
    bindings.custom(
        [this](TNMediaItem& r) {
            touched_ = false;
            marked_ = r.DatumVydani.year != 0;
            year_->setValue(r.DatumVydani.year);
            // The picker needs a valid date; the record keeps its own until the user changes it.
            date_ = r.DatumVydani;
            date_.validateDate();
            wantedDay_ = date_.day;
            showDate();
        },
        [this](TNMediaItem& r) {
            if (!touched_) return true;
            if (marked_) {
                r.DatumVydani.year = date_.year;
                r.DatumVydani.month = date_.month;
                r.DatumVydani.day = date_.day;
            } else {
                r.DatumVydani.year = 0;
            }
            return true;
        });
}

// The picker follows the year, keeping day and month; 29 February is the 28th only in the
// years without it, so typing a year digit by digit does not lose the day.
void ReleaseDate::yearTyped(int32_t year) {
    touched_ = true;
    marked_ = year != 0;
    if (year == 0) return;
    date_.year = static_cast<uint16_t>(year);
    date_.day = static_cast<uint16_t>(std::min(wantedDay_, daysInMonth(date_.month, year)));
    showDate();
}

// A date picked by the user is a release date, and its year shows in the year field.
void ReleaseDate::pickerChanged(QDate date) {
    if (showing_) return;
    touched_ = true;
    marked_ = true;
    setDatePart(date_, date);
    wantedDay_ = date_.day;
    year_->setValue(date.year());
}

void ReleaseDate::showDate() {
    const QDate date(date_.year, date_.month, date_.day);
    if (date < picker_->minimumDate()) return;
    showing_ = true;
    picker_->setDate(date);
    showing_ = false;
}

#pragma once

#include <QDateEdit>
#include <QObject>

#include "core/TNDatumCas.h"
#include "widgets/NumericEdit.h"
#include "widgets/RecordBindings.h"

// The release year on the first tab and the release-date picker on "Ostatní" edit one
// date. The marker says whether the record has a release date at all: a year of 0 (or an
// empty year) means none, a year typed or a date picked means one.
class ReleaseDate : public QObject {
public:
    ReleaseDate(NumericEdit* year, QDateEdit* picker);

    void bind(RecordBindings& bindings);
    bool marked() const { return marked_; }

private:
    void yearTyped(int32_t year);
    void pickerChanged(QDate date);
    void showDate();

    NumericEdit* year_;
    QDateEdit* picker_;
    // The date being edited; the picker shows it when it can (from the year 100 on).
    TNDatumCas date_;
    int wantedDay_ = 1;
    bool marked_ = false;
    bool touched_ = false;  // an untouched date is stored as it was
    bool showing_ = false;
};

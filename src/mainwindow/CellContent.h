#pragma once

#include <cstdint>
#include <string>

#include "catalogue/RecordView.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/TNSloupec.h"
#include "core/TNString.h"
#include "lending/TNMediaPujcky.h"

// What one cell of the catalogue list shows; the painter turns it into pixels, the CSV
// export into text.
struct CellContent {
    enum class Picture { None, KindIcon, Cover };

    TNString line1;     // Windows-1250; empty paints nothing
    TNString line2;     // only for a column of more than one line
    bool bold = false;  // line 1 only
    Picture picture = Picture::None;
    int32_t kind = 0;  // the record kind whose icon KindIcon shows
    // A loan past its due day: the days, added to the last line and painted in their colour.
    int32_t overdueDays = 0;

    friend bool operator==(const CellContent&, const CellContent&) = default;
};

// The cell as words, in UTF-8: the record kind's name for its icon ("VIDEO"), the lines of a
// two-line cell joined by a line break. Exports and screen readers take this.
std::string cellWords(const CellContent& cell);

// The cell of that column for the record. A lent record whose loan is not in the list shows
// as not lent (see repairLoanState); a column the list does not know shows nothing.
CellContent cellContent(const TNSloupec& column, const RecordView& record, const TNMediaPujcky& loans);

// A record marked lent whose loan no longer exists (deleted in the loans overview) stops
// being lent. True when the record was changed.
bool repairLoanState(TNMediaList& list, int32_t index, const TNMediaPujcky& loans);

// The cell as the list shows it on the day `today`: a loan column of a record whose loan is
// overdue tells by how many days.
CellContent shownCellContent(const TNSloupec& column, const RecordView& record, const TNMediaPujcky& loans,
                             const TNDatumCas& today);

// The cell as the list paints it: the loan columns repair the record first.
CellContent paintedCellContent(const TNSloupec& column, TNMediaList& list, int32_t index, const TNMediaPujcky& loans,
                               const TNDatumCas& today);

/*
 * Stores the working loan, then brings the catalogue records that point to it into line with its
 * returned state.
 */
#include "lending/LoanRecordTie.h"

int32_t saveLoan(TNMediaPujcky& loans, TNMediaList& list, int32_t loanIndex, int32_t recordIndex) {
    const int32_t saved = loans.saveWorkingLoan(loanIndex);
    if (saved < 0) return -1;
    const TNMediaPujcka& loan = loans[saved];
    if (recordIndex >= 0 && recordIndex < list.count()) list.record(recordIndex).IDPujcky = loan.id;
    // Returned from the overview or the editor, the record must not stay lent.
    for (int32_t i = 0; i < list.count(); ++i) {
        const RecordView record = list.view(i);
        // Lent and returned must be opposites, so equal flags mean the record is out of step;
        // records already right are not repacked.
        if (record.IDPujcky() != loan.id || record.Pujceno() != loan.returned) continue;
        list.record(i).Pujceno = !loan.returned;
        list.pack(i);
    }
    list.markChanged(true, true);
    loans.markViewsStale();
    return saved;
}

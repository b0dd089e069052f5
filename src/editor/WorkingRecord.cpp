/*
 * Moves a record between the catalogue and the working copy the editor changes. Both functions
 * treat an index outside the catalogue as a new record, so the editor can pass the same index to
 * open() and store().
 */
#include "editor/WorkingRecord.h"

namespace working_record {

namespace {
bool inCatalogue(const TNMediaList& list, int32_t index) { return index >= 0 && index < list.count(); }
}  // namespace

Opened open(TNMediaList& list, int32_t kind, int32_t index, const Clock& clock) {
    TNMediaItem& working = list.workingRecord;
    if (inCatalogue(list, index)) return list.copyRecord(index, working) ? Opened::ExistingRecord : Opened::Failed;
    if (kind < 1 || kind > 3) return Opened::Failed;
    working.reset(clock);
    working.setType(kind);
    return Opened::NewRecord;
}

int32_t store(TNMediaList& list, int32_t index, const Clock& clock) {
    TNMediaItem& working = list.workingRecord;
    const LocalTime now = clock.now();
    const bool isNew = !inCatalogue(list, index);
    if (isNew) working.Vytvoreno.setDate(now);
    working.Zmeneno.setDateTime(now);
    // Consent to sending puts the record (back) into the sending queue.
    if (working.PovolitOdeslaniNaInternet) working.StavOdeslani = 1;

    const int32_t target = isNew ? list.addRecord(working.Typ) : index;
    if (target < 0) return -1;
    const RecordView kept = list.view(target);
    // The identifiers are adjusted in a second copy, which leaves the working record's own
    // untouched.
    TNMediaItem updated;
    if (!updated.copyFrom(working, true)) {
        // The appended record is the last one, so this removes just that: with 10 records before,
        // it stands at index 10 and the list shrinks back to 10.
        if (isNew) list.resize(target);
        return -1;
    }
    // For a new record these are the identifiers of the entry addRecord() has just made.
    updated.ID = kept.ID();
    updated.IDPujcky = kept.IDPujcky();
    // The server's identifier may have come by an upload while the record was being edited.
    if (!isNew) updated.IDZaznamu = kept.IDZaznamu();
    if (!list.store(target, updated)) {
        if (isNew) list.resize(target);
        return -1;
    }
    list.markChanged(true, true);
    return target;
}

}  // namespace working_record

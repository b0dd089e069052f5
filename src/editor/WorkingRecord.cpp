#include "editor/WorkingRecord.h"

namespace working_record {

namespace {
bool inCatalogue(const TNMediaList& list, int32_t index) { return index >= 0 && index < list.count(); }
}  // namespace

Opened open(TNMediaList& list, int32_t kind, int32_t index, const Clock& clock) {
    TNMediaItem& working = list.workingRecord;
    if (inCatalogue(list, index))
        return working.copyFrom(list.record(index), true) ? Opened::ExistingRecord : Opened::Failed;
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
    TNMediaItem& record = list.record(target);
    // The search and the deleting may have marked the record since the copy was made.
    const bool found = record.Nalezeno, toBeRemoved = record.KVymazani;
    // The server's identifier may have come by an upload while the record was being edited.
    const int32_t serverId = record.IDZaznamu;
    if (!record.copyFrom(working, false)) {
        if (isNew) list.resize(target);
        return -1;
    }
    record.Nalezeno = found;
    record.KVymazani = toBeRemoved;
    if (!isNew) record.IDZaznamu = serverId;
    list.markChanged(true, true);
    return target;
}

}  // namespace working_record

/*
 * Keeps the open catalogue's records in slots, where a record is either a whole object or a span
 * of stored bytes lying in fileRecords_ or in the slot's own packed block. Reading goes through
 * view(); record() decodes the bytes into an object that can be changed, and pack() or store()
 * encodes it again when nothing would be lost. New IDs come from nextRecordId_, which is saved in
 * the header. Records follow the header in a file, so writeHeader() has to run before
 * writeRecords().
 */
#include "catalogue/TNMediaList.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "core/ByteStream.h"
#include "core/Cp1250.h"
#include "core/RemoveMarked.h"

namespace {
constexpr const char* kApplication = "Orvanta Lumidex";
}

// Both references are kept, so the clock and the order must outlive the catalogue; newCatalogue()
// already uses them here.
TNMediaList::TNMediaList(const Clock& clock, const CharacterOrder& order) : clock_(clock), order_(order) {
    newCatalogue();
}

void TNMediaList::newCatalogue() {
    // The slots go first because their stored spans may point into the buffer released next.
    slots_.clear();
    fileRecords_.reset();
    modified = viewsNeedRebuild = openFailed = false;
    formatVersion = 2;
    fileName.clear();
    application = kApplication;
    created.reset();
    created.setDateTime(clock_.now());
    saved.reset();
    name = cz("Moje multimediální databáze");
    owner.clear();
    passwordProtected = false;
    passwordVerifier.clear();
    note.clear();
    nextRecordId_ = 1;
    workingRecord.reset(clock_);
    fillRecord.reset(clock_);
    auto resetList = [this](auto& edited) {
        edited.list.resetToDefaults(order_);
        edited.working.resetToDefaults(order_);
    };
    resetList(kategorie);
    resetList(keywords);
    resetList(regiony);
    resetList(zvuky);
    resetList(titulky);
    columnSets.rebuildDefaults(CatalogueColumnSets::kRebuildAll);
    workingColumns.clear();
    currentView = TabDatabaze;
    views.fill(TNFiltr{});
    searchDone = false;
}

// The index is not checked and must lie between 0 and count() - 1.
RecordView TNMediaList::view(int32_t index) const {
    const Slot& slot = slots_[static_cast<size_t>(index)];
    return slot.whole ? RecordView(*slot.whole) : RecordView(slot.stored);
}

TNMediaItem& TNMediaList::record(int32_t index) {
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (!slot.whole) {
        // The bytes were checked when they were read or packed, so only memory can fail here.
        auto whole = std::make_unique<TNMediaItem>();
        MemoryInput in(slot.stored);
        FieldReader r(in);
        if (!whole->read(r, TNMediaItem::kFileVersion)) throw std::bad_alloc();
        // The slot changes only after decoding has succeeded, so an exception above leaves its
        // stored bytes in place.
        slot.whole = std::move(whole);
        slot.packed.reset();
        slot.stored = {};
    }
    return *slot.whole;
}

namespace {

// The record's bytes when reading them gives the record back exactly; otherwise (amounts the
// file cannot hold, a time of day in a date-only field, a loan identifier of a record not
// lent) it has to stay a whole object.
std::optional<std::vector<uint8_t>> losslessBytes(const TNMediaItem& record) {
    MemoryOutput out;
    FieldWriter w(out);
    record.write(w);
    // TNMediaItem::write() fails the writer itself when moneyStorable() is false.
    if (!w.ok()) return std::nullopt;
    std::vector<uint8_t> bytes = out.takeBytes();
    MemoryInput in(bytes);
    FieldReader r(in);
    TNMediaItem back;
    // Losses the writer does not report show up only here: a part that does not match Typ, for
    // example, is left out of the bytes, so the record read back differs.
    if (!back.read(r, TNMediaItem::kFileVersion) || !(back == record)) return std::nullopt;
    return bytes;
}

}  // namespace

// The record may be the slot's own whole object, as when pack() calls this, so it is encoded or
// copied completely before the slot lets go of anything. Allocations also come before the first
// change to the slot, which is why a failure leaves it as it was.
bool TNMediaList::store(int32_t index, const TNMediaItem& record) {
    Slot& slot = slots_[static_cast<size_t>(index)];
    try {
        if (const std::optional<std::vector<uint8_t>> bytes = losslessBytes(record)) {
            auto packed = std::make_unique_for_overwrite<uint8_t[]>(bytes->size());
            std::copy(bytes->begin(), bytes->end(), packed.get());
            slot.stored = std::span<const uint8_t>(packed.get(), bytes->size());
            // Moving the pointer does not move the block, so the span set above stays valid; a
            // block packed earlier is freed here.
            slot.packed = std::move(packed);
            slot.whole.reset();
        } else {
            auto whole = std::make_unique<TNMediaItem>(record);
            slot.whole = std::move(whole);
            slot.packed.reset();
            slot.stored = {};
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNMediaList::pack(int32_t index) {
    // A slot that holds only bytes needs nothing. The result of store() can be ignored because on
    // failure the whole object stays.
    if (const TNMediaItem* whole = slots_[static_cast<size_t>(index)].whole.get()) store(index, *whole);
}

int32_t TNMediaList::indexOfId(int32_t id) const {
    for (int32_t i = 0; i < count(); ++i)
        if (view(i).ID() == id) return i;
    return -1;
}

int32_t TNMediaList::addRecord(int32_t typ) {
    try {
        auto item = std::make_unique<TNMediaItem>();
        item->ID = nextRecordId_;
        item->setType(typ);
        slots_.push_back(Slot{{}, {}, std::move(item)});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Counted up only after the slot was added, so a failed attempt uses up no ID.
    ++nextRecordId_;
    return count() - 1;
}

bool TNMediaList::resize(int32_t newCount) {
    if (newCount < 0) return false;
    try {
        const auto target = static_cast<size_t>(newCount);
        if (target < slots_.size()) slots_.resize(target);
        while (slots_.size() < target) slots_.push_back(Slot{{}, {}, std::make_unique<TNMediaItem>()});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNMediaList::swapRecords(int32_t first, int32_t second) {
    // Whole slots are exchanged, so the toBeRemoved and found marks travel with their records
    // while stored bytes stay at their addresses.
    std::swap(slots_[static_cast<size_t>(first)], slots_[static_cast<size_t>(second)]);
}

void TNMediaList::removeMarkedRecords() {
    removeMarked(slots_, [](const Slot& slot) { return slot.toBeRemoved; });
}

void TNMediaList::assignMissingIdentifiers() {
    for (int32_t i = 0; i < count(); ++i) {
        if (view(i).ID() > 0) continue;
        // With nextRecordId_ at 12, the IDs 0, 5, -1 become 12, 5, 13 and the counter ends at 14.
        // Records that already have an ID are never decoded.
        record(i).ID = nextRecordId_++;
        pack(i);
        modified = true;
    }
}

bool TNMediaList::keepStoredRecords(LargeBuffer bytes, std::span<const size_t> starts, size_t end) {
    try {
        std::vector<Slot> kept(starts.size());
        for (size_t i = 0; i < starts.size(); ++i) {
            // A record ends where the next one starts, and the last at end: starts 0, 40, 95 with
            // end 120 give lengths 40, 55 and 25.
            const size_t next = i + 1 < starts.size() ? starts[i + 1] : end;
            kept[i].stored = std::span<const uint8_t>(bytes.get() + starts[i], next - starts[i]);
        }
        slots_ = std::move(kept);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The old buffer is replaced only after the old slots are gone. The new spans rely on the
    // block keeping its address through this move.
    fileRecords_ = std::move(bytes);
    return true;
}

void TNMediaList::writeRecords(FieldWriter& w) const {
    // Records that lie one after another, as read from the file, go out in one piece.
    const uint8_t* run = nullptr;
    size_t runBytes = 0;
    const auto writeRun = [&] {
        if (runBytes > 0) w.raw(run, runBytes);
        runBytes = 0;
    };
    for (const Slot& slot : slots_) {
        if (slot.whole) {
            // Bytes gathered so far must go out first, or this record would overtake the ones
            // before it.
            writeRun();
            slot.whole->write(w);
        } else if (runBytes > 0 && run + runBytes == slot.stored.data()) {
            // Records of 40 and 55 bytes that touch in memory become one write of 95 bytes; a
            // swapped or repacked record normally breaks the run.
            runBytes += slot.stored.size();
        } else {
            writeRun();
            run = slot.stored.data();
            runBytes = slot.stored.size();
        }
    }
    writeRun();
}

void TNMediaList::markChanged(bool viewsToo, bool modifiedToo) {
    if (modifiedToo) modified = true;
    if (!viewsToo) return;
    viewsNeedRebuild = true;
    for (auto& view : views) view.needsRebuild = true;
}

bool TNMediaList::labelIsFree(const TNString& label, int32_t editedIndex) const {
    if (label.empty()) return true;
    for (int32_t i = 0; i < count(); ++i)
        if (i != editedIndex && view(i).Kod() == label) return false;
    return true;
}

TNMediaList::HeaderResult TNMediaList::readHeader(FieldReader& r, int version, const TNString& offeredPassword,
                                                  const PasswordVerifier& verifier, uint32_t& recordCount) {
    recordCount = r.u4();
    nextRecordId_ = r.i4();
    r.text8(application);
    r.stamp7(created);
    r.stamp7(saved);
    r.text8(name);
    r.text8(owner);
    passwordProtected = r.boolean();
    r.text8(passwordVerifier);
    // The password is compared only once every field up to the verifier has been read properly.
    if (!r.ok()) return HeaderResult::Damaged;
    if (passwordProtected) {
        if (!verifier.matches(offeredPassword, passwordVerifier)) return HeaderResult::WrongPassword;
        // A matching password in the plain form is replaced in memory; if make() gives an empty
        // result, the old value stays so that the field is not blanked.
        if (!verifier.isVerifier(passwordVerifier)) {
            TNString hashed = verifier.make(offeredPassword);
            if (!hashed.empty()) passwordVerifier = std::move(hashed);
        }
    }
    r.text16(note);
    if (!r.ok() || !columnSets.read(r, static_cast<uint16_t>(version))) return HeaderResult::Damaged;
    return HeaderResult::Ok;
}

// The order and width of the fields must mirror readHeader(), including the verifier's place
// before the note.
void TNMediaList::writeHeader(FieldWriter& w) const {
    w.u4(static_cast<uint32_t>(count()));
    w.i4(nextRecordId_);
    w.text8(application);
    w.stamp7(created);
    w.stamp7(saved);
    w.text8(name);
    w.text8(owner);
    w.boolean(passwordProtected);
    w.text8(passwordVerifier);
    w.text16(note);
    columnSets.write(w);
}

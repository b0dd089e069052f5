#include "catalogue/TNMediaList.h"

#include <algorithm>
#include <new>

#include "core/Cp1250.h"
#include "core/RemoveMarked.h"

namespace {
constexpr const char* kApplication = "Orvanta Lumidex";
}

TNMediaList::TNMediaList(const Clock& clock, const CharacterOrder& order) : clock_(clock), order_(order) {
    newCatalogue();
}

void TNMediaList::newCatalogue() {
    records_.clear();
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

int32_t TNMediaList::indexOfId(int32_t id) const {
    for (int32_t i = 0; i < count(); ++i)
        if (records_[static_cast<size_t>(i)]->ID == id) return i;
    return -1;
}

int32_t TNMediaList::addRecord(int32_t typ) {
    try {
        RecordPtr item(arena::make<TNMediaItem>());
        item->ID = nextRecordId_;
        item->setType(typ);
        records_.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    ++nextRecordId_;
    return count() - 1;
}

bool TNMediaList::resize(int32_t newCount) {
    if (newCount < 0) return false;
    try {
        const auto target = static_cast<size_t>(newCount);
        if (target < records_.size()) records_.resize(target);
        // No exact reserve: the file reader grows one record at a time, and reserving
        // exactly would copy the whole list for every record.
        while (records_.size() < target) {
            RecordPtr item(arena::make<TNMediaItem>());
            records_.push_back(std::move(item));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNMediaList::swapRecords(int32_t first, int32_t second) {
    std::swap(records_[static_cast<size_t>(first)], records_[static_cast<size_t>(second)]);
}

void TNMediaList::removeMarkedRecords() {
    removeMarked(records_, [](const RecordPtr& item) { return item->KVymazani; });
}

void TNMediaList::assignMissingIdentifiers() {
    for (auto& item : records_) {
        if (item->ID > 0) continue;
        item->ID = nextRecordId_++;
        modified = true;
    }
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
        if (i != editedIndex && records_[static_cast<size_t>(i)]->Kod == label) return false;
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
    if (!r.ok()) return HeaderResult::Damaged;
    if (passwordProtected) {
        if (!verifier.matches(offeredPassword, passwordVerifier)) return HeaderResult::WrongPassword;
        if (!verifier.isVerifier(passwordVerifier)) {
            TNString hashed = verifier.make(offeredPassword);
            if (!hashed.empty()) passwordVerifier = std::move(hashed);
        }
    }
    r.text16(note);
    if (!r.ok() || !columnSets.read(r, static_cast<uint16_t>(version))) return HeaderResult::Damaged;
    return HeaderResult::Ok;
}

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

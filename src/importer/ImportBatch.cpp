/*
 * Gathers an import's records beside the catalogue and adds them in one step. The constructor
 * copies the catalogue's value lists, and new names go into the copies. commit() makes its checks
 * and reserves room first, then moves the records in and swaps the lists.
 */
#include "importer/ImportBatch.h"

#include <new>
#include <utility>

#include "document/CatalogueFile.h"

ImportBatch::ImportBatch(const CatalogueDocument& doc) : doc_(doc) {
    // A copy that cannot be made leaves the lists empty; commit then refuses to replace.
    if (kategorie_.copyFrom(doc.list.kategorie.list)) firstCategories_ = kategorie_.count();
    if (keywords_.copyFrom(doc.list.keywords.list)) firstKeywords_ = keywords_.count();
}

std::unique_ptr<TNMediaItem> ImportBatch::newRecord(int32_t typ) const {
    auto record = std::unique_ptr<TNMediaItem>(new (std::nothrow) TNMediaItem());
    if (!record) return nullptr;
    record->reset(doc_.list.clock());
    record->setType(typ);
    return record;
}

void ImportBatch::changed(int row, const std::string& title, ChangedTexts changes) {
    // insert() reports whether the source value is new, so repeats are skipped, whatever row they
    // come from.
    for (ChangedText& change : changes)
        if (changedFrom_.insert(change.from).second) changed_.push_back({row, title, std::move(change)});
}

bool ImportBatch::labelIsFree(const TNString& label) const {
    // Records without a label never collide, so many may have none.
    if (label.empty()) return true;
    if (!doc_.list.labelIsFree(label, -1)) return false;
    for (const auto& record : records_)
        if (record->Kod == label) return false;
    return true;
}

ImportBatch::CommitResult ImportBatch::commit(CatalogueDocument& doc) {
    const int32_t before = doc.list.count();
    // Added in 64 bits, so the sum cannot overflow.
    if (static_cast<int64_t>(before) + recordCount() > static_cast<int64_t>(catalogue_file::kMaxRecords))
        return CommitResult::TooManyRecords;
    // Fewer entries than the catalogue has mean the copy is incomplete, and swapping it in would
    // lose entries.
    if (kategorie_.count() < doc.list.kategorie.list.count() || keywords_.count() < doc.list.keywords.list.count())
        return CommitResult::OutOfMemory;
    const auto hold = doc.holdRecords();
    if (!doc.list.resize(before + recordCount())) return CommitResult::OutOfMemory;
    // Nothing below can fail: moves and swaps only.
    for (int32_t i = 0; i < recordCount(); ++i) {
        doc.list.record(before + i) = std::move(*records_[static_cast<size_t>(i)]);
        // Cleared so that assignMissingIdentifiers() gives the record a fresh identifier.
        doc.list.record(before + i).ID = 0;
    }
    doc.list.assignMissingIdentifiers();
    // categoryId() and keywordId() gave out identifiers from these lists, so they have to go in
    // together with the records.
    std::swap(doc.list.kategorie.list, kategorie_);
    std::swap(doc.list.keywords.list, keywords_);
    records_.clear();
    doc.list.markChanged(true, true);
    return CommitResult::Added;
}

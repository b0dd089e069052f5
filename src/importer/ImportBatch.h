#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "catalogue/ValueLists.h"
#include "document/CatalogueDocument.h"
#include "importer/ImportedValues.h"

// A row of the source that was left out, and why (Czech, UTF-8).
struct RefusedRow {
    int row = 0;  // the source's own numbering: the line of a CSV file, the entry of a collection
    std::string reason;
    std::string title;  // UTF-8, as the source names the record; may be empty
};

// A value an added record holds otherwise than the source had it.
struct ChangedValue {
    int row = 0;
    std::string title;
    ChangedText change;
};

// Records an import has made ready, and the categories and keywords they created, kept apart
// from the catalogue until everything is read; then added at once, or not at all.
class ImportBatch {
public:
    explicit ImportBatch(const CatalogueDocument& doc);

    // A new record of the kind (1-3) with new-record values; null when memory runs out.
    std::unique_ptr<TNMediaItem> newRecord(int32_t typ) const;
    void add(std::unique_ptr<TNMediaItem> record) { records_.push_back(std::move(record)); }
    void refuse(int row, std::string reason, std::string title = {}) {
        refused_.push_back({row, std::move(reason), std::move(title)});
    }
    // The values of an added row stored otherwise than they came; each value is told once,
    // with the first row that held it.
    void changed(int row, const std::string& title, ChangedTexts changes);

    // The identifier of the category or keyword of that name, created when missing; -1 when
    // the list cannot take it.
    int32_t categoryId(const TNString& name) { return idOf(kategorie_, name); }
    int32_t keywordId(const TNString& name) { return idOf(keywords_, name); }
    // True when no record of the catalogue or of this batch carries the label.
    bool labelIsFree(const TNString& label) const;

    int32_t recordCount() const { return static_cast<int32_t>(records_.size()); }
    const TNMediaItem& record(int32_t index) const { return *records_[static_cast<size_t>(index)]; }
    const std::vector<RefusedRow>& refused() const { return refused_; }
    const std::vector<ChangedValue>& changedValues() const { return changed_; }
    int32_t newCategories() const { return kategorie_.count() - firstCategories_; }
    int32_t newKeywords() const { return keywords_.count() - firstKeywords_; }

    enum class CommitResult { Added, TooManyRecords, OutOfMemory };
    // Appends the records with fresh identifiers and takes over the value lists; on failure
    // the catalogue is as it was. The batch is empty afterwards.
    CommitResult commit(CatalogueDocument& doc);

private:
    template <class List>
    static int32_t idOf(List& list, const TNString& name) {
        const int32_t index = list.findByName(name, true);
        return index < 0 ? -1 : list.idAt(index);
    }

    const CatalogueDocument& doc_;
    TNMediaKategorie kategorie_;
    TNMediaKeyWords keywords_;
    int32_t firstCategories_ = 0;
    int32_t firstKeywords_ = 0;
    std::vector<std::unique_ptr<TNMediaItem>> records_;
    std::vector<RefusedRow> refused_;
    std::vector<ChangedValue> changed_;
    std::unordered_set<std::string> changedFrom_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/TNFiltr.h"
#include "catalogue/TNSloupce.h"
#include "core/CharacterOrder.h"
#include "core/FieldIO.h"
#include "core/platform/Platform.h"
#include "lending/TNMediaPujcka.h"

// All loans of the catalogue, in order of creation, with the loans overview's columns and view.
class TNMediaPujcky {
public:
    static constexpr uint16_t kBlockVersion = 3;

    bool viewsStale = false;          // the overview's rows must be rebuilt
    int32_t version = kBlockVersion;  // of the block as read; 3 once written
    TNMediaPujcka workingLoan;        // the copy the loan page edits
    TNSloupce overviewColumns;
    TNSloupce spareColumns;  // carried, never filled
    int32_t currentView = 0;
    // Rows (loan id, loan index); its loan filter: 0 all, 1 not returned, 2 returned.
    TNFiltr view;

    TNMediaPujcky();

    int32_t count() const { return static_cast<int32_t>(loans_.size()); }
    int32_t nextId() const { return nextId_; }
    TNMediaPujcka& operator[](int32_t index) { return loans_[static_cast<size_t>(index)]; }
    const TNMediaPujcka& operator[](int32_t index) const { return loans_[static_cast<size_t>(index)]; }
    std::span<const TNMediaPujcka> loans() const { return loans_; }

    // Back to a new, empty list. False when memory runs out for the overview's columns.
    bool reset();
    // Releases every loan and restores the overview's columns; the next id stays, so no id
    // is ever given twice. False when memory runs out for the columns.
    bool clearLoans();
    // Grows with new loans (id -1) or shrinks; false (unchanged) for a negative count or no memory.
    bool resize(int32_t count);
    // Appends a new loan with the next id; its index, or -1 when memory or the ids run out.
    int32_t add();
    // Writes the working loan into the loan at that index, keeping the loan's id, or into a new
    // loan when the index is outside the list. Its index, or -1 when memory or the ids run out.
    int32_t saveWorkingLoan(int32_t index);
    // Index of the loan with that id, or -1.
    int32_t findById(int32_t id) const;

    // The record's active loan id (its IDPujcky), or nothing when no record has that id.
    using RecordLoanId = std::function<std::optional<int32_t>(int32_t recordId)>;
    // Index of the active loan of the record with that id, or -1.
    int32_t activeLoanOf(int32_t recordId, const RecordLoanId& recordLoanId) const;

    // Removes every loan whose removal mark is set. The others keep their ids but may change
    // their order: each marked loan swaps with the last unmarked loan behind it.
    void removeMarked();

    // False when memory runs out.
    bool defaultOverviewColumns();
    void markViewsStale();

    // Filters and sorts the overview's rows when they need it. When memory runs out the user
    // is told and the view stays marked; false.
    bool rebuildView(Platform& platform, const CharacterOrder& order);
    // The loan a row of the view shows, or null for a row outside the view or a stale one.
    const TNMediaPujcka* loanOfRow(int32_t row) const;

    // Block versions 1-3. A damaged block fails the reader and leaves the list as it was.
    bool readBlock(FieldReader& r);
    // Version 3. False when the writer fails, or, before anything is written, when a loan holds
    // a value the file cannot store (see firstUnstorableLoan): a save must fail, not alter it.
    bool writeBlock(FieldWriter& w);
    // Index of the first loan the block cannot store as it is, or -1.
    int32_t firstUnstorableLoan() const;

private:
    void sortView(const CharacterOrder& order);

    std::vector<TNMediaPujcka> loans_;
    int32_t nextId_ = 1;
};

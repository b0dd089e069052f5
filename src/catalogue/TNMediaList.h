#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "catalogue/CatalogueColumnSets.h"
#include "catalogue/RecordView.h"
#include "catalogue/TNFiltr.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNSloupce.h"
#include "catalogue/ValueLists.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/FieldIO.h"
#include "core/LargeBuffer.h"
#include "core/PasswordVerifier.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// A value list as the catalogue keeps it: the list records refer to, and the copy the
// list editor changes until the user confirms.
template <class List>
struct EditedValueList {
    List list;
    List working;
};

// The open catalogue: header data, records, the identifier counter, value lists, column
// presets and the state of the main list's four tabs.
class TNMediaList {
public:
    static constexpr int32_t kTabCount = 4;
    enum Tab : int32_t { TabDatabaze = 0, TabSeznamPrani = 1, TabSmazane = 2, TabHledani = 3 };

    enum class HeaderResult { Ok, WrongPassword, Damaged };

    TNMediaList(const Clock& clock, const CharacterOrder& order);

    // Releases every record and gives every member the value of a new catalogue.
    void newCatalogue();

    // Bookkeeping flags.
    bool modified = false;
    bool viewsNeedRebuild = false;
    bool openFailed = false;
    int32_t formatVersion = 2;

    // Header data.
    TNString fileName;
    TNString application;
    TNDatumCas created;
    TNDatumCas saved;
    TNString name;
    TNString owner;
    bool passwordProtected = false;
    TNString passwordVerifier;
    TNString note;

    TNMediaItem workingRecord;  // the record editor's copy
    TNMediaItem fillRecord;     // what the server offered for the record being added

    EditedValueList<TNMediaKategorie> kategorie;
    EditedValueList<TNMediaKeyWords> keywords;
    EditedValueList<TNMediaVideoRegiony> regiony;
    EditedValueList<TNMediaVideoZvuky> zvuky;
    EditedValueList<TNMediaVideoTitulky> titulky;

    CatalogueColumnSets columnSets;
    TNSloupce workingColumns;  // the column chooser's copy

    int32_t currentView = TabDatabaze;
    std::array<TNFiltr, kTabCount> views;
    bool searchDone = false;

    // Records, in container (file) order. Most are kept as their stored bytes and read
    // through view(); record() turns one into a whole object that its caller may change, and
    // store() or pack() puts a changed record back into bytes. A reference record() gave and a
    // view last until the record is stored, packed or moved.
    int32_t count() const { return static_cast<int32_t>(slots_.size()); }
    RecordView view(int32_t index) const;
    // Asks the processor to fetch the start of a record's bytes, for a loop over many records
    // that will read it a few records later: those bytes lie all over a large block.
    void prefetch(int32_t index) const {
        if (index < count()) __builtin_prefetch(slots_[static_cast<size_t>(index)].stored.data());
    }
    TNMediaItem& record(int32_t index);
    // Replaces a record as a whole; false when memory runs out (the record then unchanged).
    bool store(int32_t index, const TNMediaItem& record);
    // A record record() made whole goes back to its bytes where they hold all of it; else, or
    // when memory runs out, it stays whole.
    void pack(int32_t index);
    // A copy of the whole record; false when memory runs out.
    bool copyRecord(int32_t index, TNMediaItem& target) const { return view(index).copyTo(target); }
    int32_t nextRecordId() const { return nextRecordId_; }
    // Index of the record with that ID, or -1.
    int32_t indexOfId(int32_t id) const;

    // Marks the main window keeps beside each record, never stored.
    bool toBeRemoved(int32_t index) const { return slots_[static_cast<size_t>(index)].toBeRemoved; }
    void setToBeRemoved(int32_t index, bool marked) { slots_[static_cast<size_t>(index)].toBeRemoved = marked; }
    bool found(int32_t index) const { return slots_[static_cast<size_t>(index)].found; }
    void setFound(int32_t index, bool isFound) { slots_[static_cast<size_t>(index)].found = isFound; }

    // Appends a new record of the kind with the next ID; its index, or -1 when memory runs out.
    int32_t addRecord(int32_t typ);
    // Grows with new records that have no ID yet, or shrinks from the end.
    bool resize(int32_t newCount);
    void swapRecords(int32_t first, int32_t second);
    // Permanently removes every record marked to be removed; the last kept records fill the gaps.
    void removeMarkedRecords();
    // Records with an ID of 0 or less get fresh ones; the catalogue is then modified.
    void assignMissingIdentifiers();

    // The records of a catalogue file of the current version: the bytes from the first record
    // to the end of the file, each record already checked by TNMediaItem::skip, and where each
    // one starts. They replace every record.
    bool keepStoredRecords(LargeBuffer bytes, std::span<const size_t> starts, size_t end);
    // Each record in its file form, unchanged ones copied as they were read.
    void writeRecords(FieldWriter& w) const;

    void markChanged(bool views, bool modifiedToo);
    // "Now" for whatever shows the catalogue as of today (overdue loans).
    const Clock& clock() const { return clock_; }
    void markSaved() { modified = false; }

    // True when the label is empty or no record other than the one being edited
    // (editedIndex, -1 for a new record) carries it. Case-sensitive.
    bool labelIsFree(const TNString& label, int32_t editedIndex) const;

    // Three sample records in Czech, one of each kind, for the very first start.
    void addExampleRecords();

    // The catalogue header of the file. A protected catalogue whose password does not match
    // stops after the verifier and answers WrongPassword. A password stored in the old plain
    // form is replaced by a verifier once it matched. recordCount receives the number of
    // records that follow in the file.
    HeaderResult readHeader(FieldReader& r, int version, const TNString& offeredPassword,
                            const PasswordVerifier& verifier, uint32_t& recordCount);
    void writeHeader(FieldWriter& w) const;

private:
    const Clock& clock_;
    const CharacterOrder& order_;
    struct Slot {
        std::span<const uint8_t> stored;    // the record's bytes while it has no whole object
        std::unique_ptr<uint8_t[]> packed;  // bytes store() made, when stored points there
        std::unique_ptr<TNMediaItem> whole;
        bool toBeRemoved = false;
        bool found = false;
    };
    std::vector<Slot> slots_;
    LargeBuffer fileRecords_;  // what the stored spans of records read from a file point into
    int32_t nextRecordId_ = 1;
};

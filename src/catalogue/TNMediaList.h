#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/CatalogueColumnSets.h"
#include "catalogue/TNFiltr.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNSloupce.h"
#include "catalogue/ValueLists.h"
#include "core/Arena.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/FieldIO.h"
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

    // Records, in container (file) order.
    int32_t count() const { return static_cast<int32_t>(records_.size()); }
    TNMediaItem& record(int32_t index) { return *records_[static_cast<size_t>(index)]; }
    const TNMediaItem& record(int32_t index) const { return *records_[static_cast<size_t>(index)]; }
    int32_t nextRecordId() const { return nextRecordId_; }
    // Index of the record with that ID, or -1.
    int32_t indexOfId(int32_t id) const;

    // Appends a new record of the kind with the next ID; its index, or -1 when memory runs out.
    int32_t addRecord(int32_t typ);
    // Grows with new records that have no ID yet, or shrinks from the end (the file reader's use).
    bool resize(int32_t newCount);
    void swapRecords(int32_t first, int32_t second);
    // Permanently removes every record marked KVymazani; the last kept records fill the gaps.
    void removeMarkedRecords();
    // Records with an ID of 0 or less get fresh ones; the catalogue is then modified.
    void assignMissingIdentifiers();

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
    // Made with arena::make, so that records being read come from the reader's arena.
    using RecordPtr = std::unique_ptr<TNMediaItem, arena::Delete<TNMediaItem>>;
    std::vector<RecordPtr> records_;
    int32_t nextRecordId_ = 1;
};

// The catalogue file's content, block by block, independent of where the bytes come from.
#include "document/CatalogueFile.h"

#include <new>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Arena.h"
#include "core/ByteCursor.h"
#include "core/LargeBuffer.h"

namespace catalogue_file {

namespace {

// The fewest bytes a record of either version takes; a record count the rest of the file
// cannot hold is damage, found before anything is allocated.
constexpr uint32_t kMinRecordBytes = 60;

bool readValueLists(TNMediaList& list, FieldReader& r, int version) {
    if (!list.kategorie.list.read(r) || !list.keywords.list.read(r)) return false;
    if (version == 1) return true;  // the video lists keep the defaults
    return list.regiony.list.read(r) && list.zvuky.list.read(r) && list.titulky.list.read(r);
}

// An old file's records are read into whole objects, which saving writes in the current form.
bool readOldRecords(TNMediaList& list, FieldReader& r, uint32_t count, int version) {
    arena::Arena arena;
    const arena::Scope scope(arena);
    // Records are created as they are read, so a count that lies costs nothing.
    for (uint32_t i = 0; i < count; ++i) {
        if (!list.resize(list.count() + 1)) {
            r.fail();
            return false;
        }
        if (!list.record(list.count() - 1).read(r, version)) return false;
    }
    return r.ok();
}

// The records are kept as the file holds them: the rest of the file is taken into memory in
// one piece, and each record is checked as reading it would check it, keeping nothing else.
bool readRecords(TNMediaList& list, FieldReader& r, uint32_t count, int version) {
    if (!r.countFits(count, kMinRecordBytes, kMaxRecords)) return false;
    if (version != TNMediaItem::kFileVersion) return readOldRecords(list, r, count, version);
    const uint64_t rest = r.remaining();
    LargeBuffer bytes = allocateLargeBuffer(static_cast<size_t>(rest));
    std::vector<size_t> starts;
    try {
        if (!bytes) throw std::bad_alloc();
        starts.reserve(count);
    } catch (const std::bad_alloc&) {
        r.fail();
        return false;
    }
    if (!r.raw(bytes.get(), static_cast<size_t>(rest))) return false;
    ByteCursor records(std::span<const uint8_t>(bytes.get(), static_cast<size_t>(rest)));
    for (uint32_t i = 0; i < count; ++i) {
        starts.push_back(static_cast<size_t>(records.position() - bytes.get()));
        if (!TNMediaItem::skip(records)) return false;
    }
    const auto end = static_cast<size_t>(records.position() - bytes.get());
    if (!list.keepStoredRecords(std::move(bytes), starts, end)) {
        r.fail();
        return false;
    }
    return true;
}

}  // namespace

ReadResult read(CatalogueDocument& doc, FieldReader& r, const TNString& password, const PasswordVerifier& verifier) {
    doc.makeNew();
    uint16_t program = 0;
    const uint16_t version = readHeader(r, kMagic, &program);
    if (version != 1 && version != 2) return ReadResult::Foreign;
    TNMediaList& list = doc.list;
    list.formatVersion = version;

    uint32_t recordCount = 0;
    switch (list.readHeader(r, version, password, verifier, recordCount)) {
        case TNMediaList::HeaderResult::WrongPassword: {
            // The verifier is kept, so that a password typed later can be checked against it.
            TNString kept = std::move(list.passwordVerifier);
            doc.makeNew();
            list.passwordVerifier = std::move(kept);
            return ReadResult::WrongPassword;
        }
        case TNMediaList::HeaderResult::Damaged:
            doc.makeNew();
            return ReadResult::Damaged;
        case TNMediaList::HeaderResult::Ok:
            break;
    }
    if (!doc.loans.readBlock(r) || !readValueLists(list, r, version) || !readRecords(list, r, recordCount, version)) {
        doc.makeNew();
        return ReadResult::Damaged;
    }
    list.formatVersion = version;
    return ReadResult::Ok;
}

bool write(CatalogueDocument& doc, FieldWriter& w) {
    TNMediaList& list = doc.list;
    writeHeader(w, kMagic, kVersion, app::kProgramNumber);
    list.writeHeader(w);
    if (!doc.loans.writeBlock(w)) return false;
    list.kategorie.list.write(w);
    list.keywords.list.write(w);
    list.regiony.list.write(w);
    list.zvuky.list.write(w);
    list.titulky.list.write(w);
    list.writeRecords(w);
    return w.ok();
}

}  // namespace catalogue_file

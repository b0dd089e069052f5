// The catalogue file's content, block by block, independent of where the bytes come from.
#include "document/CatalogueFile.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Arena.h"
#include "core/ByteCursor.h"
#include "core/LargeBuffer.h"
#include "core/ReadAhead.h"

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

// Read in chunks: checking the records of one chunk and reading the next overlap.
constexpr size_t kChunkBytes = size_t{128} << 10;

// Checks `count` records, each as reading it would check it, window by window as `ahead` reads
// them; a record a chunk cuts is checked once the rest of it is in, so a cut is never taken for
// damage. Calls kept(start, end) for each record.
template <class Kept>
bool checkRecords(ReadAhead& ahead, uint32_t count, Kept&& kept) {
    std::span<const uint8_t> carried;
    uint32_t checked = 0;
    while (checked < count) {
        const std::optional<ReadAhead::Window> window = ahead.next(carried);
        if (!window) return false;
        ByteCursor records(window->bytes);
        const uint8_t* unchecked = window->bytes.data();
        while (checked < count && TNMediaItem::skip(records)) {
            kept(unchecked, records.position());
            ++checked;
            unchecked = records.position();
        }
        if (checked == count) break;
        if (window->last) return false;  // all of the record was there: it is damaged
        carried = std::span(unchecked, window->bytes.data() + window->bytes.size());
    }
    return true;
}

// The records are kept as the file holds them: the rest of the file is taken into memory in
// one piece, and each record is checked as reading it would check it, keeping nothing else.
bool readRecords(TNMediaList& list, FieldReader& r, uint32_t count, int version) {
    if (!r.countFits(count, kMinRecordBytes, kMaxRecords)) return false;
    if (version != TNMediaItem::kFileVersion) return readOldRecords(list, r, count, version);
    const auto rest = static_cast<size_t>(r.remaining());
    LargeBuffer bytes = allocateLargeBuffer(rest);
    std::vector<size_t> starts;
    size_t end = 0;
    try {
        if (!bytes) throw std::bad_alloc();
        starts.reserve(count);
        ReadAhead ahead(r, std::span<uint8_t>(bytes.get(), rest), kChunkBytes);
        const bool checked = checkRecords(ahead, count, [&](const uint8_t* start, const uint8_t* stop) {
            starts.push_back(static_cast<size_t>(start - bytes.get()));
            end = static_cast<size_t>(stop - bytes.get());
        });
        if (!checked) return false;
    } catch (const std::exception&) {  // no memory or no thread for reading ahead
        r.fail();
        return false;
    }
    if (!list.keepStoredRecords(std::move(bytes), starts, end)) {
        r.fail();
        return false;
    }
    return true;
}

// For telling how many records there are: the chunks are read into two buffers in turn, so
// no memory is needed for all of the file.
bool checkRecords(FieldReader& r, uint32_t count) {
    constexpr size_t kRoomBytes = size_t{64} << 10;  // for a record carried over, unless larger
    try {
        ReadAhead ahead(r, kChunkBytes, kRoomBytes);
        return checkRecords(ahead, count, [](const uint8_t*, const uint8_t*) {});
    } catch (const std::exception&) {
        return false;
    }
}

bool readRecords(TNMediaList& list, FieldReader& r, uint32_t count, int version, uint32_t* onlyCounted) {
    if (!onlyCounted) return readRecords(list, r, count, version);
    if (version != TNMediaItem::kFileVersion) {
        if (!readRecords(list, r, count, version)) return false;
        *onlyCounted = static_cast<uint32_t>(list.count());
        return true;
    }
    if (!r.countFits(count, kMinRecordBytes, kMaxRecords) || !checkRecords(r, count)) return false;
    *onlyCounted = count;
    return true;
}

ReadResult readBody(CatalogueDocument& doc, FieldReader& r, const TNString& password, const PasswordVerifier& verifier,
                    uint32_t* onlyCounted) {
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
    if (!doc.loans.readBlock(r) || !readValueLists(list, r, version) ||
        !readRecords(list, r, recordCount, version, onlyCounted)) {
        doc.makeNew();
        return ReadResult::Damaged;
    }
    list.formatVersion = version;
    return ReadResult::Ok;
}

}  // namespace

ReadResult read(CatalogueDocument& doc, FieldReader& r, const TNString& password, const PasswordVerifier& verifier) {
    return readBody(doc, r, password, verifier, nullptr);
}

ReadResult readCountingRecords(CatalogueDocument& doc, FieldReader& r, const TNString& password,
                               const PasswordVerifier& verifier, uint32_t& recordCount) {
    recordCount = 0;
    return readBody(doc, r, password, verifier, &recordCount);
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

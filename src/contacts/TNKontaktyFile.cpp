/*
 * Reads and writes the whole contacts file: header, creator, contact count, groups, next id,
 * columns, extension fields, then the contacts. readBody and write must keep the same order. read
 * starts from a reset address book and resets again on failure, so nothing half read remains.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>

#include "contacts/TNKontakty.h"
#include "core/AppIdentity.h"

namespace {

// The other product may follow each contact with bytes of its own; we drop them.
bool skipBytes(FieldReader& r, uint32_t n) {
    std::array<uint8_t, 256> chunk;
    while (n > 0) {
        const uint32_t step = std::min<uint32_t>(n, chunk.size());
        if (!r.raw(chunk.data(), step)) return false;
        n -= step;
    }
    return true;
}

}  // namespace

bool TNKontakty::read(FieldReader& r) {
    reset();
    uint16_t programNumber = 0;  // whose program wrote the file does not matter
    if (readHeader(r, kMagic, &programNumber) != kFileVersion || !readBody(r)) {
        r.fail();
        reset();
        return false;
    }
    return true;
}

bool TNKontakty::readBody(FieldReader& r) {
    r.text8(creator);
    const uint32_t stored = r.u4();
    // Checked early, before the groups are read; whether the records fit in the file can only be
    // judged once the extension length is known.
    if (stored > kCapacity) return false;
    if (!groups.read(r)) return false;
    nextContactId_ = r.i4();
    if (!columns.read(r)) return false;
    extensionFlag = r.i4();
    extensionLength = r.i4();
    const uint32_t extension = extensionFlag > 0 ? static_cast<uint32_t>(extensionLength) : 0;
    // Summed in 64 bits and then capped. A length of -1 becomes 4294967295; adding 93 in 32 bits
    // would wrap to 92 and make the records look small.
    const uint64_t recordBytes = uint64_t{TNKontakt::kMinimumFileBytes} + extension;
    if (!r.countFits(stored,
                     static_cast<uint32_t>(std::min<uint64_t>(recordBytes, std::numeric_limits<uint32_t>::max())),
                     kCapacity))
        return false;
    std::vector<TNKontakt> loaded;
    try {
        loaded.resize(stored);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The extension bytes follow each contact, so they must be skipped before the next one is
    // read.
    for (TNKontakt& contact : loaded)
        if (!contact.read(r) || !skipBytes(r, extension)) return false;
    contacts_ = std::move(loaded);
    return r.ok();
}

void TNKontakty::write(FieldWriter& w) const {
    writeHeader(w, kMagic, kFileVersion, app::kProgramNumber);
    w.text8(creator);
    w.u4(static_cast<uint32_t>(contacts_.size()));
    groups.write(w);
    w.i4(nextContactId_);
    columns.write(w);
    // Zero here tells readBody to expect no bytes after each contact.
    w.u4(0);  // extension flag
    w.u4(0);  // extension length
    for (const TNKontakt& contact : contacts_) contact.write(w);
}

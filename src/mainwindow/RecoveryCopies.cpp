/*
 * Stores unsaved catalogue or contacts data as copies in a folder and finds them again later. A
 * snapshot is first serialized into memory and owns its bytes, so writing it out no longer touches
 * the live document. On disk each copy has a note holding the path of the file it belongs to, and
 * find() needs both. The note is therefore written last and removed or moved first, so that an
 * interruption between the two steps leaves a copy that is not offered.
 */
#include "mainwindow/RecoveryCopies.h"

#include <chrono>
#include <ctime>
#include <string>

#include "core/ByteStream.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"

namespace fs = std::filesystem;

namespace recovery {

namespace {

constexpr std::string_view kNoteMagic = "Lumidex_Obnova";
constexpr uint16_t kNoteVersion = 1;

const char* fileName(Kind kind) { return kind == Kind::Catalogue ? "databaze.dtb" : "kontakty.dat"; }

// The note's name is the copy's name with an ending added, for example "kontakty.dat.zdroj".
fs::path notePath(const fs::path& folder, Kind kind) { return folder / (std::string(fileName(kind)) + ".zdroj"); }

// Serializes through `body` into the buffer passed in, so that its memory can be used again. If
// either the body or the writer reports a failure, the partial bytes are dropped and no snapshot
// results.
template <typename Body>
std::optional<Snapshot> take(Kind kind, TNString origin, std::vector<uint8_t> reused, Body&& body) {
    MemoryOutput out(std::move(reused));
    FieldWriter w(out);
    if (!body(w) || !w.ok()) return std::nullopt;
    return Snapshot{kind, out.takeBytes(), std::move(origin)};
}

std::optional<TNString> readOrigin(const fs::path& note) {
    FileInput in;
    if (!in.open(note)) return std::nullopt;
    FieldReader r(in);
    // A header that does not yield version 1 counts the same as a missing note, and find() then
    // offers nothing.
    if (readHeader(r, kNoteMagic) != kNoteVersion) return std::nullopt;
    TNString origin;
    if (!r.text16(origin)) return std::nullopt;
    return origin;
}

}  // namespace

std::optional<Snapshot> takeCatalogue(CatalogueDocument& document, std::vector<uint8_t> reused) {
    return take(Kind::Catalogue, document.list.fileName, std::move(reused),
                [&document](FieldWriter& w) { return catalogue_file::write(document, w); });
}

std::optional<Snapshot> takeContacts(const TNKontakty& contacts, const TNString& origin, std::vector<uint8_t> reused) {
    return take(Kind::Contacts, origin, std::move(reused), [&contacts](FieldWriter& w) {
        contacts.write(w);
        return true;
    });
}

fs::path folder(const fs::path& dataFolder) { return dataFolder / "obnova"; }

fs::path copyPath(const fs::path& folder, Kind kind) { return folder / fileName(kind); }

bool write(const fs::path& folder, const Snapshot& snapshot, FileOps& ops) {
    std::error_code ec;
    // The error is not examined here; success is judged by the two saves below.
    fs::create_directories(folder, ec);
    const auto raw = [&snapshot](FieldWriter& w) {
        w.raw(snapshot.bytes.data(), snapshot.bytes.size());
        return true;
    };
    const auto note = [&snapshot](FieldWriter& w) {
        writeHeader(w, kNoteMagic, kNoteVersion);
        w.text16(snapshot.origin);
        return true;
    };
    return saveSafely(copyPath(folder, snapshot.kind), raw, ops) &&
           saveSafely(notePath(folder, snapshot.kind), note, ops);
}

void remove(const fs::path& folder, Kind kind) {
    // Errors are collected and ignored, and a file that is already gone is not an error for
    // fs::remove.
    std::error_code ec;
    // The note first: a copy without one is not offered.
    fs::remove(notePath(folder, kind), ec);
    fs::remove(copyPath(folder, kind), ec);
}

std::optional<Found> find(const fs::path& folder, Kind kind) {
    std::error_code ec;
    const fs::path copy = copyPath(folder, kind);
    // Reading the time also serves as the test for existence: a missing copy sets `ec`.
    const fs::file_time_type taken = fs::last_write_time(copy, ec);
    if (ec) return std::nullopt;
    const std::optional<TNString> origin = readOrigin(notePath(folder, kind));
    if (!origin) return std::nullopt;
    Found found{kind, copy, *origin, taken};
    // Changes that never had a file have nothing to be compared with, so their copy is returned as
    // it is.
    if (origin->length() > 0) {
        // If the file's time cannot be read, for instance because the file was deleted, the copy
        // is still offered. With a copy taken at 10:03, a file saved at 10:05 puts it aside, while
        // one saved at 10:01 lets it be offered.
        const fs::file_time_type saved = fs::last_write_time(toPath(*origin), ec);
        // A file saved in the same tick of the file clock as the copy may be older or newer:
        // such a copy is offered rather than put aside unasked.
        if (!ec && saved > taken) {
            putAside(folder, found);
            return std::nullopt;
        }
    }
    return found;
}

std::string timeText(fs::file_time_type time, const char* format) {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    // strftime returns 0 when the result does not fit into the buffer, which gives an empty string
    // here.
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

bool putAside(const fs::path& folder, const Found& found) {
    const fs::path aside = folder / "odlozene";
    std::error_code ec;
    fs::create_directories(aside, ec);
    // A catalogue copy of 5 March 2024, 14:25:30 becomes "20240305_142530_databaze.dtb", so copies
    // of different seconds lie side by side.
    const std::string name = timeText(found.taken, "%Y%m%d_%H%M%S") + "_" + fileName(found.kind);
    fs::rename(notePath(folder, found.kind), aside / (name + ".zdroj"), ec);
    fs::rename(found.copy, aside / name, ec);
    return !ec;
}

}  // namespace recovery

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/TNKontakty.h"
#include "core/FileOps.h"
#include "core/TNString.h"
#include "document/CatalogueDocument.h"

// Unsaved changes kept in the account's data folder while the program runs, so that a crash,
// a power cut or a killed program loses minutes of work at most. A copy has the format of the
// file it stands for (lumidex-cli reads it, a protected catalogue stays protected); a note
// beside it names that file. Copies never go over the user's files.
namespace recovery {

enum class Kind { Catalogue, Contacts };
inline constexpr Kind kKinds[] = {Kind::Catalogue, Kind::Contacts};

// Seconds between two copies while something is modified (type 2); 0 or less: no copies.
inline constexpr std::string_view kIntervalSetting = "IntervalObnovy";
inline constexpr int32_t kDefaultIntervalSeconds = 120;

// The unsaved state, taken on the UI thread and written anywhere later.
struct Snapshot {
    Kind kind = Kind::Catalogue;
    std::vector<uint8_t> bytes;  // the file as a save would write it
    TNString origin;             // the file the changes belong to; empty when it has none yet
};

// `reused`: the bytes of an earlier snapshot, written over.
std::optional<Snapshot> takeCatalogue(CatalogueDocument& document, std::vector<uint8_t> reused = {});
std::optional<Snapshot> takeContacts(const TNKontakty& contacts, const TNString& origin,
                                     std::vector<uint8_t> reused = {});

std::filesystem::path folder(const std::filesystem::path& dataFolder);
std::filesystem::path copyPath(const std::filesystem::path& folder, Kind kind);

// The copy first, then its note: a copy without a note is never offered.
bool write(const std::filesystem::path& folder, const Snapshot& snapshot, FileOps& ops);
void remove(const std::filesystem::path& folder, Kind kind);

// A copy left by a run that did not end cleanly, newer than the file it belongs to.
struct Found {
    Kind kind = Kind::Catalogue;
    std::filesystem::path copy;
    TNString origin;
    std::filesystem::file_time_type taken;
};
// A copy older than its file was overtaken by a save; it is put aside, not offered.
std::optional<Found> find(const std::filesystem::path& folder, Kind kind);
// Moves the copy and its note into "odlozene", under a name of its time; never deletes.
bool putAside(const std::filesystem::path& folder, const Found& found);

// A copy's time in local time, in strftime's format.
std::string timeText(std::filesystem::file_time_type time, const char* format);

}  // namespace recovery

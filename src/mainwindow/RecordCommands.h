#pragma once

#include <cstdint>
#include <span>

#include "catalogue/TNMediaList.h"
#include "core/platform/Platform.h"

// The "Databáze" commands that change records, given the records of the marked rows.
// Each tells the user why it refused; true when records changed (the caller then marks the
// catalogue changed and rebuilds the list). Callers hold the search worker off the records.
namespace record_commands {

inline constexpr int32_t kMaxRecords = 100000;

// False, with the capacity message, when no further record fits.
bool hasRoomForRecord(const TNMediaList& list, Platform& platform);

// On " Smazané " asks, then removes the records for good; elsewhere moves them there.
bool deleteRecords(TNMediaList& list, std::span<const int32_t> marked, Platform& platform);

// Only from " Smazané ": the records return to their tabs.
bool restoreRecords(TNMediaList& list, std::span<const int32_t> marked, Platform& platform);

// A copy of the record without its identifiers; its index, or -1 (told) when none is selected
// or memory runs out. No capacity check, as ever.
int32_t duplicateRecord(TNMediaList& list, int32_t index, Platform& platform);

}  // namespace record_commands

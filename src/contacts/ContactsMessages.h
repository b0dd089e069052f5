#pragma once

#include <cstdint>
#include <string_view>

#include "core/TNString.h"

// Texts of the contacts' messages that are put together.
namespace contactsMessage {
TNString openFailed(const TNString& path);
TNString saveFailed(const TNString& path);
TNString currentFile(const TNString& path);
// The address book is full; titled limitTitle() with the information icon.
TNString limitReached();
TNString limitTitle();
// A box's text is longer than the file keeps for it; `name` is the box's caption (UTF-8).
TNString textTooLong(std::string_view name, int32_t capacity);
}  // namespace contactsMessage

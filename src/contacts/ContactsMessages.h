#pragma once

#include "core/TNString.h"

// Texts of the contacts file messages that name a file.
namespace contactsMessage {
TNString openFailed(const TNString& path);
TNString saveFailed(const TNString& path);
TNString currentFile(const TNString& path);
}  // namespace contactsMessage

#pragma once

#include <filesystem>
#include <optional>

#include "cli/CliServices.h"
#include "cli/Outcome.h"
#include "contacts/TNKontakty.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "users/TNUzivatele.h"

// Each loader reads a file already known to be of its kind; a failure is told as the
// tool's outcome. They read as the program does, conversions of older forms included.

// Without a password, a protected catalogue's password is asked for once when someone can be asked.
// With onlyCounted, the records are checked and counted into it rather than kept.
Outcome loadCatalogue(const std::filesystem::path& path, const TNString& password, CliServices& services,
                      CatalogueDocument& doc, uint32_t* onlyCounted = nullptr);
extern const char* const kPasswordNotCp1250;
// The settings are only what opening a contacts file reads and writes.
Outcome loadContacts(const std::filesystem::path& path, CliServices& services, TNSetup& settings, TNKontakty& contacts);
Outcome loadSettings(const std::filesystem::path& path, TNSetup& setup);
Outcome loadUsers(const std::filesystem::path& path, TNUzivatele& users);

// The model names files by absolute Windows-1250 paths; nothing when the path cannot be one.
std::optional<TNString> absolutePathText(const std::filesystem::path& path);

// A settings store as the program builds one: defaults, with every password entry registered.
void registerPasswordSettings(TNSetup& setup);

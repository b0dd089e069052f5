/*
 * Fills a model object from a path whose kind is already known, and translates each reader's own
 * result into an exit code and a message that starts with the path. Catalogues take the longest
 * route: one read with the given password and, if that fails for want of one, a second read with a
 * password typed by the user. Settings and users get a single load, while contacts first need
 * their path as absolute Windows-1250 text.
 */
#include "cli/Loaders.h"

#include <string>
#include <system_error>

#include "contacts/ContactsStorage.h"
#include "core/ByteStream.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "document/CatalogueFile.h"

namespace fs = std::filesystem;

namespace {

Outcome damaged(const fs::path& path, std::string_view kind) {
    return Outcome::failure(ExitCode::Damaged, path.string() + ": damaged " + std::string(kind) + " file");
}

// Makes one attempt with one password. The file is opened afresh on each call, so the retry in
// loadCatalogue starts again from the first byte. A non-null onlyCounted selects the counting
// reader.
Outcome readCatalogue(const fs::path& path, const TNString& password, CliServices& services, CatalogueDocument& doc,
                      uint32_t* onlyCounted) {
    FileInput in;
    if (!in.open(path)) return Outcome::failure(ExitCode::Unreadable, path.string() + ": cannot be read");
    FieldReader r(in);
    const catalogue_file::ReadResult result =
        onlyCounted ? catalogue_file::readCountingRecords(doc, r, password, services.verifier, *onlyCounted)
                    : catalogue_file::read(doc, r, password, services.verifier);
    switch (result) {
        case catalogue_file::ReadResult::Ok:
            // As opening in the program does: records without an identifier get one.
            doc.list.assignMissingIdentifiers();
            return Outcome::success();
        case catalogue_file::ReadResult::Foreign:
            return Outcome::failure(ExitCode::UnknownKind, path.string() + ": unsupported catalogue version");
        case catalogue_file::ReadResult::WrongPassword:
            // An empty password means that none was given, so the message tells how to supply one
            // instead of calling it wrong.
            return Outcome::failure(
                ExitCode::WrongPassword,
                path.string() + (password.empty() ? ": the catalogue is protected; give its password in "
                                                    "LUMIDEX_PASSWORD or on a terminal"
                                                  : ": wrong password"));
        // Leaves the switch for the shared message below it.
        case catalogue_file::ReadResult::Damaged:
            break;
    }
    return damaged(path, "catalogue");
}

}  // namespace

const char* const kPasswordNotCp1250 = "the password holds characters Windows-1250 cannot";

Outcome loadCatalogue(const fs::path& path, const TNString& password, CliServices& services, CatalogueDocument& doc,
                      uint32_t* onlyCounted) {
    const Outcome loaded = readCatalogue(path, password, services, doc, onlyCounted);
    // Asking helps only when the password was missing: one that was given and did not fit is
    // reported as wrong, and other failures pass through unchanged. askPassword may be unset, and
    // then the first result stands.
    if (loaded.code != ExitCode::WrongPassword || !password.empty() || !services.askPassword) return loaded;
    const auto typed = services.askPassword(path.string());
    // No answer and an empty answer both return the first outcome, whose message names the ways to
    // give a password.
    if (!typed || typed->empty()) return loaded;
    // The reader takes Windows-1250 text, so a typed character that has no place there ends as a
    // usage error, without a second read.
    const auto typedText = cp1250::fromUtf8(*typed);
    if (!typedText) return Outcome::failure(ExitCode::Usage, kPasswordNotCp1250);
    return readCatalogue(path, *typedText, services, doc, onlyCounted);
}

Outcome loadContacts(const fs::path& path, CliServices& services, TNSetup& settings, TNKontakty& contacts) {
    const auto text = absolutePathText(path);
    if (!text)
        return Outcome::failure(ExitCode::Unreadable, path.string() + ": the path cannot be held in Windows-1250");
    ContactsFileContext context(settings, services.platform);
    if (!openContacts(contacts, *text, false, context)) return damaged(path, "contacts");
    return Outcome::success();
}

Outcome loadSettings(const fs::path& path, TNSetup& setup) {
    return setup.load(path) ? Outcome::success() : damaged(path, "settings");
}

Outcome loadUsers(const fs::path& path, TNUzivatele& users) {
    return users.load(path) ? Outcome::success() : damaged(path, "users");
}

std::optional<TNString> absolutePathText(const fs::path& path) {
    // With an error_code, fs::absolute reports failure through ec instead of throwing, which lets
    // the caller get an empty result.
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    return fromPath(absolute);
}

void registerPasswordSettings(TNSetup& setup) {
    // The proxy password is remembered in protected form like the catalogue's.
    setup.registerSecret("Proxy_Pass");
}

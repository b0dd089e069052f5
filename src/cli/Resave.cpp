/*
 * Hands each kind of model object to its own save routine and turns the resulting bool into an
 * outcome, with the target path in the message on failure. Catalogues go through saveSafely with a
 * callback that writes the fields, while contacts first need the target as absolute Windows-1250
 * text.
 */
#include "cli/Resave.h"

#include "cli/Loaders.h"
#include "contacts/ContactsStorage.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"

namespace fs = std::filesystem;

namespace {

Outcome written(bool ok, const fs::path& target) {
    return ok ? Outcome::success()
              : Outcome::failure(ExitCode::WriteFailed, target.string() + ": could not be written");
}

}  // namespace

Outcome resave(CatalogueDocument& doc, const fs::path& target, CliServices&) {
    return written(saveSafely(target, [&doc](FieldWriter& w) { return catalogue_file::write(doc, w); }), target);
}

Outcome resave(TNKontakty& contacts, const fs::path& target, CliServices& services) {
    const auto text = absolutePathText(target);
    if (!text)
        return Outcome::failure(ExitCode::WriteFailed, target.string() + ": the path cannot be held in Windows-1250");
    // These settings live only for this call, so whatever saving the contacts changes in them is
    // dropped afterwards.
    TNSetup settings;
    ContactsFileContext context(settings, services.platform);
    return written(saveContacts(contacts, *text, false, context), target);
}

Outcome resave(TNSetup& setup, const fs::path& target, CliServices&) { return written(setup.save(target), target); }

Outcome resave(TNUzivatele& users, const fs::path& target, CliServices&) { return written(users.save(target), target); }

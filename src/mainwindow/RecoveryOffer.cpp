/*
 * Asks the user about recovery copies that an earlier run left behind and restores those that are
 * accepted. For each kind, find() supplies a candidate, the question decides, and the copy is then
 * opened like an ordinary file but recorded under its original path. The keeper adopts a restored
 * copy, so later ticks replace or remove it; a declined one is put aside. An encrypted catalogue
 * may finish only after its password is given, so its last steps travel in a callback.
 */
#include "mainwindow/RecoveryOffer.h"

#include <string>

#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "mainwindow/StartupSteps.h"

using recovery::Kind;

namespace {

bool wanted(ProgramObjects& o, const recovery::Found& found) {
    const bool catalogue = found.kind == Kind::Catalogue;
    // An empty origin means the changes were never saved to a file, so the question uses a
    // description in place of a path.
    const TNString file = found.origin.length() > 0
                              ? found.origin
                              : cz(catalogue ? "dosud neuložená databáze" : "dosud neuložené kontakty");
    const std::string question = std::string(cz("Program nebyl minule řádně ukončen. Obnovit neuložené změny z " +
                                                recovery::timeText(found.taken, "%d.%m.%Y %H:%M") + "?\n\n" +
                                                (catalogue ? "Databáze: " : "Kontakty: "))
                                                 .view()) +
                                 std::string(file.view());
    return o.platform.messageBox(TNString(question), cz("Obnovení neuložených změn"), Platform::Buttons::YesNo,
                                 Platform::Icon::Question) == Platform::kYes;
}

// The copy's content becomes the catalogue of its file, modified; the covers stay those of
// that file. A copy that cannot be read leaves the file as it was opened.
void restoreCatalogue(ProgramObjects& o, RecoveryKeeper& keeper, const recovery::Found& found, const TNString& copy) {
    // Copied by value into the lambda below, which may run only after the password is entered,
    // when `found` no longer exists. The program objects and the keeper are captured by reference
    // and must outlive that moment.
    const TNString origin = found.origin;
    const auto asChangesOfOrigin = [&o, &keeper, origin] {
        // takeCatalogue reads the origin of the next snapshot from this name, so it has to be the
        // user's file again and not the recovery copy.
        o.document.list.fileName = origin;
        o.setup.setText("SouborMediaList", origin, setupType::Text);
        o.document.restoredSource.clear();
        keeper.adopt(Kind::Catalogue);
    };
    CatalogueFileServices services = startup::catalogueServices(o);
    switch (catalogue_file::open(o.document, copy, false, services)) {
        case catalogue_file::OpenResult::Loaded:
            asChangesOfOrigin();
            break;
        case catalogue_file::OpenResult::PasswordNeeded:
            // The document is not open yet; the steps are left for later, and until they run the
            // copy is not adopted.
            o.document.passwordWanted->afterOpen = asChangesOfOrigin;
            break;
        case catalogue_file::OpenResult::NotLoaded:
            // Returns to the user's own file after the failed attempt; changes without a file have
            // nothing to go back to.
            if (origin.length() > 0) catalogue_file::open(o.document, origin, true, services);
            break;
    }
}

void restoreContacts(ProgramObjects& o, RecoveryKeeper& keeper, const recovery::Found& found, const TNString& copy) {
    ContactsFileContext context = startup::contactsContext(o);
    if (openContacts(o.contacts, copy, false, context)) {
        // The keeper takes the origin of contacts snapshots from this setting, so it must name the
        // user's file before the next tick. An empty origin is stored as well and keeps the
        // contacts without a file.
        o.setup.setText(contactsSetting::kFile, found.origin, setupType::Text);
        keeper.adopt(Kind::Contacts);
    } else if (found.origin.length() > 0) {
        openContacts(o.contacts, found.origin, true, context);
    }
}

}  // namespace

void offerRecovery(ProgramObjects& o, RecoveryKeeper& keeper) {
    // Without a data folder there is no place to look for copies.
    if (o.common.dataFolder().empty()) return;
    const std::filesystem::path folder = recovery::folder(o.common.dataFolder());
    for (const Kind kind : recovery::kKinds) {
        const std::optional<recovery::Found> found = recovery::find(folder, kind);
        if (!found) continue;
        const std::optional<TNString> copy = fromPath(found->copy);
        // A copy whose path cannot be turned into program text is put aside without a question, as
        // the test for it comes first. Declining one kind does not stop the loop, so the other is
        // still offered.
        if (!copy || !wanted(o, *found)) {
            recovery::putAside(folder, *found);
            continue;
        }
        if (kind == Kind::Catalogue)
            restoreCatalogue(o, keeper, *found, *copy);
        else
            restoreContacts(o, keeper, *found, *copy);
    }
}

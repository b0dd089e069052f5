#include "contacts/ContactsStorage.h"

#include <filesystem>
#include <system_error>

#include "backup/DamagedFileCopy.h"
#include "contacts/ContactsMessages.h"
#include "core/ByteStream.h"
#include "core/Cp1250.h"
#include "core/FieldIO.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "core/TNSetupItem.h"

namespace {

namespace fs = std::filesystem;

// A relative path would depend on the current folder, which the program never relies on.
bool usablePath(const TNString& path) { return path.length() > 3 && toPath(path).is_absolute(); }

// In portable mode the current file is the one of that name in the user's data folder.
TNString resolvePath(const TNString& path, bool asCurrentFile, const ContactsFileContext& context) {
    if (!asCurrentFile || context.portableDataFolder.empty()) return path;
    const fs::path name = toPath(path).filename();
    if (name.empty()) return path;
    return fromPath(toPath(context.portableDataFolder) / name).value_or(path);
}

void setFileSetting(ContactsFileContext& context, const TNString& path) {
    context.setup.setText(contactsSetting::kFile, path, setupType::Text);
}

bool startNewAddressBook(TNKontakty& contacts, const TNString& path, const TNString& fileSettingAfter,
                         ContactsFileContext& context, const TNString& keptAside = {}) {
    // Where a damaged file was kept aside the user must hear of it, first start or not.
    if (context.setup.getFlag(contactsSetting::kFirstOpened) || !keptAside.empty()) {
        const TNString message(std::string(contactsMessage::openFailed(path).view()) + std::string(keptAside.view()));
        context.platform.messageBox(message, cz("Kontakty nelze otevřít"), Platform::Buttons::Ok,
                                    Platform::Icon::Error);
    }
    contacts.reset();
    contacts.modified = true;
    setFileSetting(context, fileSettingAfter);
    return false;
}

}  // namespace

bool openContacts(TNKontakty& contacts, const TNString& requested, bool asCurrentFile, ContactsFileContext& context) {
    const TNString path = resolvePath(requested, asCurrentFile, context);
    std::error_code ec;
    if (!usablePath(path) || !fs::exists(toPath(path), ec)) {
        // Nothing is there to overwrite: the new address book will be saved under this name.
        return startNewAddressBook(contacts, path, asCurrentFile ? path : TNString(), context);
    }
    FileInput in;
    if (!in.open(toPath(path))) return false;
    FieldReader reader(in);
    if (!contacts.read(reader)) {
        // The empty address book must not silently replace a file that may still be
        // recoverable, nor the current file when another one was chosen; a current file is
        // also kept aside, as the user may still save over it by hand.
        in.close();
        TNString keptAside;
        if (asCurrentFile) {
            const SystemClock systemClock;
            const Clock& clock = context.clock ? *context.clock : systemClock;
            keptAside = damaged_file::keepCopyAndTell(toPath(path), clock.now());
        }
        return startNewAddressBook(contacts, path, TNString(), context, keptAside);
    }
    in.close();
    contacts.sort();
    context.setup.setInt(contactsSetting::kFirstOpened, 1, setupType::Flag);
    contacts.modified = !asCurrentFile;
    contacts.viewStale = true;
    setFileSetting(context, asCurrentFile ? path : TNString());
    return true;
}

bool saveContacts(TNKontakty& contacts, const TNString& requested, bool asCurrentFile, ContactsFileContext& context) {
    const TNString path = resolvePath(requested, asCurrentFile, context);
    if (!usablePath(path)) return false;
    const bool written = saveSafely(
        toPath(path),
        [&contacts](FieldWriter& w) {
            contacts.write(w);
            return w.ok();
        },
        *context.fileOps);
    if (!written) return false;
    if (asCurrentFile) {
        contacts.modified = false;
        setFileSetting(context, path);
    }
    if (context.setup.getFlag(contactsSetting::kAutomaticCopy) && context.automaticCopy) context.automaticCopy(path);
    return true;
}

/*
 * Carries out the commands on the contacts file: new, open, save, save as, and the questions
 * before closing. The current file's path is kept in the settings under contactsSetting::kFile and
 * is read from there whenever it is needed. New and open replace the address book, so they first
 * go through offerToSaveContacts and stop when it returns false. Saves on request share
 * saveAsCurrentFile, which shows an error on failure, while closing calls saveContacts directly
 * because it handles failure in its own way.
 */
#include "contacts/ContactsCommands.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "contacts/ContactsMessages.h"
#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"

namespace {

using Buttons = Platform::Buttons;
using Icon = Platform::Icon;

TNString currentFile(const ContactsFileContext& context) { return context.setup.getText(contactsSetting::kFile); }

// More than three characters are needed: a setting of length 3 still counts as unnamed, one of
// length 4 as a file.
bool hasFileName(const ContactsFileContext& context) { return context.setup.getTextLength(contactsSetting::kFile) > 3; }

// A name that cannot be turned back into text becomes empty, so the dialog then has no name to
// propose.
TNString fileNamePart(const TNString& path) { return fromPath(toPath(path).filename()).value_or(TNString()); }

// The dialog proposes the current file's name and remembers the folder of the chosen file.
std::optional<TNString> chooseFile(ContactsFileContext& context, FileDialogRequest::Kind kind, std::string_view title,
                                   std::string_view filter, std::string_view folderSetting) {
    const FileDialogRequest request{kind, cz(title), cz(filter), "dat", fileNamePart(currentFile(context)), {}};
    const auto chosen = chooseFileRememberingFolder(context.platform, context.setup, request, folderSetting);
    if (!chosen) return std::nullopt;
    return chosen->path;
}

std::optional<TNString> chooseSaveAsFile(ContactsFileContext& context) {
    return chooseFile(context, FileDialogRequest::Kind::Save, "Uložit kontakty jako...", "Kontakty|*.dat",
                      contactsSetting::kSaveDir);
}

// The user asked for this save, so a failure must not pass unnoticed.
bool saveAsCurrentFile(TNKontakty& contacts, const TNString& path, ContactsFileContext& context) {
    if (saveContacts(contacts, path, true, context)) return true;
    context.platform.showError(contactsMessage::saveFailed(path));
    return false;
}

int ask(ContactsFileContext& context, std::string_view text, std::string_view caption, Buttons buttons, Icon icon) {
    return context.platform.messageBox(cz(text), cz(caption), buttons, icon);
}

}  // namespace

// True lets the caller go on and replace the address book: nothing was modified, the save
// succeeded, or the answer was No. Cancel, a failed save and a cancelled file dialog all return
// false, so modified contacts are given up only after an explicit No.
bool offerToSaveContacts(TNKontakty& contacts, ContactsFileContext& context) {
    if (!contacts.modified) return true;
    const int answer = ask(context, "Kontakty byly změněny.\nPřejete si soubor uložit?", "Uložení kontaktů",
                           Buttons::YesNoCancel, Icon::Question);
    if (answer == Platform::kYes) return saveContactsFile(contacts, context);
    return answer == Platform::kNo;
}

bool newContactsFile(TNKontakty& contacts, ContactsFileContext& context) {
    if (!offerToSaveContacts(contacts, context)) return false;
    // With the name cleared, the next save asks for a file instead of writing the new address book
    // over the previous one.
    context.setup.setText(contactsSetting::kFile, TNString(), setupType::Text);
    contacts.reset();
    return true;
}

bool openContactsFile(TNKontakty& contacts, ContactsFileContext& context) {
    if (!offerToSaveContacts(contacts, context)) return false;
    const std::optional<TNString> chosen = chooseFile(context, FileDialogRequest::Kind::Open, "Otevřít kontakty...",
                                                      "Kontakty|*.dat|Všechny soubory|*.*", contactsSetting::kOpenDir);
    // A cancelled dialog and a file that fails to open give the same false.
    return chosen && openContacts(contacts, *chosen, true, context);
}

bool saveContactsFile(TNKontakty& contacts, ContactsFileContext& context) {
    if (!hasFileName(context)) return saveContactsFileAs(contacts, context);
    return saveAsCurrentFile(contacts, currentFile(context), context);
}

bool saveContactsFileAs(TNKontakty& contacts, ContactsFileContext& context) {
    const std::optional<TNString> chosen = chooseSaveAsFile(context);
    return chosen && saveAsCurrentFile(contacts, *chosen, context);
}

// Having no file name counts as success: no dialog opens, and the changes stay in memory until the
// user saves or is asked on closing.
bool saveConfirmedChanges(TNKontakty& contacts, ContactsFileContext& context) {
    if (!hasFileName(context)) return true;
    return saveAsCurrentFile(contacts, currentFile(context), context);
}

void showContactsFilePath(ContactsFileContext& context) {
    context.platform.messageBox(contactsMessage::currentFile(currentFile(context)), cz("Cesta souboru kontaktů"),
                                Buttons::Ok, Icon::Information);
}

// All three conditions must hold: no contacts, a named file, and nothing at that path yet. The
// error_code keeps exists from throwing, and a path that cannot be queried counts as absent.
bool isUntouchedNewAddressBook(const TNKontakty& contacts, const ContactsFileContext& context) {
    std::error_code ec;
    return contacts.count() == 0 && hasFileName(context) && !std::filesystem::exists(toPath(currentFile(context)), ec);
}

bool contactsAllowClose(TNKontakty& contacts, ContactsFileContext& context) {
    if (!contacts.modified) return true;
    const bool named = hasFileName(context);
    if (isUntouchedNewAddressBook(contacts, context)) {
        // Written without a question, and closing goes ahead whatever the result, as the address
        // book holds no contacts.
        saveContacts(contacts, currentFile(context), true, context);
        return true;
    }
    const int answer = ask(context,
                           named ? "Kontakty byly změněny.\nPřejete si soubor uložit?"
                                 : "Kontakty nejsou uloženy.\nPřejete si soubor uložit?",
                           "Uložení kontaktů", Buttons::YesNoCancel, Icon::Question);
    if (answer == Platform::kNo) return true;
    // Anything other than Yes or No, Cancel included, keeps the program open.
    if (answer != Platform::kYes) return false;
    if (!named) {
        // The chosen path goes into the settings because the save below takes its path from there.
        if (const std::optional<TNString> chosen = chooseSaveAsFile(context))
            context.setup.setText(contactsSetting::kFile, *chosen, setupType::Text);
    }
    // saveAsCurrentFile is not used here, since the question that follows a failure already tells
    // of it. Only Yes to that question closes without saving; otherwise the user can still save
    // elsewhere.
    if (saveContacts(contacts, currentFile(context), true, context)) return true;
    return ask(context,
               "Při ukládání souboru kontaktů došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
               "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Kontakty "
               "příkaz Soubor kontaktů - Uložit jako...",
               "Ukončit program?", Buttons::YesNo, Icon::Warning) == Platform::kYes;
}

#include "backup/commands/BackupCommands.h"

#include "backup/CopyNames.h"
#include "catalogue/CatalogueCoverFiles.h"
#include "catalogue/CoversFolder.h"
#include "contacts/ContactsCommands.h"
#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "document/CatalogueFileDialogs.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"

namespace backup_commands {

namespace {

using catalogue_file::FileRole;
using catalogue_file::PickerRequest;

TNString fileNamePart(const TNString& path) { return fromPath(toPath(path).filename()).value_or(TNString()); }

std::optional<TNString> pick(ProgramObjects& o, FileDialogRequest::Kind kind, const char* title, const char* filter,
                             const char* extension, const TNString& proposed) {
    PickerRequest request;
    request.kind = kind;
    request.role = FileRole::Backup;
    request.title = cz(title);
    request.filter = cz(filter);
    request.initialName = proposed;
    request.defaultExtension = extension;
    const auto chosen = catalogue_file::chooseFile(o.platform, o.setup, request);
    if (!chosen) return std::nullopt;
    return chosen->path;
}

std::optional<TNString> pickCopyTarget(ProgramObjects& o, const char* title, const char* filter, const char* extension,
                                       const char* currentFileSetting) {
    const TNString proposed = copy_names::oneOff(o.clock.now(), fileNamePart(o.setup.getText(currentFileSetting)));
    return pick(o, FileDialogRequest::Kind::Save, title, filter, extension, proposed);
}

void tellCopied(ProgramObjects& o, const char* what, const TNString& path) {
    o.platform.messageBox(TNString(std::string(cz(what).view()) + std::string(fileNamePart(path).view())),
                          cz("Zálohováno"), Platform::Buttons::Ok, Platform::Icon::None);
}

// The name of the file an automatic copy was made of; the name itself for any other file.
TNString sourceOfAutomaticCopy(const TNString& name) {
    constexpr size_t kStamp = 14;  // "YYYYMMDD_HHMM_"
    const TNString source = name.view().size() > kStamp ? TNString(name.view().substr(kStamp)) : name;
    return copy_names::isAutomaticCopyOf(name, source) ? source : name;
}

// The covers of a copy lie beside it in a folder named after the catalogue the copy was made
// of, which is not known: the current catalogue's name, the copy's own name and, for an
// automatic copy, the name it was made of are tried, the likeliest last so that it wins. The
// pictures go into the covers folder of the unnamed restored catalogue, which the next save
// carries to wherever the catalogue is saved.
void bringRestoredCovers(ProgramObjects& o, const TNString& copy, const TNString& currentName) {
    const std::filesystem::path folder = toPath(copy).parent_path();
    const TNString copyName = fileNamePart(copy);
    const std::filesystem::path target = coversFolder(TNString(), o.common.dataFolder(), o.locations.portable());
    for (const TNString& name : {copyName, sourceOfAutomaticCopy(copyName), currentName}) {
        if (name.empty()) continue;
        const std::filesystem::path covers =
            folder / toPath(TNString(std::string("obaly_") + std::string(name.view())));
        copyCoverFiles(o.document.list, covers, target, ExistingCoverFile::Replace);
    }
}

}  // namespace

bool copyCatalogue(ProgramObjects& o) {
    const auto target =
        pickCopyTarget(o, "Zálohovat databázi Orvanta Lumidex...", "Orvanta Lumidex|*.dtb", "dtb", "SouborMediaList");
    if (!target) return false;
    bool written = false;
    {
        CatalogueFileServices services = startup::catalogueServices(o);
        const BusyCursor busy(o.platform);
        written = catalogue_file::save(o.document, *target, true, true, services);
    }
    if (written) tellCopied(o, "Databáze aplikace Orvanta Lumidex byla úspěšně zálohována do souboru ", *target);
    return written;
}

bool copyContacts(ProgramObjects& o) {
    const auto target = pickCopyTarget(o, "Zálohovat kontakty...", "Kontakty|*.dat", "dat", "SouborKontakty");
    if (!target) return false;
    ContactsFileContext context = startup::contactsContext(o);
    const BusyCursor busy(o.platform);
    const bool written = saveContacts(o.contacts, *target, false, context);
    if (written) tellCopied(o, "Databáze kontaktů byla úspěšně zálohována do souboru ", *target);
    return written;
}

std::optional<TNString> chooseCatalogueToRestore(ProgramObjects& o) {
    if (o.document.list.modified) {
        const int answer =
            o.platform.messageBox(cz("Právě otevřená databáze byla změněna.\nPřejete si soubor uložit?"),
                                  cz("Uložení databáze"), Platform::Buttons::YesNoCancel, Platform::Icon::Question);
        // A save that failed must not be followed by replacing the unsaved work.
        if (answer == Platform::kYes && !catalogue_commands::save(o)) return std::nullopt;
        if (answer != Platform::kYes && answer != Platform::kNo) return std::nullopt;
    }
    return pick(o, FileDialogRequest::Kind::Open, "Obnovit databázi Orvanta Lumidex...",
                "Orvanta Lumidex|*.dtb|Všechny soubory|*.*", "dtb", TNString());
}

void restoreCatalogue(ProgramObjects& o, const TNString& copy) {
    const TNString currentName = fileNamePart(o.setup.getText("SouborMediaList"));
    CatalogueFileServices services = startup::catalogueServices(o);
    const BusyCursor busy(o.platform);
    const catalogue_file::OpenResult result = catalogue_file::open(o.document, copy, false, services);
    if (result == catalogue_file::OpenResult::Loaded) bringRestoredCovers(o, copy, currentName);
    // A protected copy is opened once its password is given; its covers come along then.
    if (result == catalogue_file::OpenResult::PasswordNeeded)
        o.document.passwordWanted->afterOpen = [&o, copy, currentName] { bringRestoredCovers(o, copy, currentName); };
}

bool restoreContacts(ProgramObjects& o) {
    ContactsFileContext context = startup::contactsContext(o);
    if (!offerToSaveContacts(o.contacts, context)) return false;
    const auto copy = pick(o, FileDialogRequest::Kind::Open, "Obnovit kontakty ze zálohy...",
                           "Kontakty|*.dat|Všechny soubory|*.*", "dat", TNString());
    if (!copy) return false;
    const BusyCursor busy(o.platform);
    return openContacts(o.contacts, *copy, false, context);
}

bool toggleAutomaticCopies(TNSetup& setup, BackedUpFile file) {
    const std::string_view key = backupSetting::enabledKey(file);
    setup.setInt(key, !setup.getFlag(key), setupType::Flag);
    return setup.getFlag(key);
}

}  // namespace backup_commands

/*
 * Makes a time-stamped copy of the catalogue or contacts file after a save and trims the older
 * copies. Both entry points check the file's own switch and then go through the same steps: check
 * the folder, copy, remove the oldest copies beyond the limit. The folder, the switches and the
 * limit are read from the settings at each save, so a change there takes effect with the next one.
 * A failure shows a message and clears that file's switch, which stops further attempts until it
 * is set again.
 */
#include "backup/AutomaticCopies.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "backup/CopyNames.h"
#include "catalogue/CatalogueCoverFiles.h"
#include "core/Cp1250.h"
#include "core/FileHelpers.h"
#include "core/PathText.h"
#include "core/SharedFolders.h"
#include "core/TNSetupItem.h"
#include "core/TextHelpers.h"

namespace backupSetting {

std::string_view enabledKey(BackedUpFile file) { return file == BackedUpFile::Catalogue ? kCatalogueOn : kContactsOn; }

std::string_view folderKey(BackedUpFile file) {
    return file == BackedUpFile::Catalogue ? kCatalogueFolder : kContactsFolder;
}

int32_t copiesKept(const TNSetup& setup) {
    // Looks the setting up first to tell a missing one from a stored 0: missing gives 30, while 0
    // stays 0 and turns trimming off.
    return setup.find(kCopiesKept) < 0 ? kDefaultCopiesKept : setup.getInt(kCopiesKept);
}

}  // namespace backupSetting

namespace {

namespace fs = std::filesystem;

TNString missingFolderMessage(BackedUpFile file) {
    return cz(
        file == BackedUpFile::Catalogue
            ? "Složka pro automatické zálohování databáze Orvanta Lumidex neexistuje!\n"
              "Automatické zálohování bude nyní vypnuto."
            : "Složka pro automatické zálohování kontaktů neexistuje!\nAutomatické zálohování bude nyní vypnuto.");
}

TNString failedCopyMessage(BackedUpFile file) {
    return cz(file == BackedUpFile::Catalogue
                  ? "Automatické zálohování databáze Orvanta Lumidex se nezdařilo!\nDisk může být plný nebo nemáte "
                    "dostatečná přístupová práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto."
                  : "Automatické zálohování kontaktů se nezdařilo!\nDisk může být plný nebo nemáte dostatečná "
                    "přístupová práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto.");
}

// Another user could plant a link there that the copy follows, or read and swap the copies.
TNString sharedFolderMessage(BackedUpFile file, const TNString& folder) {
    return concat(
        {cz(file == BackedUpFile::Catalogue
                ? "Do složky pro automatické zálohování databáze Orvanta Lumidex mohou zapisovat i jiní "
                  "uživatelé počítače:\n"
                : "Do složky pro automatické zálohování kontaktů mohou zapisovat i jiní uživatelé počítače:\n")
             .view(),
         folder.view(), "\n", sharedCopyFolderAdvice().view(),
         cz("\nAutomatické zálohování bude nyní vypnuto.").view()});
}

// Only an absolute folder counts: the program never depends on the current folder.
bool isFolder(const fs::path& folder) {
    // The error code overload makes a folder that cannot be examined count as missing instead of
    // throwing. An empty setting fails already as not absolute.
    std::error_code ec;
    return folder.is_absolute() && fs::is_directory(folder, ec);
}

}  // namespace

TNString sharedCopyFolderAdvice() {
    return cz(
        "Zálohy by tam mohl kdokoli číst nebo podvrhnout. Zvolte prosím složku, do které smíte zapisovat jen "
        "vy.");
}

AutomaticCopies::AutomaticCopies(TNSetup& setup, Platform& platform, const Clock& clock)
    : setup_(setup), platform_(platform), clock_(clock) {}

void AutomaticCopies::afterCatalogueSave(const TNMediaList& catalogue, const fs::path& coversFolder) {
    if (!setup_.getFlag(backupSetting::kCatalogueOn)) return;
    // A catalogue not yet saved under a name of its own (a restored copy saved only as a
    // one-off copy) has no current file to copy; that is no failure of the copy.
    const TNString source = setup_.getText("SouborMediaList");
    if (source.length() <= 3) return;
    const auto target = copy(BackedUpFile::Catalogue, source);
    if (!target) return;
    // Covers follow only a catalogue copy that succeeded. If the target path has no text form they
    // are left out, and automatic copying stays on.
    if (const auto targetText = fromPath(*target)) copyCoverFilesTo(catalogue, coversFolder, *targetText);
}

void AutomaticCopies::afterContactsSave(const TNString& writtenFile) {
    if (setup_.getFlag(backupSetting::kContactsOn)) copy(BackedUpFile::Contacts, writtenFile);
}

std::optional<fs::path> AutomaticCopies::copy(BackedUpFile file, const TNString& source) {
    const fs::path folder = toPath(setup_.getText(backupSetting::folderKey(file)));
    // Both folder checks come before anything is written, and each failure leaves through
    // switchOff with its own message.
    if (!isFolder(folder)) {
        switchOff(file, missingFolderMessage(file));
        return std::nullopt;
    }
    if (othersCanWriteInto(folder)) {
        switchOff(file, sharedFolderMessage(file, setup_.getText(backupSetting::folderKey(file))));
        return std::nullopt;
    }
    const auto fileName = fromPath(toPath(source).filename());
    // A source name without a text form gives a target with only the stamp; the test of fileName
    // below then stops the copy before that target is used.
    const fs::path target = folder / toPath(copy_names::automatic(clock_.now(), fileName.value_or(TNString())));
    bool copied = false;
    {
        // The inner block limits the busy cursor to the copying, so it is gone before switchOff
        // opens a message box.
        const BusyCursor busy(platform_);
        copied =
            fileName && !fileName->empty() && copyFile(toPath(source), target, fileOps ? *fileOps : systemFileOps());
    }
    if (!copied) {
        switchOff(file, failedCopyMessage(file));
        return std::nullopt;
    }
    // Reached only once the new copy exists, so a failed copy never costs an older one.
    keepNewest(folder, *fileName);
    return target;
}

void AutomaticCopies::switchOff(BackedUpFile file, const TNString& message) {
    platform_.messageBox(message, "Chyba", Platform::Buttons::Ok, Platform::Icon::Error);
    // The switch is cleared before the callback, so a listener that reads the setting already
    // finds it off.
    setup_.setInt(backupSetting::enabledKey(file), 0, setupType::Flag);
    if (switchedOff) switchedOff(file);
}

// The stamp leads the name, so the names sort oldest first.
void AutomaticCopies::keepNewest(const fs::path& folder, const TNString& fileName) {
    const int32_t kept = backupSetting::copiesKept(setup_);
    if (kept < 1) return;
    std::vector<fs::path> copies;
    std::error_code ec;
    // An error while listing ends the loop without throwing; the copies found up to then are still
    // trimmed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = fromPath(it->path().filename());
        // Matching the whole source name gives each file its own count: copies of the catalogue
        // and the contacts may share a folder without pushing each other out, and files of other
        // names are never removed.
        if (name && copy_names::isAutomaticCopyOf(*name, fileName) && it->is_regular_file(ec))
            copies.push_back(it->path());
    }
    if (copies.size() <= static_cast<size_t>(kept)) return;
    std::sort(copies.begin(), copies.end());
    // With 32 copies and a limit of 30, indexes 0 and 1 are removed, the two oldest. A removal
    // that fails is passed over, and that copy is a candidate again after the next successful
    // copy.
    for (size_t i = 0; i < copies.size() - static_cast<size_t>(kept); ++i) fs::remove(copies[i], ec);
}

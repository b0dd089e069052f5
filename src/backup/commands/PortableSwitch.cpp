/*
 * Switches portable mode on or off and then points the settings, the open catalogue and its covers
 * at the data folder of the new mode. switchPortableMode takes the old covers folder first,
 * changes the mode and the flag on disk, and calls moveDataFiles only when the flag was written.
 * newPlace decides for each data file whether its path may change, because a later save overwrites
 * what lies there. The contacts and the catalogue are not written here: both are marked modified,
 * so they still have to be saved.
 */
#include "backup/commands/PortableSwitch.h"

#include <string>
#include <system_error>

#include "backup/DamagedFileCopy.h"
#include "backup/InstallationSwitches.h"
#include "catalogue/CatalogueCoverFiles.h"
#include "catalogue/CoversFolder.h"
#include "core/Cp1250.h"
#include "core/InstalledCopy.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "users/AccountFolders.h"

namespace backup_commands {

namespace {

namespace fs = std::filesystem;

// The parts are views, often into temporaries such as cz(...).view(), which live only until the
// end of the calling statement. The text is therefore copied into one string at once, and no view
// is kept.
TNString joined(std::initializer_list<std::string_view> parts) {
    std::string all;
    for (std::string_view part : parts) all += part;
    return TNString(all);
}

// A path that has no TNString form gives empty text, so a message built from it still appears,
// only without the path.
TNString folderText(const fs::path& folder) { return fromPath(folder).value_or(TNString()); }

// Reports a failed write to the user itself, so the caller only needs the result to decide what to
// do next.
bool writeFlag(ProgramObjects& o, bool portable) {
    if (installation::writePortableFlag(o.locations.programFolder(), portable)) return true;
    o.platform.showError(
        joined({cz("Do soubor \"flashdisk.dat\" se nepodařilo zapsat informaci o nastavení!\nBuď není tato instalace "
                   "programu umístěna na flash disku nebo nemáte právo zapisovat instalační složky ")
                    .view(),
                folderText(o.locations.programFolder()).view(), cz(" nebo je disk plný.").view()}));
    return false;
}

void tellDone(ProgramObjects& o, const char* text) {
    o.platform.messageBox(cz(text), "Hotovo", Platform::Buttons::Ok, Platform::Icon::Warning);
}

// An error, for example because one of the files does not exist, gives false. The files then count
// as different, which in newPlace leads to one copy too many rather than to a lost file.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// The place of one data file in the new folder. A different file already there would be
// replaced by the next save: it is first kept aside, and when that fails the data file
// stays where it was.
std::optional<TNString> newPlace(ProgramObjects& o, const TNString& current, const fs::path& folder) {
    const fs::path name = toPath(current).filename();
    // An empty setting has no file name to carry over; returning nothing makes the caller leave
    // that setting alone.
    if (name.empty()) return std::nullopt;
    const fs::path target = folder / name;
    std::error_code ec;
    // A data file that already lies in the new folder is its own target. The next save replaces
    // only the file itself, so no copy is made and no message is shown.
    if (fs::exists(target, ec) && !sameFile(target, toPath(current))) {
        const auto kept = damaged_file::keepCopy(target, o.clock.now(), "predchozi");
        if (!kept) {
            o.platform.showError(joined({cz("V nové složce již existuje soubor ").view(), folderText(target).view(),
                                         cz(" a jeho kopii se nepodařilo uložit.\nAby o něj nepřišel, bude se "
                                            "soubor ")
                                             .view(),
                                         current.view(), cz(" dál ukládat na původní místo.").view()}));
            return std::nullopt;
        }
        o.platform.messageBox(
            joined({cz("V nové složce již existuje soubor ").view(), folderText(target).view(),
                    cz(".\nNásledující uložení jej nahradí, proto byla jeho kopie uložena jako ").view(),
                    folderText(*kept).view(), "."}),
            cz("Podpora přenosných flash disků"), Platform::Buttons::Ok, Platform::Icon::Information);
    }
    return fromPath(target);
}

// Without a data folder it returns before any path, setting or cover is changed. The contacts and
// the catalogue are handled separately, so when newPlace refuses one of them the other still gets
// its new path.
void moveDataFiles(ProgramObjects& o, const fs::path& previousCovers) {
    const auto dataFolder = goToDataFolder(o.locations, o.users, true, false);
    if (!dataFolder) return;
    o.common.setDataFolder(*dataFolder);
    const TNString folder = folderText(*dataFolder);
    o.setup.setText("OpenDir", folder, setupType::Text);
    o.setup.setText("SaveDir", folder, setupType::Text);
    if (const auto contacts = newPlace(o, o.setup.getText("SouborKontakty"), *dataFolder))
        o.setup.setText("SouborKontakty", *contacts, setupType::Text);
    TNMediaList& list = o.document.list;
    if (const auto catalogue = newPlace(o, o.setup.getText("SouborMediaList"), *dataFolder)) {
        o.setup.setText("SouborMediaList", *catalogue, setupType::Text);
        // Only a name longer than three characters is replaced. An empty name stays empty, so a
        // catalogue without a name does not take over the path from the setting.
        if (list.fileName.length() > 3) list.fileName = *catalogue;
    }
    // The target folder is derived from list.fileName, so this has to come after the name was
    // changed above. Pictures already in the target folder are kept.
    copyCoverFiles(list, previousCovers, coversFolder(list.fileName, *dataFolder, o.locations.portable()),
                   ExistingCoverFile::Keep);
}

}  // namespace

// Returns the mode in force, not whether the switch succeeded: a No or a failed write when
// switching on gives false, the same as a completed switch off.
bool switchPortableMode(ProgramObjects& o) {
    // An installed copy's folder belongs to the system; the data stay with the user.
    if (!o.locations.portable() && isInstalledCopy(o.locations.programFolder())) {
        o.platform.messageBox(cz("Tato kopie programu je nainstalována v systémové složce, do které se nezapisuje.\n"
                                 "Podporu flash disku lze zapnout jen u kopie programu uložené na flash disku."),
                              cz("Podpora přenosných flash disků"), Platform::Buttons::Ok, Platform::Icon::Information);
        return false;
    }
    // Has to be taken before setPortable and moveDataFiles, which change the mode, the data folder
    // and the file name it is computed from. Afterwards the source of the covers could no longer
    // be found this way.
    const fs::path previousCovers =
        coversFolder(o.document.list.fileName, o.common.dataFolder(), o.locations.portable());
    bool complete = false;
    if (o.locations.portable()) {
        o.locations.setPortable(false);
        complete = writeFlag(o, false);
        if (complete)
            tellDone(o,
                     "Podpora flash disku byla vypnuta a veškerá data aplikace se nyní budou ukládat do lokálních "
                     "složek v tomto počítači.\nDoporučujeme ukončit a znovu spustit aplikaci Orvanta Lumidex.");
    } else {
        const TNString question = joined(
            {cz("Po zaškrtnutí této volby budou veškerá data, které aplikace používá, ukládána do instalační složky "
                "aplikace, která je: ")
                 .view(),
             folderText(o.locations.programFolder()).view(),
             cz("\nDo této složky tedy musíte mít právo zápisu a kapacita složky (flash disku) musí být dostatečná.\n"
                "Flash disk je pak možno přenášet mezi různými počítači bez nutnosti importu dat.\n\nPo úspěšném "
                "nastavení budete vyzváni k uložení datových souborů do nové složky.\n\nOpravdu si přejete nyní "
                "aktivovat podporu flash disku?")
                 .view()});
        if (o.platform.messageBox(question, cz("Podpora přenosných flash disků"), Platform::Buttons::YesNo,
                                  Platform::Icon::Question) == Platform::kYes) {
            complete = writeFlag(o, true);
            // The mode follows the result of the write: when the flag cannot be written, portable
            // mode stays off and no data file gets a new path.
            o.locations.setPortable(complete);
            if (complete)
                tellDone(o,
                         "Nastavení podpory přenosných disků bylo úspěšně změněno.\nDoporučujeme ukončit a znovu "
                         "spustit aplikaci Orvanta Lumidex.");
        }
    }
    // Runs after the mode is settled, so the users file goes under the base folder now in force.
    // This and the two marks below also run when the user answered No.
    saveUsers(o.locations, o.users);
    o.contacts.modified = true;
    o.document.list.markChanged(false, true);
    if (complete) moveDataFiles(o, previousCovers);
    return o.locations.portable();
}

}  // namespace backup_commands

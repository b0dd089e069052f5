/*
 * Runs the commands that start, open, save and leave a catalogue, with the questions and file
 * pickers they need. Starting and opening first go through offerToSave, which may call save, which
 * turns to saveAs while the catalogue has no file name. A cancelled picker or a failed save comes
 * back along that path as false and stops the command before the catalogue is replaced. Catalogue
 * writes go through saveTo, and the commands share the document and the "SouborMediaList" setting
 * through ProgramObjects.
 */
#include "mainwindow/CatalogueCommands.h"

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "document/CatalogueFileDialogs.h"
#include "mainwindow/StartupSteps.h"

namespace catalogue_commands {

namespace {

using Buttons = Platform::Buttons;
using Icon = Platform::Icon;

int ask(ProgramObjects& o, const char* text, const char* caption, Buttons buttons, Icon icon) {
    return o.platform.messageBox(cz(text), cz(caption), buttons, icon);
}

// A catalogue whose file name is this short has never been saved.
bool hasFileName(const TNString& name) { return name.length() > 3; }

bool saveTo(ProgramObjects& o, const TNString& path) {
    CatalogueFileServices services = startup::catalogueServices(o);
    const BusyCursor busy(o.platform);
    return catalogue_file::save(o.document, path, true, false, services);
}

// Gives no value when the user leaves the picker without choosing, which saveAs passes on as a
// save that did not happen.
std::optional<TNString> chooseSaveFile(ProgramObjects& o) {
    catalogue_file::PickerRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = cz("Uložit databázi jako...");
    request.filter = catalogue_file::catalogueFilter();
    request.initialName = proposedFileName(o.setup);
    request.defaultExtension = "dtb";
    const auto chosen = catalogue_file::chooseFile(o.platform, o.setup, request);
    if (!chosen) return std::nullopt;
    return chosen->path;
}

}  // namespace

TNString proposedFileName(const TNSetup& setup) {
    return fromPath(toPath(setup.getText("SouborMediaList")).filename()).value_or(TNString());
}

bool newCatalogue(ProgramObjects& o) {
    if (!offerToSave(o)) return false;
    // Cleared so that proposedFileName no longer offers the previous catalogue's name; this waits
    // until offerToSave has agreed, so a cancel leaves the setting alone.
    o.setup.setText("SouborMediaList", TNString(), setupType::Text);
    o.document.makeNew();
    o.document.list.markChanged(true, false);
    return true;
}

bool openCatalogue(ProgramObjects& o) {
    if (!offerToSave(o)) return false;
    catalogue_file::PickerRequest request;
    request.title = cz("Otevřít databázi...");
    request.filter = catalogue_file::catalogueFilterWithAllFiles();
    request.initialName = proposedFileName(o.setup);
    request.defaultExtension = "dtb";
    const auto chosen = catalogue_file::chooseFile(o.platform, o.setup, request);
    if (!chosen) return false;
    CatalogueFileServices services = startup::catalogueServices(o);
    // Created only after the picker has closed, so the wait cursor covers the reading and not the
    // dialog.
    const BusyCursor busy(o.platform);
    catalogue_file::open(o.document, chosen->path, true, services);
    return true;
}

bool save(ProgramObjects& o) {
    // A copy, so the path given to saveTo does not depend on the document that the save works on.
    const TNString current = o.document.list.fileName;
    if (!hasFileName(current)) return saveAs(o);
    return saveTo(o, current);
}

bool saveAs(ProgramObjects& o) {
    const auto chosen = chooseSaveFile(o);
    return chosen && saveTo(o, *chosen);
}

bool offerToSave(ProgramObjects& o) {
    if (!o.document.list.modified) return true;
    const int answer = ask(o, "Databáze byla změněna.\nPřejete si soubor uložit?", "Uložení databáze",
                           Buttons::YesNoCancel, Icon::Question);
    if (answer == Platform::kNo) return true;
    // Any answer besides No and Yes counts as cancel and gives false without saving.
    return answer == Platform::kYes && save(o);
}

bool allowClose(ProgramObjects& o) {
    if (!o.document.list.modified) return true;
    const bool named = hasFileName(o.document.list.fileName);
    const int answer = named ? ask(o, "Databáze byla změněna.\nPřejete si soubor uložit?", "Uložení databáze",
                                   Buttons::YesNoCancel, Icon::Question)
                             : ask(o, "Databáze není uložena.\nPřejete si ji uložit do souboru?", "Neuloženo",
                                   Buttons::YesNoCancel, Icon::Question);
    if (answer == Platform::kNo) return true;
    if (answer != Platform::kYes) return false;
    if (!named) {
        // The chosen file reaches the save below through this setting, which is where saveTo's
        // path is read from.
        if (const auto chosen = chooseSaveFile(o)) o.setup.setText("SouborMediaList", *chosen, setupType::Text);
    }
    if (saveTo(o, o.setup.getText("SouborMediaList"))) return true;
    // Unlike offerToSave, a failed save is not final here: the user may still leave without
    // saving, but only an explicit Yes lets the program go on closing.
    return ask(o,
               "Při ukládání datového souboru došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
               "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Soubor "
               "příkaz Uložit jako...",
               "Ukončit program?", Buttons::YesNo, Icon::Warning) == Platform::kYes;
}

}  // namespace catalogue_commands

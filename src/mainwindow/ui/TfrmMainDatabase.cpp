// The main window's commands on records, loans, contacts, settings and help: most open a
// page of the universal dialog, the rest change records and refresh the list.
#include "contacts/ContactsCommands.h"
#include "contacts/ContactsMessages.h"
#include "core/Cp1250.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/RecordCommands.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/TfrmMain.h"
#include "widgets/HoverLabel.h"

// Returns false without opening anything while there is no pages_ object. Most callers ignore the
// result and learn what the user did from the shared state.
bool TfrmMain::UniDialog(const char* page, int32_t kind, int32_t index) {
    return pages_ && pages_->UniDialog(cz(page), kind, index);
}

// Edits the record at index, or adds one when index is negative. Kind 0 means that no kind was
// chosen, and nothing is opened.
void TfrmMain::openRecordEditor(int32_t kind, int32_t index) {
    if (kind == 0) return;
    // The page reports a save through this flag. It must be cleared first, or a save from an
    // earlier dialog would pass for one in this dialog.
    o_.global.recordSaved = false;
    UniDialog("ZaznamAudioVideoKniha", kind, index);
    if (!o_.global.recordSaved) return;
    // The list is rebuilt before the new record is shown, so that its row exists. With 5 records
    // after the save, the new one has index 4.
    rebuildHeaderAndList();
    // A new record is the last one; the user wants to see where it went.
    if (index < 0) listPanel_->list().showRecord(o_.document.list.count() - 1);
}

void TfrmMain::newRecord() {
    if (!record_commands::hasRoomForRecord(o_.document.list, o_.platform)) return;
    // Reset to 0 so that closing the page without a choice reaches openRecordEditor as kind 0,
    // which does nothing. A kind left from an earlier call would open the editor instead. Room is
    // checked before the first page, so nobody fills in a record that cannot be added.
    o_.global.chosenKind = 0;
    UniDialog("PridatZaznam", 0, 0);
    openRecordEditor(o_.global.chosenKind, -1);
}

void TfrmMain::newRecordOfKind(int32_t kind) {
    if (record_commands::hasRoomForRecord(o_.document.list, o_.platform)) openRecordEditor(kind, -1);
}

void TfrmMain::editRecord() {
    // A negative index means there is no current record, and the command then does nothing.
    const int32_t index = listPanel_->list().currentRecordIndex();
    if (index >= 0) openRecordEditor(o_.document.list.view(index).Typ(), index);
}

void TfrmMain::lendOrReturn() {
    const int32_t index = listPanel_->list().currentRecordIndex();
    if (index < 0) return;
    const RecordView record = o_.document.list.view(index);
    const int32_t loan = record.IDPujcky();
    // The page gets the loan's number only when the record is lent and the number is valid,
    // otherwise -1. A lent record with loan 4 passes 4; a record that is not lent passes -1 even
    // if it still holds 4.
    UniDialog("Pujcka", index, record.Pujceno() && loan >= 0 ? loan : -1);
    rebuildHeaderAndList();
}

// Runs a change of records while the search worker keeps off them, then shows the result.
void TfrmMain::changeRecords(const std::function<bool()>& change) {
    bool changed = false;
    {
        // The hold lasts to the end of this inner block. It is given up before the list is
        // rebuilt, so the rebuild does not run with the search worker locked out.
        const auto hold = search_->holdRecords();
        changed = change();
    }
    if (changed) rebuildHeaderAndList();
}

void TfrmMain::connectRecordCommands() {
    MainActions& a = *actions_;
    // The lambdas below capture these names by reference. That binds them to the catalogue list
    // and the view themselves, not to local variables, so they stay usable after this method
    // returns for as long as those objects live.
    TNMediaList& list = o_.document.list;
    CatalogueListView& view = listPanel_->list();

    connect(a.novaDatabaze, &QAction::triggered, this, [this] {
        bool made = false;
        // The assignment serves two readers: changeRecords learns whether to rebuild the list, and
        // made tells the next line whether to open the properties page. That page opens after the
        // hold on the records has ended.
        changeRecords([&] { return made = catalogue_commands::newCatalogue(o_); });
        if (made) UniDialog("VlastnostiDatabaze", 0, 0);
    });
    connect(a.otevrit, &QAction::triggered, this, [this] {
        changeRecords([this] { return catalogue_commands::openCatalogue(o_); });
        askCataloguePasswordLater();
    });

    connect(a.pridatZaznam, &QAction::triggered, this, &TfrmMain::newRecord);
    // The kind numbers 1, 2 and 3 go straight to the editor, so the page that asks for a kind is
    // skipped.
    connect(a.pridatAudio, &QAction::triggered, this, [this] { newRecordOfKind(1); });
    connect(a.pridatVideo, &QAction::triggered, this, [this] { newRecordOfKind(2); });
    connect(a.pridatKnihu, &QAction::triggered, this, [this] { newRecordOfKind(3); });
    connect(a.upravitZaznam, &QAction::triggered, this, &TfrmMain::editRecord);
    connect(a.duplikovat, &QAction::triggered, this, [this, &list, &view] {
        // duplicateRecord answers with an index; zero or more counts as a change, and a negative
        // one leaves the list as it is.
        changeRecords(
            [&] { return record_commands::duplicateRecord(list, view.currentRecordIndex(), o_.platform) >= 0; });
    });
    // Shared by the menu command and the Delete key, so both remove the same marked records in the
    // same way.
    const auto remove = [this, &list, &view] {
        // The marked indexes are copied out of the view before the records are held and changed,
        // so the deletion works on a fixed set.
        const std::vector<int32_t> marked = view.markedRecordIndexes();
        changeRecords([&] { return record_commands::deleteRecords(list, marked, o_.platform); });
    };
    connect(a.vymazat, &QAction::triggered, this, remove);
    connect(&view, &CatalogueListView::deletePressed, this, remove);
    connect(a.obnovit, &QAction::triggered, this, [this, &list, &view] {
        const std::vector<int32_t> marked = view.markedRecordIndexes();
        changeRecords([&] { return record_commands::restoreRecords(list, marked, o_.platform); });
    });
    connect(&view, &CatalogueListView::enterPressed, this, &TfrmMain::editRecord);
    // The index comes from the double-clicked row itself, not from the current record as in
    // editRecord.
    connect(&view, &CatalogueListView::rowDoubleClicked, this,
            [this, &list](int index) { openRecordEditor(list.view(index).Typ(), index); });
    connect(&view, &CatalogueListView::belowRowsDoubleClicked, this, &TfrmMain::newRecord);

    // The list is rebuilt whatever happened on the page, because loans changed there would
    // otherwise still show their old state.
    connect(a.prehledPujcek, &QAction::triggered, this, [this] {
        UniDialog("Pujcky", 0, 0);
        rebuildHeaderAndList();
    });
    connect(a.pujcitVratit, &QAction::triggered, this, &TfrmMain::lendOrReturn);
    // Names and columns the page changes show in the list, and may change its order.
    const auto openThenRebuild = [this](const char* page) {
        // The inner lambda keeps only the pointer to the page name, so the name must outlive the
        // connection. String literals, as passed below, do.
        return [this, page] {
            UniDialog(page, 0, 0);
            rebuildHeaderAndList();
        };
    };
    connect(a.kategorie, &QAction::triggered, this, openThenRebuild("Kategorie"));
    connect(a.klicovaSlova, &QAction::triggered, this, openThenRebuild("KlicovaSlova"));
    connect(a.vlastnosti, &QAction::triggered, this, [this] { UniDialog("VlastnostiDatabaze", 0, 0); });
    connect(a.sloupce, &QAction::triggered, this, openThenRebuild("Sloupce"));
    connect(a.nastaveniSloupcu, &QAction::triggered, this, openThenRebuild("Sloupce"));
}

void TfrmMain::connectContactCommands() {
    MainActions& a = *actions_;
    // Wraps a contacts command for a menu action. The context is built anew at each click, so it
    // reflects the state at that moment, and it lives only for that one call. The command's result
    // is dropped.
    const auto withContext = [this](bool (*command)(TNKontakty&, ContactsFileContext&)) {
        return [this, command] {
            ContactsFileContext context = startup::contactsContext(o_);
            command(o_.contacts, context);
        };
    };
    connect(a.kontaktyNovy, &QAction::triggered, this, withContext(&newContactsFile));
    connect(a.kontaktyOtevrit, &QAction::triggered, this, withContext(&openContactsFile));
    connect(a.kontaktyUlozit, &QAction::triggered, this, withContext(&saveContactsFile));
    connect(a.kontaktyUlozitJako, &QAction::triggered, this, withContext(&saveContactsFileAs));
    connect(a.kontaktyCesta, &QAction::triggered, this, [this] {
        ContactsFileContext context = startup::contactsContext(o_);
        showContactsFilePath(context);
    });
    connect(a.adresar, &QAction::triggered, this, [this] { UniDialog("Adresar", -1, -1); });
    connect(a.novyKontakt, &QAction::triggered, this, [this] {
        // At kCapacity - 1 contacts one more may still be added; at kCapacity the message appears
        // in place of the page.
        if (o_.contacts.count() < TNKontakty::kCapacity) {
            UniDialog("NovyKontakt", 0, -1);
            return;
        }
        o_.platform.messageBox(contactsMessage::limitReached(), contactsMessage::limitTitle(), Platform::Buttons::Ok,
                               Platform::Icon::Information);
    });
    connect(a.skupinyKontaktu, &QAction::triggered, this, [this] {
        UniDialog("SkupinyKontaktu", 0, 0);
        // Set to -1 after the page closes, however it was closed, so a group number chosen before
        // the groups were edited is not kept.
        o_.setup.setInt("0Kontakty_Skupina", -1, setupType::LargeInt);
    });
}

void TfrmMain::connectSettingsAndHelpCommands() {
    MainActions& a = *actions_;
    // Inverts a flag and sets the check mark from the value read back, so the menu shows what is
    // stored. It holds only this, which lets the lambdas below copy it and call it after this
    // method has returned.
    const auto flip = [this](const char* key, QAction* action) {
        o_.setup.setInt(key, !o_.setup.getFlag(key), setupType::Flag);
        action->setChecked(o_.setup.getFlag(key));
    };
    connect(a.povolitZvuk, &QAction::triggered, this, [=, this] {
        flip("PovolitZvuk", a.povolitZvuk);
        // Must follow flip, because the sound is set up from the stored setting.
        applySoundSetting();
    });
    connect(a.odkazDoporucit, &QAction::triggered, this, [=, this] {
        flip("ZobrazovatOdkazDoporucitProgramZnamemu", a.odkazDoporucit);
        recommendLink_->setVisible(o_.setup.getFlag("ZobrazovatOdkazDoporucitProgramZnamemu"));
    });
    // Hiding the link triggers the menu action instead of changing the setting itself, so the
    // flag, the check mark and the link's visibility change together in one place.
    connect(a.skrytDoporuceni, &QAction::triggered, a.odkazDoporucit, &QAction::trigger);
    connect(a.automatickaAktualizace, &QAction::triggered, this, [=, this] {
        flip("PovolitAutomatickouAktualizaci", a.automatickaAktualizace);
        o_.platform.messageBox(cz("Změna v nastavení Automatické aktualizace se projeví až po restartu aplikace.\n"
                                  "Proto nyní doporučujeme program vypnout a znovu spustit."),
                               cz("Automatická aktualizace"), Platform::Buttons::Ok, Platform::Icon::Warning);
    });
    // The user's own choice: the question of the first upload is not asked any more.
    connect(a.odesilatZaznamy, &QAction::triggered, this, [=, this] {
        flip("PovolitOdesilaniZaznamu", a.odesilatZaznamy);
        o_.setup.setInt("DotazNaOdesilaniZaznamu", 1, setupType::Flag);
    });
    connect(a.proxy, &QAction::triggered, this, [this] { UniDialog("Proxy", 0, 0); });
    connect(a.prihlasit, &QAction::triggered, this, &TfrmMain::logOutAndIn);
    connect(a.oProgramu, &QAction::triggered, this, [this] { UniDialog("OProgramu", 0, 0); });
    connect(a.kontaktNaVyrobce, &QAction::triggered, this, [this] { UniDialog("KontaktNaVyrobce", 0, 0); });
    connect(a.doporucitProgram, &QAction::triggered, this, [this] { UniDialog("DoporucitProgram", 0, 0); });
}

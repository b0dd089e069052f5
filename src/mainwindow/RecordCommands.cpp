/*
 * Carries out the commands that delete, restore and duplicate records of a catalogue list, and
 * checks its capacity. Deletion has two stages: outside the TabSmazane view it only sets a
 * record's Smazano flag, which restoring clears again, while inside that view the marked records
 * are removed from the list. A command that succeeds ends by marking the list as changed through
 * one shared helper.
 */
#include "mainwindow/RecordCommands.h"

#include <string>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace record_commands {

namespace {

void changed(TNMediaList& list) { list.markChanged(true, true); }

}  // namespace

bool hasRoomForRecord(const TNMediaList& list, Platform& platform) {
    // With 99,999 records one more still fits; at 100,000 the message appears.
    if (list.count() < kMaxRecords) return true;
    const TNString text =
        concat({cz("Nelze přidat další záznam, databáze je plná!\nMaximální počet záznamů je ").view(),
                std::to_string(kMaxRecords),
                cz(".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.").view()});
    platform.messageBox(text, cz("Nelze přidat další záznam"), Platform::Buttons::Ok, Platform::Icon::Information);
    return false;
}

bool deleteRecords(TNMediaList& list, std::span<const int32_t> marked, Platform& platform) {
    if (marked.empty()) {
        platform.showError(cz("Není vybrána žádná položka k označení!"));
        return false;
    }
    if (list.currentView == TNMediaList::TabSmazane) {
        // An answer other than yes leaves before a removal mark has been touched.
        if (platform.messageBox(cz("Přejete si trvale odstranit vybrané položky?"), cz("Vymazání"),
                                Platform::Buttons::YesNo, Platform::Icon::Question) != Platform::kYes)
            return false;
        const BusyCursor busy(platform);
        // removeMarkedRecords takes no indices, so the marks are the only selection it gets.
        // Clearing them on the whole list first keeps a leftover mark from adding a record the
        // user did not select. Removing in one call at the end also keeps the indices in `marked`
        // valid while they are being used.
        for (int32_t i = 0; i < list.count(); ++i) list.setToBeRemoved(i, false);
        for (int32_t index : marked) list.setToBeRemoved(index, true);
        list.removeMarkedRecords();
    } else {
        const BusyCursor busy(platform);
        for (int32_t index : marked) {
            list.record(index).Smazano = true;
            list.pack(index);
        }
    }
    changed(list);
    return true;
}

bool restoreRecords(TNMediaList& list, std::span<const int32_t> marked, Platform& platform) {
    if (list.currentView != TNMediaList::TabSmazane) {
        platform.showError(cz("Položky lze obnovovat pouze ze záložky Smazané!"));
        return false;
    }
    if (marked.empty()) {
        platform.showError(cz("Není vybrána žádná položka k obnovení!"));
        return false;
    }
    {
        const BusyCursor busy(platform);
        for (int32_t index : marked) {
            list.record(index).Smazano = false;
            list.pack(index);
        }
    }
    changed(list);
    return true;
}

int32_t duplicateRecord(TNMediaList& list, int32_t index, Platform& platform) {
    if (index < 0 || index >= list.count()) {
        platform.showError(cz("Není vybrána položka k duplikaci!"));
        return -1;
    }
    // The new record is added before the copying so that it can supply its own ID and IDPujcky.
    // Everything else comes from the source record through `duplicate`, which is then stored over
    // the new record.
    const int32_t copy = list.addRecord(list.view(index).Typ());
    TNMediaItem duplicate;
    bool made = copy >= 0 && list.copyRecord(index, duplicate);
    if (made) {
        // The copy keeps its own identifier and has no loan.
        duplicate.ID = list.view(copy).ID();
        duplicate.IDPujcky = list.view(copy).IDPujcky();
        made = list.store(copy, duplicate);
    }
    if (!made) {
        // Takes the half-made record off again: if it was added at index 50, the list goes back to
        // 50 records. A negative `copy` means nothing was added, so there is nothing to cut.
        if (copy >= 0) list.resize(copy);
        platform.showError(
            cz("Došlo k chybě při přidávání nové položky!\nProgram nemá pravděpodobně dostatek paměti "
               "pro svou práci.\nUkončete některé programy a opakujte akci. Případně restartujte "
               "počítač."));
        return -1;
    }
    changed(list);
    return copy;
}

}  // namespace record_commands

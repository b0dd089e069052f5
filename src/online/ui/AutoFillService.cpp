/*
 * Runs one look-up from start to finish: checks the input, asks the server, reads the answer into
 * fetched_ and opens a page where the user may take it. lookUp() returns true only when the page
 * called setUse(), and apply() then merges fetched_ into a record.
 */
#include "online/ui/AutoFillService.h"

#include "core/Cp1250.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "online/ServerChannel.h"
#include "online/ui/PageRequest.h"

bool AutoFillService::lookUp(PageContext& context, int32_t kind, const TNString& title, const TNString& originalTitle,
                             const TNString& performer) {
    ProgramObjects& o = context.objects;
    // One field of two characters is enough: an empty title with the performer "AB" passes.
    if (title.length() < 2 && originalTitle.length() < 2 && performer.length() < 2) {
        o.platform.showError(
            cz("Pro Automatické vyplnění je nutné vyplnit minimálně jedno z následujících polí: Název, Původní "
               "název či Interpret (Režie, Autor).\nMinimální délka textu je dva znaky!"));
        return false;
    }
    // Cleared before the request, so a cancelled look-up doesn't leave the previous description
    // behind.
    fetched_.description.clear();
    TNWebData answer;
    const ServerConnectionSettings settings = ServerConnectionSettings::fromSetup(o.setup);
    const std::string request =
        serverRequest::autoFill(o.users.installationId(), kind, title, originalTitle, performer);
    // The settings and the request text are complete before this call, so the callback needs only
    // them, the client and the answer. A false result ends the look-up without a message from
    // here.
    if (!runPageRequest(&context.dialog, QString::fromUtf8("Hledají se údaje v internetové databázi..."),
                        [&](const std::function<bool()>& cancelled) {
                            ServerChannel(http_, settings, cancelled).send(request, &answer);
                        }))
        return false;
    TNMediaList& list = o.document.list;
    const AutoFillOutcome outcome =
        readAutoFill(answer, kind, list.kategorie.list, list.keywords.list, o.clock, fetched_);
    if (outcome == AutoFillOutcome::NotFound) {
        o.platform.messageBox(
            cz("Informace o tomto záznamu nebyly v internetové databázi nalezeny!\nProtože je databáze "
               "aktualizována a doplňována denně, zkuste automatické vyplnění opakovat později.\nVáš požadavek byl "
               "zároveň odeslán správci databáze pro cílené rychlé doplnění Vámi požadovaného záznamu.\n\nMáte-li "
               "zájem přispět k vývoji databáze, stačí, když záznam vyplníte sami. Orvanta Lumidex informace "
               "odešle na server databáze (pokud toto povolíte), kde může být po kontrole zpřístupněn ostatním "
               "uživatelům."),
            cz("Informace nebyla nalezena"), Platform::Buttons::Ok, Platform::Icon::Error);
        return false;
    }
    // Other outcomes open no page and show no message here.
    if (outcome != AutoFillOutcome::Approved && outcome != AutoFillOutcome::NotApproved) return false;
    // Reset because the mark may still be set from an earlier look-up; the page only ever sets it.
    use_ = false;
    context.dialog.UniDialog("AutomatickyZaznam", 0, -1);
    return use_;
}

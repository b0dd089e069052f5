/*
 * Opens the registered pages one by one and fails for each that has a control reported by
 * unnamedControls. The fixture registers the pages and adds the records they need, openingsOf
 * gives the arguments to open a page with, and the test loops over both. A page added to one of
 * the registering functions is covered without a change here, unless it needs an item to open.
 */
#include <map>

#include "backup/ui/BackupPages.h"
#include "contacts/ui/AddressBookPages.h"
#include "document/ui/CataloguePages.h"
#include "editor_ui/EditorFixture.h"
#include "importer/ui/ImportPages.h"
#include "lending/ui/LendingPages.h"
#include "lists/ui/ListPages.h"
#include "online/CurlHttpClient.h"
#include "online/ui/OnlinePages.h"
#include "support/UnnamedControls.h"
#include "users/ui/UserPages.h"

namespace {

// Every page the program registers, each opened once (the record editor once per kind).
struct EveryPage : EditorFixture {
    EveryPage() {
        registerRecordEditorPages(host.pages(), &autoFill);
        registerListPages(host.pages());
        registerAddressBookPages(host.pages());
        registerLendingPages(host.pages());
        registerBackupPages(host.pages());
        registerOnlinePages(host.pages(), http, autoFill);
        registerUserPages(host.pages());
        registerCataloguePages(host.pages());
        registerImportPages(host.pages());
        // What the pages that edit or show one item need to open.
        record = add(2, "Pelíšky");
        contact = objects->contacts.add(cz("Jan Novák"));
        account = objects->users.add("jan", cz("Jan"), "", "", false, true);
        objects->document.passwordWanted = CatalogueDocument::PasswordWanted{cz("/tmp/sbirka.dtb"), true, {}, {}};
    }

    struct Opening {
        int32_t kind = 0;
        int32_t index = -1;
    };
    std::vector<Opening> openingsOf(const std::string& page) const {
        if (page == "ZaznamAudioVideoKniha") return {{1, -1}, {2, -1}, {3, -1}};
        if (page == "Pujcka") return {{record, -1}};
        if (page == "Narozeniny") return {{0, contact}};
        if (page == "NastaveniUzivatele") return {{0, account}};
        // One opening with the default arguments, kind 0 and index -1. An empty list would skip
        // the page without a failure.
        return {{}};
    }

    int32_t record = -1;
    int32_t contact = -1;
    int32_t account = -1;
    // Declared before autoFill, which is built from it.
    CurlHttpClient http;
    AutoFillService autoFill{http};
};

TEST_F(EveryPage, EveryFocusableControlHasAnAccessibleName) {
    const std::vector<std::string> pages = host.pages().names();
    // A lower bound, so that the loop cannot pass by having few or no pages to look at.
    ASSERT_GE(pages.size(), 25u);
    for (const std::string& page : pages) {
        for (const Opening& opening : openingsOf(page)) {
            // Without this flag a page that never opened would leave `unnamed` empty and pass.
            bool shown = false;
            QStringList unnamed;
            // Set up before open, so that it is in place when the dialog comes up.
            whenDialogShows([&](TfrmUnidlg& d) {
                shown = true;
                unnamed = unnamedControls(d);
            });
            open(page.c_str(), opening.kind, opening.index);
            EXPECT_TRUE(shown) << page << " did not open";
            EXPECT_TRUE(unnamed.isEmpty())
                << page << " (kind " << opening.kind << "): " << unnamed.join(QStringLiteral(", ")).toStdString();
        }
    }
}

}  // namespace

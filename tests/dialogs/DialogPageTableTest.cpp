/*
 * Checks the table that gives each dialog page its titles, buttons, hints, menu bar and banner,
 * without opening a window. A page name leads to a row through findPageLook, and chromeOf turns
 * the row and a set of titles into the finished look. The tests compare that look with the exact
 * texts and widths the user should see. Further tests cover the editing variant of the titles,
 * names that have no row and the list of pages that must have one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Cp1250.h"
#include "dialogs/DialogPageTable.h"
#include "support/CaseName.h"

namespace {

// One page's expected buttons in the plain variant. Texts are UTF-8 here and widths are in the
// table's own units.
struct ButtonCase {
    std::string name;  // the page
    std::string saveCaption, saveHint;
    int saveWidth;
    bool saveVisible;
    std::string closeCaption, closeHint;
    int closeWidth;
};

// Converts the table's single-byte text back to UTF-8, so that it can be compared with the
// literals below and is readable when a test fails.
std::string utf8(const TNString& text) { return cp1250::toUtf8(text); }

// Builds the look of a page that has a row; names without one are tested through findPageLook
// itself.
PageChrome chromeOfPage(const std::string& page, bool editing = false) {
    const PageLook* look = findPageLook(page);
    EXPECT_NE(look, nullptr) << page;
    // The editing titles are used only if they are asked for and the row has them. Otherwise the
    // normal titles apply, so asking for editing on a page without such titles changes nothing.
    return chromeOf(*look, editing && look->editTitles ? *look->editTitles : look->titles);
}

class PageButtons : public ::testing::TestWithParam<ButtonCase> {};

// The save button's caption and hint are checked even where it is hidden, as the look is filled in
// either way. The close button must be visible on each page listed.
TEST_P(PageButtons, FollowTheTable) {
    const ButtonCase& c = GetParam();
    const PageChrome chrome = chromeOfPage(c.name);
    EXPECT_EQ(utf8(chrome.save.caption), c.saveCaption);
    EXPECT_EQ(utf8(chrome.save.hint), c.saveHint);
    EXPECT_EQ(chrome.save.width, c.saveWidth);
    EXPECT_EQ(chrome.save.visible, c.saveVisible);
    EXPECT_EQ(utf8(chrome.close.caption), c.closeCaption);
    EXPECT_EQ(utf8(chrome.close.hint), c.closeHint);
    EXPECT_EQ(chrome.close.width, c.closeWidth);
    EXPECT_TRUE(chrome.close.visible);
}

// Most hints are built around the window caption, so changing a caption changes them too. The rows
// show the exceptions: the save hints of Login, NovyUzivatel and Adresar are their own texts, and
// the close hint of OProgramu has no ending about unsaved changes. Widths are 93 except where a
// long caption needs more, as with 140, 180 and 200, or where the page uses 69.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageButtons,
    ::testing::Values(
        ButtonCase{"Kategorie", "Uložit", "Uloží provedené změny a zavře okno Kategorie", 93, true, "Zavřít",
                   "Zavře okno Kategorie bez uložení změn", 93},
        ButtonCase{"OProgramu", "Uložit", "Uloží provedené změny a zavře okno O programu Lumidex", 93, false, "Zavřít",
                   "Zavře okno O programu Lumidex", 93},
        ButtonCase{"ViteZe", "Uložit", "Uloží provedené změny a zavře okno Víte, že...", 93, false, "Zavřít",
                   "Zavře okno Víte, že... bez uložení změn", 93},
        ButtonCase{"Login", "Přihlásit", "Provede přihlášení do aplikace", 93, true, "Ukončit program",
                   "Zavře okno Přihlášení uživatele bez uložení změn", 140},
        ButtonCase{"NovyUzivatel", "Vytvořit nový uživatelský účet", "Vytvoří nový lokální účet pro používání aplikace",
                   200, true, "Zavřít", "Zavře okno Nový lokální uživatelský účet bez uložení změn", 93},
        ButtonCase{"NastaveniUzivatele", "Provést zadanou změnu",
                   "Uloží provedené změny a zavře okno Nastavení lokálního uživatelského účtu", 180, true, "Zavřít",
                   "Zavře okno Nastavení lokálního uživatelského účtu bez uložení změn", 93},
        ButtonCase{"ZadatHesloDatabaze", "OK", "Uloží provedené změny a zavře okno Databáze je chráněna heslem", 93,
                   true, "Zavřít", "Zavře okno Databáze je chráněna heslem bez uložení změn", 93},
        ButtonCase{"DoporucitProgram", "Odeslat", "Uloží provedené změny a zavře okno Doporučit program známému", 93,
                   true, "Zavřít", "Zavře okno Doporučit program známému bez uložení změn", 93},
        ButtonCase{"Adresar", "OK", "Použít vybraný kontakt", 93, true, "Zavřít",
                   "Zavře okno Adresář kontaktů bez uložení změn", 93},
        ButtonCase{"AutomatickyZaznam", "Použít",
                   "Uloží provedené změny a zavře okno Byl nalezen záznam v internetové databázi", 93, true, "Zavřít",
                   "Zavře okno Byl nalezen záznam v internetové databázi bez uložení změn", 93},
        ButtonCase{"NovyKontakt", "Uložit", "Uloží provedené změny a zavře okno Přidat nový kontakt do adresáře", 69,
                   true, "Zavřít", "Zavře okno Přidat nový kontakt do adresáře bez uložení změn", 69},
        ButtonCase{"Pujcky", "Uložit", "Uloží provedené změny a zavře okno Přehled půjček", 93, false, "Zavřít",
                   "Zavře okno Přehled půjček bez uložení změn", 93}),
    CaseName());

// OProgramu shows why title and caption are separate: the heading is just the program's name,
// while the window caption is longer. ViteZe covers a caption that also appears inside both button
// hints.
TEST(PageTable, CaptionIsTheTitleUnlessTheRowNamesOne) {
    const PageChrome about = chromeOfPage("OProgramu");
    EXPECT_EQ(utf8(about.title), "Lumidex");
    EXPECT_EQ(utf8(about.caption), "O programu Lumidex");
    EXPECT_FALSE(about.subtitle.empty());

    const PageChrome tips = chromeOfPage("ViteZe");
    EXPECT_EQ(utf8(tips.caption), "Víte, že...");
    EXPECT_EQ(utf8(tips.subtitle), "...Orvanta Lumidex můžete legálně šířit?");
}

// NovyKontakt serves both adding and editing from one row. In the normal variant the caption
// differs from the title, but in the editing variant both are the same text.
TEST(PageTable, EditingVariantChangesTitlesCaptionAndHints) {
    const PageChrome added = chromeOfPage("NovyKontakt");
    EXPECT_EQ(utf8(added.title), "Nový kontakt");
    EXPECT_EQ(utf8(added.caption), "Přidat nový kontakt do adresáře");

    const PageChrome edited = chromeOfPage("NovyKontakt", true);
    EXPECT_EQ(utf8(edited.title), "Upravit kontakt");
    EXPECT_EQ(utf8(edited.subtitle), "Upravte údaje kontaktu, které chcete změnit");
    EXPECT_EQ(utf8(edited.caption), "Upravit kontakt");
    // The hint follows the caption of the chosen variant, so it must not still name the window for
    // adding a contact.
    EXPECT_EQ(utf8(edited.close.hint), "Zavře okno Upravit kontakt bez uložení změn");
    // Only texts change with the variant; the button keeps the width of the row.
    EXPECT_EQ(edited.save.width, 69);

    const PageChrome loan = chromeOfPage("Pujcka", true);
    EXPECT_EQ(utf8(loan.caption), "Upravit půjčku");
}

// The two flags are opposite on the address book and on the pages sampled here: a page with a menu
// bar gets no banner.
TEST(PageTable, OnlyTheAddressBookHasAMenuBarAndNoBanner) {
    const PageChrome book = chromeOfPage("Adresar");
    EXPECT_TRUE(book.menuBar);
    EXPECT_FALSE(book.bannerAllowed);
    for (const char* page : {"OProgramu", "KontaktNaVyrobce", "ViteZe", "Login", "Proxy"}) {
        const PageChrome chrome = chromeOfPage(page);
        EXPECT_FALSE(chrome.menuBar) << page;
        EXPECT_TRUE(chrome.bannerAllowed) << page;
    }
}

// An unknown name gives a null pointer and no default row, so callers must test the result before
// using it. An empty name and one differing only in case count as unknown.
TEST(PageTable, UnknownNamesHaveNoRow) {
    EXPECT_EQ(findPageLook("NeexistujiciStranka"), nullptr);
    EXPECT_EQ(findPageLook(""), nullptr);
    EXPECT_EQ(findPageLook("oprogramu"), nullptr) << "names compare exactly";
}

TEST(PageTable, EveryPageOfTheProgramHasOneRow) {
    // A page added to the program needs its name here to be covered by this test.
    const char* pages[] = {"OProgramu",
                           "KontaktNaVyrobce",
                           "ViteZe",
                           "PridatZaznam",
                           "ZaznamAudioVideoKniha",
                           "KlicovaSlova",
                           "Kategorie",
                           "SeznamRegionu",
                           "SeznamZvuku",
                           "SeznamTitulku",
                           "Sloupce",
                           "Pujcky",
                           "Pujcka",
                           "NovyKontakt",
                           "SkupinyKontaktu",
                           "Narozeniny",
                           "Adresar",
                           "Login",
                           "NovyUzivatel",
                           "NastaveniUzivatele",
                           "VlastnostiDatabaze",
                           "NastavitHesloDatabaze",
                           "ZadatHesloDatabaze",
                           "Proxy",
                           "AutomatickyZaznam",
                           "DoporucitProgram",
                           "AutomatickeZalohovani",
                           "Import"};
    // Collects the rows by address. If two names led to the same row, the set would end up smaller
    // than the list.
    std::set<const PageLook*> rows;
    for (const char* page : pages) {
        const PageLook* look = findPageLook(page);
        // Fatal, because the next line reads the row.
        ASSERT_NE(look, nullptr) << page;
        EXPECT_EQ(look->page, page);
        rows.insert(look);
    }
    EXPECT_EQ(rows.size(), std::size(pages));
}

}  // namespace

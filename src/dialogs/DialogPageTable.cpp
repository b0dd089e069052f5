/*
 * Keeps one row of texts and button departures for each dialog page and resolves a row into the
 * final look. The small helpers build rows, buildTable collects them, and findPageLook hands out a
 * pointer to the row with the wanted name. The caller then passes that row to chromeOf together
 * with the titles it wants shown. Whatever a row leaves unset gets its default there and not in
 * the table, so a changed default reaches every row that doesn't override it.
 */
#include "dialogs/DialogPageTable.h"

#include <string>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"

namespace {

// An empty caption is not shown as such: chromeOf puts the banner title in its place.
PageTitles titles(const char* title, const char* subtitle, const char* caption = "") {
    return {cz(title), cz(subtitle), cz(caption)};
}

// A null caption or hint stays unset and so keeps the default, while an empty string would count
// as set and blank the text. For example, button("OK") changes the caption alone: the hint still
// comes from chromeOf and the width stays 93.
ButtonDepartures button(const char* caption, const char* hint = nullptr, std::optional<int32_t> w = {}) {
    ButtonDepartures b;
    if (caption) b.caption = cz(caption);
    if (hint) b.hint = cz(hint);
    b.width = w;
    return b;
}

// Changes the width alone; caption and hint keep their defaults.
ButtonDepartures sized(int32_t w) { return {std::nullopt, std::nullopt, w}; }

// The values follow the order of PageLook's fields, so a field added or moved there must be
// matched here. The row keeps only a view of the page name, which therefore has to outlive the
// table, as a string literal does.
PageLook plain(std::string_view page, PageTitles t) {
    return PageLook{page, std::move(t), {}, true, true, {}, {}, false};
}

// The row only marks the save button as hidden; chromeOf still fills in its caption, hint and
// width.
PageLook withoutSave(std::string_view page, PageTitles t) {
    PageLook look = plain(page, std::move(t));
    look.saveShown = false;
    return look;
}

PageLook withSave(std::string_view page, PageTitles t, ButtonDepartures save) {
    PageLook look = plain(page, std::move(t));
    look.save = std::move(save);
    return look;
}

// The caption is put together from the product name, so it can't be a plain literal like those of
// the other rows. The close hint is set here because the default one would end with the words
// about unsaved changes.
PageLook aboutPage() {
    const std::string caption = std::string(cz("O programu ").view()) + std::string(app::kProductName);
    PageLook look =
        withoutSave("OProgramu", {TNString(app::kProductName), cz("Copyright © 2009 Halvorn Group"), caption});
    look.close.hint = TNString(std::string(cz("Zavře okno ").view()) + caption);
    return look;
}

// The order of the rows matters only if two share a name, since the search stops at the first
// match. The names are compared exactly, so renaming a page means changing it here and wherever it
// is looked up.
std::vector<PageLook> buildTable() {
    std::vector<PageLook> t;
    t.push_back(aboutPage());
    t.push_back(withoutSave("KontaktNaVyrobce", titles("Kontakt na výrobce", "Kontaktujte nás, rádi Vám pomůžeme")));
    t.push_back(withoutSave("ViteZe", titles("Víte, že...", "...Orvanta Lumidex můžete legálně šířit?")));
    t.push_back(withoutSave("PridatZaznam",
                            titles("Přidat nový záznam", "Zvolte typ záznamu, který chcete přidat do databáze")));
    // The record editor names its kind and record itself.
    t.push_back(plain("ZaznamAudioVideoKniha", {}));
    t.push_back(plain("KlicovaSlova", titles("Klíčová slova", "Zde nastavíte seznam klíčových slov obsahu")));
    t.push_back(plain("Kategorie", titles("Kategorie", "Zde nastavíte seznam kategorií obsahu")));
    t.push_back(plain("SeznamRegionu", titles("Seznam regionů videa", "Zde nastavíte seznam regionů videa")));
    t.push_back(plain("SeznamZvuku", titles("Seznam zvukových stop videa", "Zde nastavíte seznam zvukových stop")));
    t.push_back(plain("SeznamTitulku", titles("Seznam titulků videa", "Zde nastavíte seznam titulků videa")));
    t.push_back(plain("Sloupce", titles("Sloupce zobrazení", "Zde nastavíte sloupce zobrazení záznamů")));
    t.push_back(withoutSave("Pujcky", titles("Přehled půjček", "Přehled půjček Vašich médií")));

    // One row serves both adding and editing. chromeOf doesn't look at editTitles: its caller
    // picks which titles to pass.
    PageLook loan = plain("Pujcka", titles("Nová půjčka", "Vyplňte údaje pro přidání nové půjčky"));
    loan.editTitles = titles("Upravit půjčku", "Upravte údaje půjčky, které chcete změnit");
    t.push_back(std::move(loan));

    // The only row here whose window caption differs from its banner title through the third
    // argument. The edit titles give no caption, so when editing the window is called "Upravit
    // kontakt", like its banner.
    PageLook contact = plain("NovyKontakt", titles("Nový kontakt", "Vyplňte údaje pro vytvoření nového kontaktu",
                                                   "Přidat nový kontakt do adresáře"));
    contact.editTitles = titles("Upravit kontakt", "Upravte údaje kontaktu, které chcete změnit");
    contact.save = sized(69);
    contact.close = sized(69);
    t.push_back(std::move(contact));

    t.push_back(plain("SkupinyKontaktu", titles("Skupiny kontaktů", "Zde nastavíte skupiny kontaktů")));
    t.push_back(withoutSave("Narozeniny",
                            titles("Připomenutí narozenin", "Osoba z Vašeho adresáře má narozeniny, pošlete mu SMS!")));

    // Here the save button picks a contact instead of storing changes, hence its own caption and
    // hint. The titles are still needed without a banner, because the window caption is taken from
    // them.
    PageLook book = withSave(
        "Adresar", titles("Adresář kontaktů", "Zde můžete spravovat Vaše kontakty, skupiny kontaktů a příjemce pošty"),
        button("OK", "Použít vybraný kontakt"));
    book.bannerAllowed = false;
    book.menuBar = true;
    t.push_back(std::move(book));

    // closeRuleOf in DialogRules.cpp compares this same page name to make closing end the program,
    // which is what the close button's caption announces. Rename both together.
    PageLook login =
        withSave("Login", titles("Přihlášení uživatele", "Přihlaste se do aplikace nebo si vytvořte nový účet"),
                 button("Přihlásit", "Provede přihlášení do aplikace"));
    login.close = button("Ukončit program", nullptr, 140);
    t.push_back(std::move(login));

    t.push_back(
        withSave("NovyUzivatel", titles("Nový lokální uživatelský účet", "Zadejte údaje pro vytvoření nového účtu"),
                 button("Vytvořit nový uživatelský účet", "Vytvoří nový lokální účet pro používání aplikace", 200)));
    t.push_back(withSave(
        "NastaveniUzivatele",
        titles("Nastavení lokálního uživatelského účtu", "Zde můžete změnit heslo, návodný text či celé jméno"),
        button("Provést zadanou změnu", nullptr, 180)));
    t.push_back(
        plain("VlastnostiDatabaze", titles("Vlastnosti databáze", "Zde můžete nastavit vlastnosti Vaší databáze")));
    t.push_back(withoutSave("NastavitHesloDatabaze",
                            titles("Nastavení hesla databáze", "Zde můžete změnit přístupové heslo k databázi")));
    // This name too is compared in closeRuleOf, which makes closing the page ask first.
    t.push_back(withSave("ZadatHesloDatabaze",
                         titles("Databáze je chráněna heslem", "Zadejte heslo pro přístup do databáze"), button("OK")));
    t.push_back(plain("Proxy", titles("Proxy server", "Pokud používáte proxy server, nastavte jej zde")));
    t.push_back(withSave("AutomatickyZaznam",
                         titles("Byl nalezen záznam v internetové databázi",
                                "Pokud Vám načtené informace vyhovují, klikněte na tlačítko Použít"),
                         button("Použít")));
    t.push_back(withSave("DoporucitProgram",
                         titles("Doporučit program známému", "Zde můžete snadno a rychle doporučit Orvanta Lumidex"),
                         button("Odeslat")));
    t.push_back(plain("AutomatickeZalohovani",
                      titles("Nastavení automatického zálohování", "Zde zadejte složku, kam má být zálohováno")));
    t.push_back(withSave("Import",
                         titles("Import záznamů", "Převezměte záznamy z tabulky CSV nebo ze sbírky programu Tellico"),
                         button("Importovat", "Přidá záznamy ze souboru do otevřené databáze", 110)));
    return t;
}

// Only the two literals go through cz. The text between them is a TNString already and is joined
// as it is, since converting it a second time would garble its accented letters.
TNString joined(const char* utf8, const TNString& text, const char* tail = "") {
    return TNString(std::string(cz(utf8).view()) + std::string(text.view()) + std::string(cz(tail).view()));
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the returned pointer stays
// valid until the program's static objects are destroyed. An unknown name gives null, which must
// be checked before chromeOf, as that takes a reference.
const PageLook* findPageLook(std::string_view page) {
    static const std::vector<PageLook> table = buildTable();
    for (const PageLook& look : table)
        if (look.page == page) return &look;
    return nullptr;
}

// For the "Proxy" row with its own titles, the empty caption becomes "Proxy server", the close
// hint "Zavře okno Proxy server bez uložení změn", and both buttons are 93 wide.
PageChrome chromeOf(const PageLook& look, const PageTitles& titles) {
    PageChrome c;
    c.caption = titles.caption.empty() ? titles.title : titles.caption;
    c.title = titles.title;
    c.subtitle = titles.subtitle;
    c.bannerAllowed = look.bannerAllowed;
    c.menuBar = look.menuBar;

    // The default hints are built from c.caption, so it has to be settled before the buttons are.
    c.close.caption = look.close.caption.value_or(cz("Zavřít"));
    c.close.hint = look.close.hint.value_or(joined("Zavře okno ", c.caption, " bez uložení změn"));
    c.close.width = look.close.width.value_or(kDefaultButtonWidth);
    // No row can hide the close button; only the save button has a switch.
    c.close.visible = true;

    c.save.caption = look.save.caption.value_or(cz("Uložit"));
    c.save.hint = look.save.hint.value_or(joined("Uloží provedené změny a zavře okno ", c.caption));
    c.save.width = look.save.width.value_or(kDefaultButtonWidth);
    c.save.visible = look.saveShown;
    return c;
}

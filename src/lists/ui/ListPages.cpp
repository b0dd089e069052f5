/*
 * Registers the pages that edit the catalogue's value lists, and the column chooser. The value
 * lists share one page class; a table row supplies the page's name, its texts and a function that
 * picks the list to edit. When a page is created, that function wraps the stored list and its
 * working copy in an EditedList, through which the page loads and saves.
 */
#include "lists/ui/ListPages.h"

#include "dialogs/ui/PageRegistry.h"
#include "lists/ui/ColumnChooserPage.h"
#include "lists/ui/ValueListPage.h"
#include "mainwindow/ProgramObjects.h"

namespace {

// Hides the list's type from the page behind two copy functions. They hold the lists by reference,
// so the document's list must outlive the page that uses them.
template <class List>
EditedList edited(EditedValueList<List>& lists) {
    // The first function loads the working copy and the second stores it. Both have the same
    // signature, so exchanging them would still compile, and opening a page would then overwrite
    // the stored list.
    return {lists.working, [&lists] { return lists.working.copyFrom(lists.list); },
            [&lists] { return lists.list.copyFrom(lists.working); }};
}

struct ValueListPageRow {
    const char* page;
    ValueListPageTexts texts;
    ValueListPage::ListOf listOf;
};

// The texts are matched to the fields of ValueListPageTexts by position, and nearly all are plain
// strings, so a swapped pair compiles and shows up as a wrong caption or message. The two field
// captions end in a colon, which the page drops when it names the field in messages.
const ValueListPageRow kPages[] = {
    {"KlicovaSlova",
     {"list25KlicovaSlova", " Klíčová slova:", "Klíčové slovo:", "edit25KeyWord",
      "Nové klíčové slovo:", "edit25NoveKeyWord", "Přidat nové klíčové slovo", "Vymazat vybrané klíčové slovo",
      "Klíčové slovo musí být pojmenováno!", "Nové klíčové slovo musí být pojmenováno!",
      "Nové klíčové slovo se nepodařilo přidat!", "Dočasný objekt seznamu klíčových slov se nepodařilo vytvořit!",
      "Klíčová slova se nepodařilo uložit!"},
     [](TNMediaList& list) { return edited(list.keywords); }},
    {"Kategorie",
     {"list26Kategorie", " Seznam kategorií:", "Kategorie:", "edit26Kategorie", "Nová kategorie:",
      "edit26NovaKategorie", "Přidat novou kategorii", "Vymazat vybranou kategorii", "Kategorie musí být pojmenována!",
      "Nová kategorie musí být pojmenována!", "Novou kategorii se nepodařilo přidat!",
      "Dočasný objekt seznamu kategorií se nepodařilo vytvořit!", "Seznam kategorií se nepodařilo uložit!"},
     [](TNMediaList& list) { return edited(list.kategorie); }},
    {"SeznamRegionu",
     {"list18Regiony", " Seznam regionů:", "Region:", "edit18Region", "Nový region:", "edit18NovyRegion",
      "Přidat nový region", "Vymazat vybraný region", "Region musí být pojmenován!", "Nový region musí být pojmenován!",
      "Nový region se nepodařilo přidat!", "Dočasný objekt seznamu regionů se nepodařilo vytvořit!",
      "Seznam regionů se nepodařilo uložit!"},
     [](TNMediaList& list) { return edited(list.regiony); }},
    {"SeznamZvuku",
     {"list19Zvuky", " Seznam zvuků:", "Zvuk:", "edit19Zvuk", "Nový zvuk:", "edit19NovyZvuk", "Přidat nový zvuk",
      "Vymazat vybraný zvuk", "Zvuková stopa musí být pojmenována!", "Nová zvuková stopa musí být pojmenována!",
      "Novou zvukovou stopu se nepodařilo přidat!", "Dočasný objekt seznamu zvukových stop se nepodařilo vytvořit!",
      "Seznam zvukových stop se nepodařilo uložit!"},
     [](TNMediaList& list) { return edited(list.zvuky); }},
    {"SeznamTitulku",
     {"list20Titulky", " Seznam titulků:", "Titulky:", "edit20Titulky", "Nové titulky:", "edit20NoveTitulky",
      "Přidat nové titulky", "Vymazat vybrané titulky", "Titulky musí být pojmenovány!",
      "Titulky stopa musí být pojmenovány!", "Nové titulky stopu se nepodařilo přidat!",
      "Dočasný objekt seznamu titulků se nepodařilo vytvořit!", "Seznam titulků se nepodařilo uložit!"},
     [](TNMediaList& list) { return edited(list.titulky); }},
};

}  // namespace

void registerListPages(PageRegistry& pages) {
    // The factories keep a reference to their row after this function has returned; that holds
    // because kPages has static storage.
    for (const ValueListPageRow& row : kPages)
        pages.add(row.page, [&row](PageContext& context) {
            return std::make_unique<ValueListPage>(context, row.texts, row.listOf);
        });
    pages.add("Sloupce", PageRegistry::factoryOf<ColumnChooserPage>());
}

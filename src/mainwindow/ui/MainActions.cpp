/*
 * Builds the command surface of the main window in one constructor and wires no commands to
 * application work here. Each menu is filled from top to bottom through the small helpers, which
 * store every created action in a member. The popups and the toolbar are built last because they
 * reuse actions that the menus have already created. Sharing one QAction means that its enabled
 * state, text and icon change everywhere it appears. Choices of one among several carry an integer
 * as action data, and the two lookup methods at the end turn such an integer back into its action.
 */
#include "mainwindow/ui/MainActions.h"

#include <QApplication>
#include <QStyle>
#include <QToolButton>

namespace {

// The menu becomes the parent of the new action and deletes it with itself. Captions are Czech
// UTF-8 literals, hence fromUtf8. A shortcut must stay unique within the window, since Qt treats a
// key shared by two enabled actions as ambiguous and triggers neither.
QAction* add(QMenu* menu, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The action starts unchecked, and nothing in this file checks one, so the initial state has to be
// set from outside.
QAction* checkable(QMenu* menu, const char* caption) {
    QAction* action = add(menu, caption);
    action->setCheckable(true);
    return action;
}

// One checked action among several, each carrying the value it stands for.
QActionGroup* radioGroup(QMenu* menu, std::initializer_list<std::pair<const char*, int>> items) {
    // QActionGroup is exclusive by default, so checking one action unchecks the previous one.
    // Until something is checked from outside, the whole group is unchecked.
    auto* group = new QActionGroup(menu);
    for (const auto& [caption, value] : items) {
        QAction* action = checkable(menu, caption);
        // The value lives in the action itself, so the order of the items in the menu can change
        // without affecting withValue.
        action->setData(value);
        group->addAction(action);
    }
    return group;
}

// Searches by stored value and not by position, and the first match wins, so values within one
// group must be distinct.
QAction* withValue(const QActionGroup* group, int value) {
    for (QAction* action : group->actions())
        if (action->data().toInt() == value) return action;
    // A value that no action carries ends here, so callers must be ready for null.
    return nullptr;
}

QMenu* menu(QMenuBar* bar, const char* title) { return bar->addMenu(QString::fromUtf8(title)); }

// Accepts modifiers already joined with a key, which lets the callers below combine several
// modifier flags in one expression.
QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }

}  // namespace

// The menu bar and toolbar are children of the owner, which deletes them. This struct holds plain
// pointers and frees nothing itself.
MainActions::MainActions(QWidget* owner) : menuBar(new QMenuBar(owner)), toolBar(new QToolBar(owner)) {
    // The ampersand marks the Alt letter of a menu. The letters must differ across the bar: S, p,
    // Z, D, K, l, N and v, which is why later titles sharing a first letter mark one further in.
    QMenu* soubor = menu(menuBar, "&Soubor");
    novaDatabaze = add(soubor, "Nová databáze");
    otevrit = add(soubor, "Otevřít...", QKeySequence(Qt::CTRL | Qt::Key_O));
    ulozit = add(soubor, "Uložit", QKeySequence(Qt::CTRL | Qt::Key_S));
    ulozitJako = add(soubor, "Uložit jako...", QKeySequence(Qt::CTRL | Qt::Key_D));
    soubor->addSeparator();
    importovat = add(soubor, "Importovat...");
    exportovatSeznam = add(soubor, "Exportovat seznam...");
    tisk = add(soubor, "Tisk...", QKeySequence(Qt::CTRL | Qt::Key_P));
    soubor->addSeparator();
    flashDisk = checkable(soubor, "Tato instalace je umístěna na přenosném flash disku...");
    cestaDatabaze = add(soubor, "Cesta aktuálního souboru databáze...");
    soubor->addSeparator();
    konec = add(soubor, "Konec");

    QMenu* upravy = menu(menuBar, "Ú&pravy");
    // Fills the inherited part of this struct, which can happen only now that the menu exists. It
    // must come before the text popup and the toolbar, as both read the inherited actions. The
    // lambda looks up the focused widget at the time it is called, not while the menu is being
    // built.
    EditActions::operator=(edit_commands::makeEditActions(owner, upravy, [] { return QApplication::focusWidget(); }));
    // Belongs to the owner instead of a menu because it is offered only in popupText.
    vyhledatGooglem = new QAction(QString::fromUtf8("Vyhledat Googlem..."), owner);

    QMenu* zobrazit = menu(menuBar, "&Zobrazit");
    // The values 0 to 3 are what preset() looks up.
    presets = radioGroup(zobrazit, {{"Základní s náhledy", 0}, {"Bez náhledů", 1}, {"Půjčovna", 2}, {"Vlastní", 3}});
    zobrazit->addSeparator();
    sloupce = add(zobrazit, "Sloupce...");
    zobrazit->addSeparator();
    dalsiZalozka = add(zobrazit, "Další záložku", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    // Qt reports Tab pressed together with Shift as Key_Backtab, so the shortcut names that key
    // instead of Key_Tab.
    predchoziZalozka = add(zobrazit, "Předchozí záložku", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    zobrazit->addSeparator();
    nahledZaznamu = checkable(zobrazit, "Náhled záznamu");
    QMenu* sidebar = zobrazit->addMenu(QString::fromUtf8("Postranní panel"));
    // The values are not menu positions: sidebarPosition(4) gives "Vlevo", the second item, and
    // sidebarPosition(1) gives null.
    sidebarPositions = radioGroup(sidebar, {{"Skrýt", 0}, {"Vlevo", 4}, {"Vpravo", 2}});
    stavovyRadek = checkable(zobrazit, "Stavový řádek");

    QMenu* databaze = menu(menuBar, "&Databáze");
    pridatZaznam = add(databaze, "Přidat nový záznam...", QKeySequence(Qt::Key_F2));
    QMenu* primo = databaze->addMenu(QString::fromUtf8("Přidat nový záznam přímo"));
    // KeypadModifier ties these three shortcuts to the digits of the numeric keypad, so Ctrl with
    // a digit of the top row does not match.
    pridatAudio = add(primo, "Audio...", keys(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_1));
    pridatVideo = add(primo, "Video...", keys(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_2));
    pridatKnihu = add(primo, "Kniha...", keys(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_3));
    upravitZaznam = add(databaze, "Upravit záznam / Detail...");
    duplikovat = add(databaze, "Duplikovat záznam...");
    vymazat = add(databaze, "Vymazat záznam...");
    obnovit = add(databaze, "Obnovit vymazaný záznam...");
    databaze->addSeparator();
    prehledPujcek = add(databaze, "Přehled půjček...");
    pujcitVratit = add(databaze, "Půjčit / Vrátit...");
    databaze->addSeparator();
    kategorie = add(databaze, "Kategorie...");
    klicovaSlova = add(databaze, "Klíčová slova...");
    databaze->addSeparator();
    // Key_Return is the main Enter key; Qt reports the one on the keypad as Key_Enter.
    vlastnosti = add(databaze, "Vlastnosti...", keys(Qt::ALT | Qt::Key_Return));

    QMenu* kontakty = menu(menuBar, "&Kontakty");
    adresar = add(kontakty, "Adresář kontaktů...", QKeySequence(Qt::Key_F5));
    QMenu* souborKontaktu = kontakty->addMenu(QString::fromUtf8("Soubor kontaktů"));
    // The captions repeat those of the first menu but have no shortcuts, since Ctrl+O and Ctrl+S
    // are already taken there.
    kontaktyNovy = add(souborKontaktu, "Nový...");
    kontaktyOtevrit = add(souborKontaktu, "Otevřít...");
    kontaktyUlozit = add(souborKontaktu, "Uložit");
    kontaktyUlozitJako = add(souborKontaktu, "Uložit jako...");
    souborKontaktu->addSeparator();
    kontaktyCesta = add(souborKontaktu, "Cesta aktuálního souboru kontaktů...");
    novyKontakt = add(kontakty, "Přidat nový kontakt...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    skupinyKontaktu = add(kontakty, "Upravit skupiny kontaktů...");

    QMenu* zalohovani = menu(menuBar, "Zá&lohování");
    zalohovatDatabazi = add(zalohovani, "Jednorázově zálohovat databázi Lumidex...");
    obnovitDatabazi = add(zalohovani, "Obnovit databázi Lumidex ze zálohy...");
    automatickeZalohovaniDatabaze = checkable(zalohovani, "Povolit automatické zálohování DB Lumidex");
    nastaveniZalohovaniDatabaze = add(zalohovani, "Nastavení automatického zálohování DB Lumidex...");
    zalohovani->addSeparator();
    zalohovatKontakty = add(zalohovani, "Jednorázově zálohovat databázi kontaktů...");
    obnovitKontakty = add(zalohovani, "Obnovit databázi kontaktů ze zálohy...");
    automatickeZalohovaniKontaktu = checkable(zalohovani, "Povolit automatické zálohování kontaktů");
    nastaveniZalohovaniKontaktu = add(zalohovani, "Nastavení automatického zálohování kontaktů...");

    QMenu* nastaveni = menu(menuBar, "&Nastavení");
    prihlasit = add(nastaveni, "Odhlásit / Přihlásit uživatele...", QKeySequence(Qt::Key_F9));
    proxy = add(nastaveni, "Proxy server...");
    nastaveni->addSeparator();
    povolitZvuk = checkable(nastaveni, "Povolit zvuk");
    odkazDoporucit = checkable(nastaveni, "Zobrazovat odkaz Doporučit program známému");
    automatickaAktualizace = checkable(nastaveni, "Povolit automatickou aktualizaci");
    odesilatZaznamy = checkable(nastaveni, "Odesílat záznamy do internetové databáze");

    QMenu* napoveda = menu(menuBar, "Nápo&věda");
    obsahNapovedy = add(napoveda, "Obsah nápovědy...");
    // Four help commands share F1 and differ only in modifiers: none, Ctrl, Shift, and Ctrl with
    // Shift.
    prirucka = add(napoveda, "Uživatelská příručka...", QKeySequence(Qt::Key_F1));
    dotazy = add(napoveda, "Často kladené dotazy...", QKeySequence(Qt::CTRL | Qt::Key_F1));
    napoveda->addSeparator();
    oProgramu = add(napoveda, "O programu...", QKeySequence(Qt::SHIFT | Qt::Key_F1));
    kontaktNaVyrobce = add(napoveda, "Kontakt na výrobce programu...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1));
    domovskaStranka = add(napoveda, "Domovská www stránka programu...", QKeySequence(Qt::CTRL | Qt::Key_H));
    napoveda->addSeparator();
    doporucitProgram = add(napoveda, "Doporučit program známému...");

    popupMediaList = new QMenu(owner);
    // These are the same objects as in the menu, so disabling one there disables it here too.
    // Adding an existing action does not move its ownership to the popup.
    popupMediaList->addActions({pridatZaznam, upravitZaznam, duplikovat, vymazat, obnovit});
    popupMediaList->addSeparator();
    popupMediaList->addAction(pujcitVratit);

    popupText = new QMenu(owner);
    popupText->addActions(all());
    popupText->addSeparator();
    popupText->addAction(vyhledatGooglem);

    popupSloupce = new QMenu(owner);
    // Unlike the shared actions above, these two exist only in this popup and are owned by it.
    nastaveniSloupcu = add(popupSloupce, "Nastavení sloupců...");
    vychoziSloupce = add(popupSloupce, "Obnovit výchozí nastavení sloupců");

    popupDoporuceni = new QMenu(owner);
    popupDoporuceni->addAction(doporucitProgram);
    skrytDoporuceni = add(popupDoporuceni, "Skrýt");

    const QStyle* style = QApplication::style();
    // SP_CustomBase serves as the mark for "no icon", and such an action is left as it was. Icon
    // and tooltip are set on the shared action, so they are not limited to the toolbar button.
    const auto tool = [&](QAction* action, QStyle::StandardPixmap icon, const char* hint) {
        if (icon != QStyle::SP_CustomBase) action->setIcon(style->standardIcon(icon));
        action->setToolTip(QString::fromUtf8(hint));
        toolBar->addAction(action);
    };
    toolBar->setObjectName("fastLumidex");
    toolBar->setMovable(false);
    // Applies to every button by default; the loop at the end overrides it for single buttons,
    // which works only after their actions have been added.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tool(novaDatabaze, QStyle::SP_FileIcon, "Nový soubor databáze");
    tool(otevrit, QStyle::SP_DialogOpenButton, "Otevřít soubor databáze");
    tool(ulozit, QStyle::SP_DialogSaveButton, "Uložit soubor databáze");
    toolBar->addSeparator();
    tool(kopirovat, QStyle::SP_CustomBase, "Kopírovat");
    tool(vyjmout, QStyle::SP_CustomBase, "Vyjmout");
    tool(vlozit, QStyle::SP_CustomBase, "Vložit");
    tool(odstranit, QStyle::SP_TrashIcon, "Odstranit");
    toolBar->addSeparator();
    // A separate action owned by the toolbar, so it can have a shorter caption than the menu item.
    // A click triggers pridatZaznam and so runs whatever is connected to it, but the enabled state
    // of the two is independent.
    QAction* novyZaznam = toolBar->addAction(style->standardIcon(QStyle::SP_FileDialogNewFolder),
                                             QString::fromUtf8("Nový záznam"), pridatZaznam, &QAction::trigger);
    novyZaznam->setToolTip(QString::fromUtf8("Přidat nový záznam do databáze"));
    toolBar->addSeparator();
    QAction* kontaktyButton = toolBar->addAction(style->standardIcon(QStyle::SP_DirHomeIcon),
                                                 QString::fromUtf8("Adresář kontaktů"), adresar, &QAction::trigger);
    kontaktyButton->setToolTip(QString::fromUtf8("Otevřít Adresář kontaktů"));
    toolBar->addSeparator();
    // Forwards to prirucka in the same way; the local pointer is needed for the icon-only loop
    // below.
    QAction* help = toolBar->addAction(style->standardIcon(QStyle::SP_MessageBoxQuestion),
                                       QString::fromUtf8("Nápověda"), prirucka, &QAction::trigger);
    help->setToolTip(QString::fromUtf8("Uživatelská příručka"));
    // The file buttons speak through their icons and hints, so the row fits a small window.
    for (QAction* iconOnly : {novaDatabaze, otevrit, ulozit, odstranit, help})
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(iconOnly)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Returns an action for 0 to 3 and null for any other index.
QAction* MainActions::preset(int index) const { return withValue(presets, index); }

// Returns an action for 0, 2 and 4 and null for any other value.
QAction* MainActions::sidebarPosition(int value) const { return withValue(sidebarPositions, value); }

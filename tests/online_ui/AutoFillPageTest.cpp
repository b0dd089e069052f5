/*
 * Drives the auto-fill button of the record editor against prepared server answers: the typed text
 * goes out as a query, an approved answer opens a second dialog, and saving there copies the found
 * values into the editor. Each test puts the answer into bodies before the click that asks for it.
 * Steps for the second dialog must be registered before that click too, because the click returns
 * only after the dialog has closed. What follows is checked on the fields, the saved record, the
 * recorded requests and the messages.
 */
#include "online_ui/OnlinePagesFixture.h"

namespace {

using AutoFillPageTest = OnlinePagesFixture;

// Two found, the first described: a film with its categories.
const char* const kFilm =
    "[PocetNalezenych:2:][Schvaleno:1:][HledanoPodle:Nazev:][Nazev:Přelet nad kukaččím hnízdem:]"
    "[PuvodniNazev:One Flew Over the Cuckoo's Nest:][Interpret:Miloš Forman:][DatumVydaniRok:1975:]"
    "[Jazyk:angličtina:][ZemePuvodu:USA:][Popis:Drama z psychiatrické léčebny.:][Hodnoceni:92:]"
    "[Homepage:<b>http://example.org</b>:][Producent:Saul Zaentz:][Kamera:Haskell Wexler:][Delka:133:]"
    "[Barevny:0:][Kategorie:Drama;Nová;:][Keywords:psychiatrie;:]";

// The server speaks Windows-1250.
std::string answer(const char* utf8) { return std::string(cz(utf8).view()); }

TEST_F(AutoFillPageTest, OneCharacterIsRefusedAndTwoAreSent) {
    bodies["automaticky-vyplnit.php"] = "[PocetNalezenych:0:]";
    edit(2, -1, [&](TfrmUnidlg& d) {
        typeText(lineEdit(d, "edit15Nazev"), "A");
        click(d, "btn15AutomatickyVyplnit");
        // Typed behind the "A" that is still in the field, so the title is now "AB" and long
        // enough to be sent.
        typeText(lineEdit(d, "edit15Nazev"), "B");
        typeText(lineEdit(d, "edit15Autor"), QString::fromUtf8("Miloš F."));
        click(d, "btn15AutomatickyVyplnit");
    });
    // One message for each click: the first is the refusal of the short text, the second the
    // answer that reports nothing found.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text,
              "Pro Automatické vyplnění je nutné vyplnit minimálně jedno z následujících polí: Název, Původní název "
              "či Interpret (Režie, Autor).\nMinimální délka textu je dva znaky!");
    EXPECT_EQ(platform.messages[1].caption, "Informace nebyla nalezena");
    EXPECT_EQ(platform.messages[1].icon, Platform::Icon::Error);
    // A single target shows that the refused click sent nothing. The text is escaped from its
    // Windows-1250 bytes, so "Miloš F." becomes Milo%9A+F%2E, and since the whole string is
    // compared, the order of the parameters counts too.
    EXPECT_EQ(targetsOf("automaticky-vyplnit.php"),
              std::vector<std::string>{"automaticky-vyplnit.php?idinst=57&OdPozice=-1&Typ=2&Nazev=AB&PuvodniNazev="
                                       "&Interpret=Milo%9A+F%2E&appid=4&appprefix=lmdx1&idinst=57&verze=109&sul=qmv"});
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(AutoFillPageTest, UseKeepsWhatWasTypedAndTakesWhatTheServerFound) {
    bodies["automaticky-vyplnit.php"] = answer(kFilm);
    const bool saved = edit(2, -1, [&](TfrmUnidlg& d) {
        // The title will be replaced by the one found. The note below has no counterpart in the
        // answer and has to survive.
        typeText(lineEdit(d, "edit15Nazev"), QString::fromUtf8("Přelet"));
        typeText(child<QPlainTextEdit>(d, "memo15Poznamka"), QString::fromUtf8("Moje poznámka"));
        // Leaves the first tab on purpose, so that the check of the current tab further down shows
        // that filling goes back to it.
        showTab(d, "tab15VideoFilm");
        whenDialogShows([&](TfrmUnidlg& page) {
            auto* memo = child<QPlainTextEdit>(page, "memo22Text");
            EXPECT_TRUE(memo->isReadOnly());
            EXPECT_EQ(page.focusWidget(), memo);
            const std::string shown = memo->toPlainText().toStdString();
            EXPECT_TRUE(
                shown.starts_with("TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU.\nNalezeno podle položky: "
                                  "Nazev\nNázev: Přelet nad kukaččím hnízdem\n"))
                << shown;
            EXPECT_NE(shown.find("Režie: Miloš Forman\n\nRok vydání: 1975\n"), std::string::npos) << shown;
            // The server's tags appear as plain characters and are not taken as formatting.
            EXPECT_NE(shown.find("Www stránka: <b>http://example.org</b>\n"), std::string::npos);
            // Each semicolon of "Drama;Nová;" turns into a comma and a space, the last one
            // included, which is why the lines end in ", ".
            EXPECT_TRUE(shown.ends_with("Barevný: NE\n\nKategorie: Drama, Nová, \n\nKlíčová slova: psychiatrie, \n"))
                << shown;
            keepPicture(page, "AutomatickyZaznam");
            QTest::mouseClick(page.btnUlozit(), Qt::LeftButton);
        });
        click(d, "btn15AutomatickyVyplnit");
        EXPECT_EQ(currentTab(d), "tab15ZakladniUdaje");
        EXPECT_EQ(d.focusWidget(), lineEdit(d, "edit15Nazev"));
        EXPECT_EQ(lineEdit(d, "edit15Nazev")->text().toStdString(), "Přelet nad kukaččím hnízdem");
        EXPECT_EQ(child<QPlainTextEdit>(d, "memo15Poznamka")->toPlainText().toStdString(), "Moje poznámka");
        // Both names are ticked; the empty piece after the last semicolon adds no row.
        EXPECT_EQ(checkedRows(child<QListWidget>(d, "chlist15Kategorie")).size(), 2u);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    ASSERT_TRUE(saved);
    ASSERT_EQ(list().count(), 1);
    const TNMediaItem& r = list().record(0);
    // The record holds Windows-1250 text, so it is converted before it is compared with the UTF-8
    // literals here.
    EXPECT_EQ(cp1250::toUtf8(r.Nazev), "Přelet nad kukaččím hnízdem");
    EXPECT_EQ(cp1250::toUtf8(r.Poznamka), "Moje poznámka");
    EXPECT_EQ(cp1250::toUtf8(r.Interpret), "Miloš Forman");
    EXPECT_EQ(r.DatumVydani.year, 1975);
    EXPECT_EQ(r.Hodnoceni, 92);
    EXPECT_EQ(r.video()->Delka, 133);
    EXPECT_TRUE(r.video()->Barevny);  // the server's "no" does not clear the tick
    EXPECT_EQ(r.Kategorie.size(), 2u);
    EXPECT_EQ(r.Keywords.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(AutoFillPageTest, CloseTakesNothingAndAnAnswerWithoutApprovalOpensNoPage) {
    bodies["automaticky-vyplnit.php"] = answer(kFilm);
    int pages = 0;
    edit(1, -1, [&](TfrmUnidlg& d) {
        typeText(lineEdit(d, "edit15Nazev"), "Moje");
        // Counted, so that a page opened by the second click as well would show in the total.
        whenDialogShows([&](TfrmUnidlg& page) {
            ++pages;
            QTest::mouseClick(page.btnZavrit(), Qt::LeftButton);
        });
        click(d, "btn15AutomatickyVyplnit");
        EXPECT_EQ(lineEdit(d, "edit15Nazev")->text(), "Moje");
        // This answer reports one match but has no Schvaleno item. It may be swapped here because
        // the first request has already ended.
        bodies["automaticky-vyplnit.php"] = "[PocetNalezenych:1:][Nazev:Xyz:]";
        click(d, "btn15AutomatickyVyplnit");
        EXPECT_EQ(lineEdit(d, "edit15Nazev")->text(), "Moje");
    });
    EXPECT_EQ(pages, 1);
    // Both clicks reached the server, so the missing second page comes from the answer and not
    // from a request that was never sent.
    EXPECT_EQ(targetsOf("automaticky-vyplnit.php").size(), 2u);
    EXPECT_TRUE(platform.messages.empty());
    // The names the server brought stay in the lists, the catalogue is not modified by them.
    EXPECT_FALSE(list().modified);
}

TEST_F(AutoFillPageTest, WithoutTheServiceTheButtonIsOff) {
    // The fixture's own host registers these pages with the auto-fill service; this one leaves it
    // out, and the editor has to cope with having none.
    DialogHost bare{mainWindow, *objects};
    registerRecordEditorPages(bare.pages());
    whenDialogShows(
        [&](TfrmUnidlg& d) { EXPECT_FALSE(child<QPushButton>(d, "btn15AutomatickyVyplnit")->isEnabled()); });
    bare.UniDialog("ZaznamAudioVideoKniha", 1, -1);
}

}  // namespace

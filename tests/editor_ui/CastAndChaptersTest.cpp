/*
 * Drives the editor's cast page and chapters page through their widgets. Each test passes edit a
 * lambda that clicks and types in the dialog, and then checks the catalogue's record or the values
 * the lambda copied out. Copying is needed because the dialog is in reach only inside the lambda.
 * Changes go to list().workingRecord first and reach the catalogue's record only with the save
 * button, so tests that do not save look at the working record.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// A cast row carries three texts: the actor under Qt::DisplayRole and the character and type under
// these two roles. They have to match the roles the page fills. The chapters list uses
// Qt::UserRole for the chapter's number instead.
constexpr int kCharacterRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;

// A row without data under the role gives an empty string, as an invalid QVariant converts to one,
// so the result has one text per row.
QStringList rowData(const QListWidget* list, int role) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->data(role).toString());
    return texts;
}

// Fills the cast directly, without the editor, to prepare a record before edit opens it.
void addPerson(TNMediaVideoPostavy& cast, const char* actor, const char* character, int32_t type = 0,
               bool main = false) {
    const int32_t at = cast.add();
    cast[at].Herec = cz(actor);
    cast[at].Postava = cz(character);
    cast[at].Typ = type;
    cast[at].HlavniRole = main;
}

// Joins actor and character as "Adam/b", so one comparison checks the order and also that the two
// stayed together when rows moved.
std::vector<std::string> actors(const TNMediaVideoPostavy& cast) {
    std::vector<std::string> names;
    for (int i = 0; i < cast.count(); ++i)
        names.push_back(cp1250::toUtf8(cast[i].Herec) + "/" + cp1250::toUtf8(cast[i].Postava));
    return names;
}

// Three people are added: Hrušínský, one without a name, and Steklý. Each new row becomes the
// current one, so the typing that follows goes to it. Two moves up bring Steklý from row 2 to row
// 0, which gives Steklý, Hrušínský, unnamed; deleting row 2 then removes the unnamed one.
TEST_F(Editor, CharactersAreAddedTypedMovedAndDeleted) {
    QStringList actorRows, characterRows, typeRows;
    // Starts as true so that the check below fails if the lambda never gets as far as reading the
    // button.
    bool moveUpOnFirst = true;
    const bool saved = edit(2, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("Film"));
        showTab(d, "tab15VideoPostavy");
        click(d, "btn15VideoPridatPostavu");
        retype(lineEdit(d, "edit15VideoHerec"), QString::fromUtf8("Rudolf Hrušínský"));
        retype(lineEdit(d, "edit15VideoPostava"), QString::fromUtf8("Švejk"));
        choose(child<QComboBox>(d, "combo15VideoTypPostavy"), 1);
        child<QCheckBox>(d, "check15VideoHlavniRole")->click();
        click(d, "btn15VideoPridatPostavu");
        choose(child<QComboBox>(d, "combo15VideoTypPostavy"), 7);
        child<QCheckBox>(d, "check15VideoHlavniRole")->click();
        click(d, "btn15VideoPridatPostavu");
        retype(lineEdit(d, "edit15VideoHerec"), QString::fromUtf8("Karel Steklý"));
        choose(child<QComboBox>(d, "combo15VideoTypPostavy"), 8);
        click(d, "btn15VideoPostavaVys");
        click(d, "btn15VideoPostavaVys");
        moveUpOnFirst = child<QPushButton>(d, "btn15VideoPostavaVys")->isEnabled();
        auto* rows = child<QListWidget>(d, "list15VideoPostavy");
        actorRows = rowData(rows, Qt::DisplayRole);
        characterRows = rowData(rows, kCharacterRole);
        typeRows = rowData(rows, kTypeRole);
        // The selection went up with the moved row, so row 2 has to be selected before the delete
        // button is used.
        rows->setCurrentRow(2);
        click(d, "btn15VideoVymazatPostavu");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    EXPECT_FALSE(moveUpOnFirst);
    EXPECT_EQ(actorRows, (QStringList{QString::fromUtf8("Karel Steklý"), QString::fromUtf8("Rudolf Hrušínský"),
                                      QStringLiteral("Zadejte jméno")}));
    EXPECT_EQ(characterRows, (QStringList{"", QString::fromUtf8("Švejk"), ""}));
    // The type and the main-role mark are joined by a comma, as for type 1. The unnamed person has
    // type 7 and the mark too, yet the row shows "Hlavní role" just once.
    EXPECT_EQ(typeRows, (QStringList{QString::fromUtf8("Režie"), QString::fromUtf8("Kladný hrdina, Hlavní role"),
                                     QString::fromUtf8("Hlavní role")}));
    const TNMediaVideoPostavy& cast = list().record(0).video()->Postavy;
    EXPECT_EQ(actors(cast), (std::vector<std::string>{"Karel Steklý/", "Rudolf Hrušínský/Švejk"}));
    EXPECT_EQ(cast[0].Typ, 8);
    EXPECT_TRUE(cast[1].HlavniRole);
    EXPECT_EQ(cast[1].Typ, 1);
}

// The second sort starts from the result of the first. By character, "b" belongs to Adam and the
// second Šimek, and Adam stays first because the sort by actor put him there; from the original
// order Šimek would lead. Čapek before Šimek also needs Czech collation: in Windows-1250 Š is 0x8A
// and Č is 0xC8, so comparing bytes would swap them.
TEST_F(Editor, SortingTheCastKeepsEqualNamesInTheirOrder) {
    const int32_t index = add(2, "Film");
    TNMediaVideoPostavy& cast = list().record(index).video()->Postavy;
    addPerson(cast, "Šimek", "a");
    addPerson(cast, "Čapek", "c");
    addPerson(cast, "Šimek", "b");
    addPerson(cast, "Adam", "b");
    std::vector<std::string> byActor, byCharacter;
    int selectedAfterSort = -1;
    edit(2, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15VideoPostavy");
        auto* rows = child<QListWidget>(d, "list15VideoPostavy");
        // Row 3 is Adam, who sorts to row 0. The selection has to follow the person and not stay
        // on the row number.
        rows->setCurrentRow(3);
        click(d, "btn15VideoSeraditHerce");
        selectedAfterSort = rows->currentRow();
        byActor = actors(list().workingRecord.video()->Postavy);
        click(d, "btn15VideoSeraditPostavy");
        byCharacter = actors(list().workingRecord.video()->Postavy);
    });
    EXPECT_EQ(selectedAfterSort, 0);
    EXPECT_EQ(byActor, (std::vector<std::string>{"Adam/b", "Čapek/c", "Šimek/a", "Šimek/b"}));
    EXPECT_EQ(byCharacter, (std::vector<std::string>{"Šimek/a", "Adam/b", "Šimek/b", "Čapek/c"}));
}

TEST_F(Editor, ASingleCharacterCannotBeSorted) {
    const int32_t index = add(2, "Film");
    addPerson(list().record(index).video()->Postavy, "Jan", "Hus");
    // Both start as true, the opposite of what is expected, so a lambda that did not run cannot
    // pass.
    bool byActor = true, byCharacter = true;
    edit(2, index, [&](TfrmUnidlg& d) {
        byActor = child<QPushButton>(d, "btn15VideoSeraditHerce")->isEnabled();
        byCharacter = child<QPushButton>(d, "btn15VideoSeraditPostavy")->isEnabled();
    });
    EXPECT_FALSE(byActor);
    EXPECT_FALSE(byCharacter);
}

// The fill function has to suit the kind, since it reaches through video() for kind 2 and kniha()
// for kind 3. It returns whether the list could be resized.
struct FullCase {
    std::string name;
    int32_t kind;
    const char* tab;
    const char* button;
    std::function<bool(TNMediaItem&)> fill;
    const char* caption;
    const char* message;
};

class FullLists : public EditorFixture, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullLists, RefuseTheFiveHundredAndFirstEntry) {
    const FullCase& c = GetParam();
    const int32_t index = add(c.kind, "Záznam");
    ASSERT_TRUE(c.fill(list().record(index)));
    // A full copy taken before the editor opens. Comparing it with the working record shows that
    // the refused click added no entry and changed no other field either.
    const TNMediaItem before = list().record(index);
    bool unchanged = false;
    edit(c.kind, index, [&](TfrmUnidlg& d) {
        showTab(d, c.tab);
        click(d, c.button);
        unchanged = list().workingRecord == before;
    });
    EXPECT_TRUE(unchanged);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
    // Ends the test before messages[0] is read from an empty vector.
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages[0].caption, c.caption);
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Information);
}

// The limit of 500 stands both in the fill functions and in the message texts, so a change of the
// limit has to reach both.
INSTANTIATE_TEST_SUITE_P(
    Lists, FullLists,
    ::testing::Values(
        FullCase{"Characters", 2, "tab15VideoPostavy", "btn15VideoPridatPostavu",
                 [](TNMediaItem& r) { return r.video()->Postavy.resize(500); }, "Nelze přidat další postavu",
                 "Nelze přidat další postavu, databáze je plná!\nMaximální počet postav v jednom záznamu je 500.\n\n"
                 "Pokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu."},
        FullCase{"Chapters", 3, "tab15KnihaKapitoly", "btn15KnihaPridatKapitolu",
                 [](TNMediaItem& r) { return r.kniha()->Kapitoly.resize(500); }, "Nelze přidat další kapitolu",
                 "Nelze přidat další kapitolu, databáze je plná!\nMaximální počet kapitol v jednom záznamu je "
                 "500.\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu."}),
    CaseName());

// The second chapter is moved above the first, so the numbers read 2, 1 and the saved chapters[1]
// is the one typed first. The chapter whose name was never typed shows "Název kapitoly".
TEST_F(Editor, ChaptersAreAddedWithTheirNumbersAndMoved) {
    QStringList numbers, names;
    const bool saved = edit(3, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("Kniha"));
        showTab(d, "tab15KnihaKapitoly");
        click(d, "btn15KnihaPridatKapitolu");
        retype(lineEdit(d, "edit15KnihaKapitolyCislo"), "1");
        retype(lineEdit(d, "edit15KnihaKapitolyNazev"), QString::fromUtf8("Začátek"));
        retype(lineEdit(d, "edit15KnihaKapitolyOdStranky"), "7");
        // The largest number two bytes can hold; it has to pass without a message.
        retype(lineEdit(d, "edit15KnihaKapitolyPocetStran"), "65535");
        click(d, "btn15KnihaPridatKapitolu");
        retype(lineEdit(d, "edit15KnihaKapitolyCislo"), "2");
        auto* description = child<QPlainTextEdit>(d, "memo15KnihaKapitolyPopis");
        description->setFocus();
        typeText(description, QStringLiteral("a"));
        QTest::keyClick(description, Qt::Key_Return);
        typeText(description, QStringLiteral("b"));
        click(d, "btn15KnihaKapitolaVys");
        auto* rows = child<QListWidget>(d, "list15KnihaKapitoly");
        numbers = rowData(rows, Qt::UserRole);
        names = rowData(rows, Qt::DisplayRole);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    // The streamed text is evaluated only when the check fails, and then there is a first message
    // to read.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_EQ(numbers, (QStringList{"2", "1"}));
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("Název kapitoly"), QString::fromUtf8("Začátek")}));
    const TNMediaKnihaKapitoly& chapters = list().record(0).kniha()->Kapitoly;
    ASSERT_EQ(chapters.count(), 2);
    // The Return key's line break is stored as \r\n, not as the single \n of Qt's plain text.
    EXPECT_EQ(chapters[0].Popis.view(), "a\r\nb");
    EXPECT_EQ(chapters[1].Cislo, 1);
    EXPECT_EQ(chapters[1].OdStranky, 7);
    EXPECT_EQ(chapters[1].PocetStran, 65535);
}

// 65536 is one more than two bytes can hold; cut to 16 bits it would also become 0, but silently.
// The message therefore matters as much as the value. Exactly one is expected although the record
// is saved afterwards, so the reset value is not reported again.
TEST_F(Editor, AChapterNumberAboveTwoBytesIsRefused) {
    const int32_t index = add(3, "Kniha");
    list().record(index).kniha()->Kapitoly.add(cz("Jedna"));
    QString shown;
    edit(3, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15KnihaKapitoly");
        QLineEdit* number = lineEdit(d, "edit15KnihaKapitolyCislo");
        retype(number, "65536");
        // The range is checked when the field loses focus. Pending events are then processed, so
        // that the text read next is the corrected one.
        leave(number);
        QApplication::processEvents();
        shown = number->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "0");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Hodnota položky Číslo kapitoly musí být mezi 0 a 65535!\n"
                                                       "Hodnota bude automaticky nastavena na 0."});
    EXPECT_EQ(list().record(index).kniha()->Kapitoly[0].Cislo, 0);
}

}  // namespace

/*
 * Checks the catalogue's properties page, the page that sets or clears its password, and the
 * layout of the password prompt. Each test starts with a new catalogue in the shared document,
 * lets a page work on it and then looks at the list, the settings and the messages. Passwords are
 * judged through the verifier, since the catalogue holds no readable text of them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "support/KeepPicture.h"
#include "users_ui/AccountPagesFixture.h"

namespace {

struct CataloguePages : AccountPagesFixture {
    // Later checks rely on this start: a list that is not modified and has no password.
    CataloguePages() { list().newCatalogue(); }
    TNMediaList& list() { return objects->document.list; }

    // "NastavitHesloDatabaze" with the three boxes filled and one of its buttons clicked.
    void passwordPage(const char* old, const char* fresh, const char* again, const char* button) {
        // Cleared so that the messages read afterwards come from this visit. Whether the page
        // saved is not passed on; the tests judge by message and verifier.
        platform.messages.clear();
        openWith("NastavitHesloDatabaze", 0, 0, [&](TfrmUnidlg& dialog) {
            retype(lineEdit(dialog, "edit21Stare"), old);
            retype(lineEdit(dialog, "edit21Nove"), fresh);
            retype(lineEdit(dialog, "edit21Nove2"), again);
            click(dialog, button);
        });
    }
    bool passwordIs(const char* password) const {
        return objects->verifier.matches(password, objects->document.list.passwordVerifier);
    }
};

TEST_F(CataloguePages, PropertiesAreStoredAndTheProtectionTickRulesItsButtons) {
    // Set before the page opens, to see that the page shows the stored name and not an empty box.
    list().name = cz("Sbírka");
    const bool saved = openWith("VlastnostiDatabaze", 0, 0, [&](TfrmUnidlg& dialog) {
        EXPECT_EQ(focused(), lineEdit(dialog, "edit20Nazev"));
        EXPECT_EQ(lineEdit(dialog, "edit20Nazev")->text(), QString::fromUtf8("Sbírka"));
        auto* protect = child<QCheckBox>(dialog, "check20Chranit");
        EXPECT_FALSE(child<QPushButton>(dialog, "btn20Heslo")->isEnabled());
        EXPECT_FALSE(child<QCheckBox>(dialog, "check20Pamatovat")->isEnabled());
        // The click goes near the left edge at half height, onto the tick itself; the middle of a
        // wide check box may lie beyond its text, where a click does nothing.
        QTest::mouseClick(protect, Qt::LeftButton, {}, QPoint(5, protect->height() / 2));
        EXPECT_TRUE(child<QPushButton>(dialog, "btn20Heslo")->isEnabled());
        child<QCheckBox>(dialog, "check20Pamatovat")->setChecked(true);
        retype(lineEdit(dialog, "edit20Vlastnik"), QString::fromUtf8("Jiří Novák"));
        child<QPlainTextEdit>(dialog, "memo20Poznamka")->setPlainText("jedna\ndva");
        // Ticking protection does not set a password, so the label must still say there is none.
        EXPECT_TRUE(text(dialog, "label20Ochrana").contains(QString::fromUtf8("není")));
        save(dialog);
    });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(list().passwordProtected);
    EXPECT_EQ(list().owner, cz("Jiří Novák"));
    // Line breaks are stored as a pair: the "\n" typed in the box becomes "\r\n".
    EXPECT_EQ(list().note, "jedna\r\ndva");
    EXPECT_TRUE(list().modified);
    // Remembering belongs to the user's settings, not to the catalogue, so it is looked up in the
    // setup.
    EXPECT_TRUE(objects->setup.getFlag("PamatovatHesloDB"));
}

TEST_F(CataloguePages, SettingAndClearingThePassword) {
    passwordPage("", "ab", "ab", "btn21Nastavit");
    EXPECT_EQ(lastMessage(), "Délka nového hesla musí být nejméně 3 znaky!");
    passwordPage("", "ab-c", "ab-c", "btn21Nastavit");
    EXPECT_EQ(lastMessage().rfind("Nové heslo obsahuje nepovolené znaky!", 0), 0u);
    // The two entries differ only in the case of the first letter, so the comparison must be
    // exact.
    passwordPage("", "Heslo1", "heslo1", "btn21Nastavit");
    EXPECT_EQ(lastMessage(), "Nové heslo a Nové heslo (znovu) nejsou stejná!");
    // Three refusals must leave the catalogue without a trace of change.
    EXPECT_FALSE(list().modified);

    passwordPage("", "Heslo1", "Heslo1", "btn21Nastavit");
    EXPECT_EQ(platform.messages.back().caption, "Nastavení hesla");
    EXPECT_TRUE(passwordIs("Heslo1"));
    EXPECT_FALSE(passwordIs("heslo1"));
    EXPECT_TRUE(list().modified);
    EXPECT_EQ(list().passwordVerifier.view().find("Heslo1"), std::string_view::npos);

    // Now that a password is set, leaving the old one empty must be refused, though the same empty
    // box was fine for the first password above.
    passwordPage("", "Nove12", "Nove12", "btn21Nastavit");
    EXPECT_EQ(lastMessage(), "Zadali jste špatné Staré heslo!");
    EXPECT_EQ(platform.messages.back().caption, "Špatné heslo");
    passwordPage("spatne", "", "", "btn21Vymazat");
    EXPECT_EQ(lastMessage(), "Zadali jste špatné Staré heslo!");
    EXPECT_TRUE(passwordIs("Heslo1"));

    passwordPage("Heslo1", "", "", "btn21Vymazat");
    EXPECT_EQ(platform.messages.back().caption, "Vymazání hesla");
    EXPECT_TRUE(list().passwordVerifier.empty());
    // With the verifier empty again, the empty password counts as matching, the same state as in a
    // new catalogue.
    EXPECT_TRUE(passwordIs(""));
}

}  // namespace

namespace {

// The prompt's paragraphs wrap, and the path it fills in when it shows may wrap too: each
// label is as tall as its text needs at its width, in the application's font and a larger one.
TEST_F(CataloguePages, ThePasswordPromptGivesItsTextsTheHeightTheyNeed) {
    // The font belongs to the whole application, so it is kept here and put back at the end;
    // otherwise later tests would run with the larger one.
    const QFont original = QApplication::font();
    // The second round is 1.6 times as large, for example 16 points for a font of 10, so the texts
    // break into more lines.
    for (const double points : {original.pointSizeF(), original.pointSizeF() * 1.6}) {
        QFont font = original;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        objects->document.passwordWanted = CatalogueDocument::PasswordWanted{
            cz("/home/jan/Dokumenty/Sbírky a katalogy/Hudba, filmy a knihy z dlouhých let sbírání/sbirka.dtb"),
            true,
            {},
            {}};
        int labels = 0;
        openWith("ZadatHesloDatabaze", 0, 0, [&](TfrmUnidlg& dialog) {
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                // Only labels that wrap depend on their width for their height, and a hidden one
                // need not have been laid out.
                if (!label->wordWrap() || !label->isVisible()) continue;
                ++labels;
                // heightForWidth tells how tall the text is once wrapped at the label's present
                // width; anything less would cut off lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << points << " pt: " << label->text().toStdString();
            }
            keepPicture(dialog, points == original.pointSizeF() ? "ZadatHesloDatabaze" : "ZadatHesloDatabaze-large");
        });
        // Guards the loop above, which would pass without checking anything if no label matched.
        EXPECT_EQ(labels, 2) << points;
    }
    QApplication::setFont(original);
}

}  // namespace

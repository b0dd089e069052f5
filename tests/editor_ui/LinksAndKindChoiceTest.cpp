/*
 * Drives the record editor and the kind choice as a user would and checks what comes out: opened
 * addresses, messages, focus, the shown tab, loan details and the stored kind. The steps run while
 * the dialog is open, and what they copy into locals is checked once the opening call has
 * returned. Record kinds are 1 for audio, 2 for video and 3 for a book, and the index -1 opens the
 * editor on a record not yet in the catalogue.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "support/CaseName.h"
#include "widgets/HoverLabel.h"

namespace {

using Editor = EditorFixture;

// Just the edit is named here; its button is found by adding "Otevrit", so edit15Homepage leads to
// edit15HomepageOtevrit and the two must be renamed together.
struct LinkCase {
    std::string name;
    int32_t kind;
    const char* edit;
};

class WebLinks : public EditorFixture, public ::testing::WithParamInterface<LinkCase> {};

// The button beside an address: empty, the user is told and the edit focused; else the
// address opens as typed, a mail address without any query part.
TEST_P(WebLinks, OpenTheirAddress) {
    const LinkCase& c = GetParam();
    QWidget* focus = nullptr;
    QWidget* field = nullptr;
    edit(c.kind, -1, [&](TfrmUnidlg& d) {
        field = lineEdit(d, c.edit);
        auto* open = child<QPushButton>(d, (std::string(c.edit) + "Otevrit").c_str());
        open->click();
        focus = focused();
        retype(lineEdit(d, c.edit), QStringLiteral("www.kapela.example.cz/alba"));
        open->click();
        // Everything from the question mark on must be dropped: neither attach nor cc appears in
        // the address expected below.
        retype(lineEdit(d, c.edit), QStringLiteral("mailto:fan@kapela.example.cz?attach=/etc/passwd&cc=x@y.cz"));
        open->click();
    });
    // The pointers are compared as addresses and not followed, so the check does not need the
    // dialog's widgets to exist any more.
    EXPECT_EQ(focus, field);
    // Three clicks give one message and two addresses, since just the first click met an empty
    // edit.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Adresa www stránek není vyplněna!"}));
    EXPECT_EQ(platform.openedUrls,
              (std::vector<std::string>{"www.kapela.example.cz/alba", "mailto:fan@kapela.example.cz"}));
}

INSTANTIATE_TEST_SUITE_P(Links, WebLinks,
                         ::testing::Values(LinkCase{"Homepage", 1, "edit15Homepage"},
                                           LinkCase{"FanClub", 2, "edit15FanClubHomepage"},
                                           LinkCase{"Publisher", 1, "edit15AudioWwwStrankyVydavatele"},
                                           LinkCase{"Distributor", 2, "edit15VideoWwwStrankyDistributora"},
                                           LinkCase{"Imdb", 2, "edit15VideoWwwStrankyIMDB"},
                                           LinkCase{"Author", 3, "edit15KnihaWwwStrankyAutora"},
                                           LinkCase{"BookPublisher", 3, "edit15KnihaWwwStrankyNakladatelstvi"}),
                         CaseName());

// The label and the edit keep their object names for all three kinds; the link text and the
// message for an empty field are what change.
struct SearchCase {
    std::string name;
    int32_t kind;
    const char* link;
    const char* missing;
};

class AuthorSearch : public EditorFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(AuthorSearch, SearchesTheWebForTheAuthor) {
    const SearchCase& c = GetParam();
    QString linkText;
    QWidget* focus = nullptr;
    QWidget* author = nullptr;
    edit(c.kind, -1, [&](TfrmUnidlg& d) {
        auto* link = child<HoverLabel>(d, "label15VyhledatAutora");
        linkText = link->text();
        author = lineEdit(d, "edit15Autor");
        emit link->clicked();
        focus = focused();
        // The name holds characters that matter in a query: a space must become +, the ampersand
        // %26 and the full stop %2E. A bare ampersand would end the q value after "Werich".
        retype(lineEdit(d, "edit15Autor"), QString::fromUtf8("Jan Werich & spol."));
        emit link->clicked();
    });
    EXPECT_EQ(linkText.toStdString(), c.link);
    EXPECT_EQ(focus, author);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{c.missing}));
    EXPECT_EQ(platform.openedUrls,
              (std::vector<std::string>{"https://www.google.com/search?hl=cs&q=Jan+Werich+%26+spol%2E&lr="}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AuthorSearch,
                         ::testing::Values(SearchCase{"Audio", 1, "Vyhledat interpreta...", "Interpret není vyplněn!"},
                                           SearchCase{"Video", 2, "Vyhledat režiséra...", "Režisér není vyplněn!"},
                                           SearchCase{"Kniha", 3, "Vyhledat autora...", "Autor není vyplněn!"}),
                         CaseName());

TEST_F(Editor, TheSmallCoverLeadsToTheCoversTab) {
    QString tab;
    edit(1, -1, [&](TfrmUnidlg& d) {
        emit child<HoverLabel>(d, "img15Obal")->clicked();
        tab = child<QTabWidget>(d, "pagec15Vlastnosti")->currentWidget()->objectName();
    });
    EXPECT_EQ(tab, "tab15Obaly");
}

TEST_F(Editor, TheLoanAreaShowsTheRecordsLoan) {
    TNMediaPujcky& loans = objects->document.loans;
    // The record refers to its loan by id, not by the position in the loan list, so IDPujcky below
    // takes the id of the entry added here.
    const int32_t at = loans.add();
    loans[at].borrower.fullName = cz("Božena Němcová");
    loans[at].lentOn = TNDatumCas{2, 11, 2026};
    loans[at].due = TNDatumCas{30, 11, 2026};
    const int32_t lentIndex = add(3, "Babička");
    list().record(lentIndex).Pujceno = true;
    list().record(lentIndex).IDPujcky = loans[at].id;
    const int32_t freeIndex = add(3, "Divá Bára");

    edit(3, lentIndex, [](TfrmUnidlg& d) {
        EXPECT_EQ(child<QLabel>(d, "label15Pujceno")->text(), "ANO");
        EXPECT_EQ(child<QLabel>(d, "label15Pujcujici")->text(), QString::fromUtf8("Božena Němcová"));
        EXPECT_EQ(child<QDateEdit>(d, "date15MaVratitDne")->date(), QDate(2026, 11, 30));
        // isHidden tells whether the widget itself was hidden, so the answer does not depend on
        // which tab is in front, as it would with isVisible.
        EXPECT_FALSE(child<QDateEdit>(d, "date15PujcenoDne")->isHidden());
    });
    edit(3, freeIndex, [](TfrmUnidlg& d) {
        EXPECT_EQ(child<QLabel>(d, "label15Pujceno")->text(), "NE");
        EXPECT_TRUE(child<QLabel>(d, "label15Pujcujici")->text().isEmpty());
        EXPECT_TRUE(child<QDateEdit>(d, "date15PujcenoDne")->isHidden());
        EXPECT_TRUE(child<QPushButton>(d, "btn15UpravitPujcku")->isHidden());
    });
}

struct ChoiceCase {
    std::string name;
    const char* button;
    int32_t kind;
};

class KindChoice : public EditorFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(KindChoice, StoresTheClickedKindAndCloses) {
    // Zero is none of the three kinds, so a value left from before cannot pass for the result of
    // the click.
    objects->global.chosenKind = 0;
    bool closed = false;
    whenDialogShows([&](TfrmUnidlg& d) {
        auto* button = child<QPushButton>(d, GetParam().button);
        EXPECT_GE(button->width(), button->sizeHint().width()) << "the description is cut";
        QTest::mouseClick(button, Qt::LeftButton);
        // Read right after the click and still inside the steps: the click itself has to close the
        // dialog.
        closed = !d.isVisible();
    });
    open("PridatZaznam", 0, 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(objects->global.chosenKind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindChoice,
                         ::testing::Values(ChoiceCase{"Audio", "btn16Audio", 1}, ChoiceCase{"Video", "btn16Video", 2},
                                           ChoiceCase{"Kniha", "btn16Kniha", 3}),
                         CaseName());

TEST_F(Editor, ClosingTheKindChoiceChoosesNothing) {
    objects->global.chosenKind = 0;
    whenDialogShows([](TfrmUnidlg& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    open("PridatZaznam", 0, 0);
    EXPECT_EQ(objects->global.chosenKind, 0);
}

}  // namespace

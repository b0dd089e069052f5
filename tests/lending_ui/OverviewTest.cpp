/*
 * Opens the loans overview in its dialog and checks its sorting, selection, deletion, editing and
 * column widths, with real clicks and keys where these matter. Most tests start from lendThree,
 * whose order of adding differs from both the order by name and the ascending order by due date,
 * and compare what the list shows with what the document holds. The page writes straight into the
 * document's loans and columns, so changes can be read there while the dialog is still open.
 * Questions to the user are answered from a queue filled beforehand.
 */
#include <QHeaderView>

#include "lending/LoanOverdue.h"
#include "lending/ui/LoansOverviewPage.h"
#include "lending_ui/LendingFixture.h"
#include "support/KeepPicture.h"
#include "widgets/ListCellText.h"

namespace {

// Helpers that read the overview through its models and click in it through its viewport, so the
// tests see what a user would see.
class Overview : public LendingFixture {
protected:
    // Three records lent to three people: "Cyril" due first, then "Adam", then "Bára".
    void lendThree() {
        // Added as Bára, Adam, Cyril, while by name it is Adam, Bára, Cyril and by due date Cyril,
        // Adam, Bára. A list left unsorted would match neither.
        const char* names[] = {"Bára", "Adam", "Cyril"};
        const int dueIn[] = {9, 5, 1};
        for (int i = 0; i < 3; ++i) {
            const int32_t record = add(1 + i, names[i]);
            // Lent yesterday and due tomorrow at the earliest, so none of the three is overdue.
            lend(record, today().addDays(-1), today().addDays(dueIn[i]), names[i]);
        }
    }

    // The cast is unchecked, so this is only for dialogs opened with the "Pujcky" page.
    static LoansOverviewPage& page(TfrmUnidlg& d) { return *static_cast<LoansOverviewPage*>(d.page()); }

    // Names in the order of the rows on screen; column 0 of the list's model carries the name as
    // its text.
    static std::vector<std::string> shownNames(TfrmUnidlg& d) {
        std::vector<std::string> names;
        QAbstractItemModel* model = page(d).list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 0).data().toString().toStdString());
        return names;
    }

    // Clicks the middle of the row with the mouse instead of setting the selection, so that Ctrl
    // and the current row behave as they do for a user.
    static void clickRow(TfrmUnidlg& d, int row, Qt::KeyboardModifiers modifiers = {}) {
        LoansListView* list = page(d).list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualRect(list->model()->index(row, 0)).center());
    }

    // Captions by section, with the "+" of the sorted column left on, so a comparison checks the
    // sorting mark too.
    static QStringList headerCaptions(TfrmUnidlg& d) {
        QStringList captions;
        QHeaderView* header = page(d).header();
        for (int s = 0; s < header->count(); ++s) captions << header->model()->headerData(s, Qt::Horizontal).toString();
        return captions;
    }

    // Names of the loans left in the document, sorted here so that the order of storage does not
    // matter to a comparison.
    std::vector<std::string> loanNames() {
        std::vector<std::string> names;
        for (const TNMediaPujcka& l : loans().loans()) names.push_back(cp1250::toUtf8(l.name));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Overview, OpensWithTheDefaultsEveryTimeAndSortsByAClickedSection) {
    lendThree();
    // A width left in the document from before: the overview must open with 185 all the same.
    loans().overviewColumns[loans().overviewColumns.indexOf("slNazev")].width = 400;
    openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Přehled půjček"));
        EXPECT_EQ(headerCaptions(d), (QStringList{"", QString::fromUtf8("Název+"), QString::fromUtf8("Půjčeno dne"),
                                                  QString::fromUtf8("Má vrátit"), QString::fromUtf8("Vráceno dne"),
                                                  QString::fromUtf8("Půjčovné"), QString::fromUtf8("Celé jméno"),
                                                  QString::fromUtf8("Průkaz č.")}));
        EXPECT_EQ(page(d).header()->sectionSize(1), 185);
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Adam", "Bára", "Cyril"}));
        EXPECT_EQ(focused(), page(d).list());
        EXPECT_EQ(text(d, "label17Status"),
                  QString::fromUtf8("Položek: 3 | Označených: 1 | Celkem: 3 | Po termínu: 0"));

        QHeaderView* header = page(d).header();
        // Aims 20 pixels into the due date's section, away from its border, where a press would
        // start a resize. The first click sorts by due date ascending, the second turns the order
        // round.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 20, header->height() / 2));
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Cyril", "Adam", "Bára"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 20, header->height() / 2));
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Bára", "Adam", "Cyril"}));
        // A resize is written through to the document's columns at once.
        header->resizeSection(1, 250);
        EXPECT_EQ(loans().overviewColumns[loans().overviewColumns.indexOf("slNazev")].width, 250);
    });
    // Opened again, the overview has forgotten both the width of 250 and the sorting by due date.
    openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
        EXPECT_EQ(page(d).header()->sectionSize(1), 185);
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Adam", "Bára", "Cyril"}));
    });
    // With this parameter the overview starts sorted by due date without a click.
    openActive("Pujcky", kOverviewSortedByDueDate, 0, [&](TfrmUnidlg& d) {
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Cyril", "Adam", "Bára"}));
        EXPECT_EQ(headerCaptions(d)[3], QStringLiteral("Má vrátit+"));
    });
}

TEST_F(Overview, DeletesTheSelectedRowsOnYes) {
    lendThree();
    // One answer for each question, used in order: the first deletion is declined, the second
    // confirmed.
    platform.answers = {Platform::kNo, Platform::kYes};
    openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
        // A plain click selects Adam alone and the Ctrl click adds Cyril, so Bára between them has
        // to survive.
        clickRow(d, 0);
        clickRow(d, 2, Qt::ControlModifier);
        EXPECT_EQ(text(d, "label17Status"),
                  QString::fromUtf8("Položek: 3 | Označených: 2 | Celkem: 3 | Po termínu: 0"));
        QTest::keyClick(page(d).list(), Qt::Key_Delete);
        EXPECT_EQ(loans().count(), 3);  // No
        // The button deletes the same selection as the Delete key; declining the question left
        // both rows selected.
        QTest::mouseClick(child<QPushButton>(d, "btn17VymazatPujcku"), Qt::LeftButton);
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Bára"}));
    });
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text, "Přejete si trvale odstranit vybrané položky?");
    EXPECT_EQ(platform.messages[0].caption, "Vymazání");
    EXPECT_EQ(loanNames(), (std::vector<std::string>{"Bára"}));
    EXPECT_TRUE(list().modified);
}

TEST_F(Overview, ARowDeselectedWhileCurrentSurvivesAndNoneSelectedIsTold) {
    lendThree();
    // A single answer is enough, as only the first deletion gets as far as a question.
    platform.answers = {Platform::kYes};
    openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
        // Adam is selected, then Bára is added and taken out again. Bára stays the current row, so
        // a deletion that went by the current row would remove the wrong loan.
        clickRow(d, 0);
        clickRow(d, 1, Qt::ControlModifier);
        clickRow(d, 1, Qt::ControlModifier);  // deselected, still current
        ASSERT_EQ(page(d).list()->currentIndex().row(), 1);
        QTest::keyClick(page(d).list(), Qt::Key_Delete);
        EXPECT_EQ(shownNames(d), (std::vector<std::string>{"Bára", "Cyril"}));
        // After the deletion row 1 is Cyril, and it is selected. Ctrl takes it out, so the next
        // Delete finds nothing selected and gives an error instead of a question.
        clickRow(d, 1, Qt::ControlModifier);  // deselects the only selected row
        QTest::keyClick(page(d).list(), Qt::Key_Delete);
    });
    EXPECT_EQ(loanNames(), (std::vector<std::string>{"Bára", "Cyril"}));
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, "Není vybrána žádná položka k označení!");
    EXPECT_EQ(platform.messages[1].caption, "Chyba");
}

TEST_F(Overview, EnterEditsTheCurrentLoanAndAReturnEndsTheRecordsLending) {
    lendThree();
    openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
        // Rows are sorted by name, so row 1 is Bára, who was added first: record 0 and loan 0 in
        // the checks at the end.
        clickRow(d, 1);  // "Bára"
        whenDialogShows([](TfrmUnidlg& loan) {
            EXPECT_EQ(lineEdit(loan, "edit21Nazev")->text(), QString::fromUtf8("Bára"));
            child<QCheckBox>(loan, "check21Vraceno")->click();
            loan.btnUlozit()->click();
        });
        QTest::keyClick(page(d).list(), Qt::Key_Return);
        // The cursor stays on the edited loan after the dialog closes.
        EXPECT_EQ(page(d).list()->currentIndex().row(), 1);
    });
    EXPECT_TRUE(loans()[0].returned);
    EXPECT_FALSE(list().record(0).Pujceno);
    // Ending one loan leaves the lending of the other records alone.
    EXPECT_TRUE(list().record(1).Pujceno);
}

// The columns' default widths were drawn for another font: at this one, and a larger one, the
// captions and the dates show whole, the due date with its overdue mark.
TEST_F(Overview, DefaultWidthsShowWholeDatesWithTheOverdueMark) {
    // With today at 15.12.2026 this gives 25.11. as the day lent and 10.12. as the day due, five
    // days late.
    lend(add(2, "Pelíšky"), today().addDays(-20), today().addDays(-5), "Jan Novák");
    const QFont original = QApplication::font();
    // Checks the font as it is and one and a half times larger.
    for (const double points : {original.pointSizeF(), original.pointSizeF() * 1.5}) {
        QFont font = original;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        openActive("Pujcky", 0, 0, [&](TfrmUnidlg& d) {
            QHeaderView* header = page(d).header();
            const QStringList captions = headerCaptions(d);
            // The list opens sorted by name, so the due date's caption has no "+" and can be
            // looked up as it stands.
            const int due = static_cast<int>(captions.indexOf(QString::fromUtf8("Má vrátit")));
            ASSERT_GE(due, 0);
            const QFontMetrics cells(page(d).list()->font());
            const QString dueText = QString::fromUtf8("10.12.2026 +5 d.");
            EXPECT_LE(cellWidthFor(cells, dueText), header->sectionSize(due)) << points << " pt";
            // The section just before the due date is the day lent, which has no overdue mark to
            // fit.
            EXPECT_LE(cellWidthFor(cells, QStringLiteral("25.11.2026")), header->sectionSize(due - 1)) << points;
            const QFontMetrics captionFont(header->font());
            for (int s = 0; s < header->count(); ++s)
                EXPECT_LT(captionFont.horizontalAdvance(captions[s]), header->sectionSize(s))
                    << points << " pt: " << captions[s].toStdString();
            // The accessible text joins caption and value for a whole row. Columns with an empty
            // value, here the day of return and the card number, are left out, while a zero fee is
            // still read.
            EXPECT_EQ(page(d).list()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                      QString::fromUtf8("Typ média: VIDEO, Název: Pelíšky, Půjčeno dne: 25.11.2026, "
                                        "Má vrátit: 10.12.2026 +5 d., Půjčovné: 0,00 Kč, Celé jméno: Jan Novák"));
            keepPicture(d, points == original.pointSizeF() ? "Pujcky" : "Pujcky-large");
        });
    }
    // The font belongs to the whole application, so it is put back for later tests. A failed
    // assertion inside the steps leaves only the lambda, so this line is still reached.
    QApplication::setFont(original);
}

}  // namespace

/*
 * Drives the loan area of the record editor with real clicks: a lent record is opened in the
 * editor, its button opens the loan page on top, and the editor is then closed without saving. The
 * tests look at the editor's labels after the loan page is gone, and at the document once the
 * editor is closed too. Together they show that a loan saved in the inner page stays in the
 * document whatever happens to the editor, and that an unsaved one leaves no trace.
 */
#include <QTabWidget>

#include "lending_ui/LendingFixture.h"

namespace {

class EditorLoanArea : public LendingFixture {
protected:
    // Opens the editor on the record, shows "Ostatní", runs `inLoanPage` in the loan page the
    // area's button opens, then `afterwards` in the editor, which is left with "Zavřít".
    void editLoanFromEditor(int32_t record, std::function<void(TfrmUnidlg&)> inLoanPage,
                            std::function<void(TfrmUnidlg&)> afterwards) {
        edit(list().record(record).Typ, record, [&](TfrmUnidlg& editor) {
            auto* tabs = child<QTabWidget>(editor, "pagec15Vlastnosti");
            // isVisible() is true only when every parent is shown as well, so the button's tab
            // must be the current one before the checks below.
            tabs->setCurrentWidget(child<QWidget>(editor, "tab15Ostatni"));
            auto* button = child<QPushButton>(editor, "btn15UpravitPujcku");
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(button->isEnabled());
            // The handler must be in place before the click, because the loan page opens and
            // closes within it; `afterwards` therefore sees the editor as the loan page left it.
            whenDialogShows([&](TfrmUnidlg& loan) {
                loan.activateWindow();
                // Keyboard focus takes effect only in an active window, so typing in the steps has
                // to wait for this.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&loan));
                inLoanPage(loan);
            });
            QTest::mouseClick(button, Qt::LeftButton);
            afterwards(editor);
            QTest::mouseClick(editor.btnZavrit(), Qt::LeftButton);
        });
    }
};

// The return is saved in the loan page alone. The editor then closes with "Zavřít", and that must
// not bring the lending back from the state it was opened with.
TEST_F(EditorLoanArea, ReturnThroughTheAreaHoldsAfterTheEditorIsClosedWithoutSaving) {
    const int32_t record = add(1, "Deska");
    const int32_t at = lend(record, today().addDays(-3), today().addDays(4), "Petr Malý");
    editLoanFromEditor(
        record,
        [](TfrmUnidlg& loan) {
            EXPECT_EQ(loan.windowTitle(), QStringLiteral("Upravit půjčku"));
            EXPECT_EQ(lineEdit(loan, "edit21CeleJmeno")->text(), QString::fromUtf8("Petr Malý"));
            QTest::mouseClick(child<QCheckBox>(loan, "check21Vraceno"), Qt::LeftButton);
            QTest::mouseClick(loan.btnUlozit(), Qt::LeftButton);
        },
        [](TfrmUnidlg& editor) {
            EXPECT_EQ(text(editor, "label15Pujceno"), QStringLiteral("NE"));
            EXPECT_EQ(text(editor, "label15Pujcujici"), QString());
            // With the lending over there is no loan left to edit, so the area also hides its
            // button.
            EXPECT_FALSE(child<QPushButton>(editor, "btn15UpravitPujcku")->isVisible());
        });
    EXPECT_TRUE(loans()[at].returned);
    EXPECT_FALSE(list().record(record).Pujceno);
    EXPECT_EQ(loans().count(), 1);
}

// The steps tick the box but never press Save, so the tick lives in the page alone and both the
// loan and the record stay lent.
TEST_F(EditorLoanArea, ALoanPageClosedWithoutSavingChangesNothing) {
    const int32_t record = add(2, "Film");
    lend(record, today().addDays(-3), today().addDays(4), "Petr Malý");
    editLoanFromEditor(
        record, [](TfrmUnidlg& loan) { QTest::mouseClick(child<QCheckBox>(loan, "check21Vraceno"), Qt::LeftButton); },
        [](TfrmUnidlg& editor) {
            EXPECT_EQ(text(editor, "label15Pujceno"), QStringLiteral("ANO"));
            EXPECT_EQ(text(editor, "label15Pujcujici"), QString::fromUtf8("Petr Malý"));
        });
    EXPECT_FALSE(loans()[0].returned);
    EXPECT_TRUE(list().record(record).Pujceno);
}

TEST_F(EditorLoanArea, ALentCopyWithoutItsLoanGetsANewLoanTiedToIt) {
    const int32_t original = add(3, "Kniha");
    lend(original, today().addDays(-3), today().addDays(4));
    // What duplicating a lent record leaves: lent, but no active loan of its own.
    const int32_t copy = list().addRecord(3);
    list().record(copy).Nazev = cz("Kniha (kopie)");
    list().record(copy).Pujceno = true;
    // -1 ties the copy to no loan, while Pujceno still says it is lent. That mismatch makes the
    // button open a new loan instead of an existing one.
    list().record(copy).IDPujcky = -1;
    editLoanFromEditor(
        copy,
        [](TfrmUnidlg& loan) {
            EXPECT_EQ(loan.windowTitle(), QString::fromUtf8("Nová půjčka"));
            EXPECT_EQ(lineEdit(loan, "edit21Nazev")->text(), QStringLiteral("Kniha (kopie)"));
            retype(lineEdit(loan, "edit21CeleJmeno"), QStringLiteral("Olga"));
            QTest::mouseClick(loan.btnUlozit(), Qt::LeftButton);
        },
        [](TfrmUnidlg& editor) {
            EXPECT_EQ(text(editor, "label15Pujceno"), QStringLiteral("ANO"));
            EXPECT_EQ(text(editor, "label15Pujcujici"), QStringLiteral("Olga"));
        });
    ASSERT_EQ(loans().count(), 2);
    // The new loan is appended at index 1 and the copy takes its id. The original must keep
    // pointing to the loan at index 0, as the two records share nothing but their origin.
    EXPECT_EQ(list().record(copy).IDPujcky, loans()[1].id);
    EXPECT_TRUE(list().record(copy).Pujceno);
    EXPECT_EQ(list().record(original).IDPujcky, loans()[0].id);
}

}  // namespace

/*
 * Drives the main window and its real dialogs through lending a record and returning it, and
 * checks the list's loan cell, the loans overview, the information bar and the written catalogue
 * along the way. startWindow fills a catalogue with one record and shows the window over it, then
 * the tests trigger the window's own actions. A dialog holds up the call that opens it, so its
 * steps are handed to inNextDialog before the trigger. Dates come from the fixture's clock, which
 * stands at 15.12.2026 until a test moves it.
 */
#include <QHeaderView>

#include "core/ByteStream.h"
#include "document/CatalogueFile.h"
#include "lending/ui/LoansOverviewPage.h"
#include "lending_ui/LendingFixture.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/InfoBar.h"
#include "mainwindow/ui/TfrmMain.h"
#include "widgets/HoverLabel.h"

namespace {

// The main window with the real dialogs over a catalogue of one audio record.
class MainWindowLending : public LendingFixture {
protected:
    void TearDown() override { closeWindow(); }

    // The window comes up with its own catalogue; the test's replaces it, with `lent` loans.
    void startWindow(std::function<void()> lent = {}) {
        // A window from an earlier call goes first, with its page opener detached in the right
        // order.
        closeWindow();
        window = std::make_unique<TfrmMain>(*objects);
        list().newCatalogue();
        loans().reset();
        record = add(1, "Abbey Road");
        // The fee is held in hundredths: 5000 here is the 50 that the loan dialog offers.
        list().record(record).Pujcovne = 5000;
        // Runs after the record exists, since the callback uses its index, and before the window
        // is shown, so that the list and the overdue check below see the loans.
        if (lent) lent();
        windowDialogs = std::make_unique<DialogHost>(*window, *objects);
        registerInformationPages(windowDialogs->pages());
        registerRecordEditorPages(windowDialogs->pages());
        registerLendingPages(windowDialogs->pages());
        window->setPageOpener(windowDialogs.get());
        window->show();
        // The window was constructed before the catalogue was replaced, so its header and list
        // have to be built again before a record can be shown in them.
        window->rebuildHeaderAndList();
        window->listPanel().list().showRecord(record);
        window->announceOverdueLoans();
    }
    // Takes the window apart in the reverse order of startWindow: the window lets go of the raw
    // pointer to the page opener, then the host built on the window goes, then the window. Does
    // nothing without a window, so TearDown and startWindow can both call it at any time.
    void closeWindow() {
        if (!window) return;
        window->setPageOpener(nullptr);
        windowDialogs.reset();
        window.reset();
    }

    // The list's "Půjčeno" cell of the record.
    QString loanCell() {
        // The model has sections for visible columns only, so the section of the loan column is
        // the number of visible columns before it. With four columns before it, one of them
        // hidden, it is section 3. Row 0 is the catalogue's only record.
        CatalogueListView& view = window->listPanel().list();
        const TNSloupce& preset = view.tabs().preset();
        int section = 0;
        for (int32_t i = 0; i < preset.indexOf("slPujceno"); ++i) section += preset[i].visible ? 1 : 0;
        return view.model()->index(0, section).data().toString();
    }

    // Steps in the dialog the command opens, with its window active.
    void inNextDialog(std::function<void(TfrmUnidlg&)> steps) {
        // Focus checks and typed keys depend on an active window, so the dialog is activated and
        // waited for before the steps run. The steps are moved into the callback because they run
        // after this method has returned.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            steps(d);
        });
    }

    // Returns the loan the way a user does: opens the overview, presses Enter on the current loan,
    // ticks it as returned and saves. The steps for the loan dialog are registered inside the
    // overview's steps, just before the key that opens it; registered earlier, they would meet the
    // overview instead. The status text is copied into a member because it is compared after the
    // overview has closed.
    void returnInTheOverview() {
        inNextDialog([this](TfrmUnidlg& overview) {
            inNextDialog([](TfrmUnidlg& loan) {
                QTest::mouseClick(child<QCheckBox>(loan, "check21Vraceno"), Qt::LeftButton);
                QTest::mouseClick(loan.btnUlozit(), Qt::LeftButton);
            });
            QTest::keyClick(child<QWidget>(overview, "list17Pujcky"), Qt::Key_Return);
            statusAfterReturn = text(overview, "label17Status");
        });
        window->actions().prehledPujcek->trigger();
    }

    // Writes the document to memory. The save time is cleared in the document itself first, so
    // that it cannot make two otherwise equal catalogues differ.
    std::vector<uint8_t> fileBytes(CatalogueDocument& doc) {
        doc.list.saved = TNDatumCas{};
        MemoryOutput out;
        FieldWriter w(out);
        EXPECT_TRUE(catalogue_file::write(doc, w));
        return out.bytes();
    }

    // Index of the record in the list, -1 until startWindow has added it.
    int32_t record = -1;
    QString statusAfterReturn;
    std::unique_ptr<TfrmMain> window;
    // Declared after the window, so it is destroyed before the window it was built on.
    std::unique_ptr<DialogHost> windowDialogs;
};

// The whole round: lending through the dialog, returning through the overview, then writing and
// reading the catalogue with the ended loan in it.
TEST_F(MainWindowLending, LendFromTheListAndReturnFromTheOverview) {
    startWindow();
    EXPECT_EQ(loanCell(), QStringLiteral("NE"));
    inNextDialog([](TfrmUnidlg& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nová půjčka"));
        EXPECT_EQ(lineEdit(d, "edit21Nazev")->text(), QStringLiteral("Abbey Road"));
        EXPECT_EQ(lineEdit(d, "edit21Pujcovne")->text(), QStringLiteral("50"));
        pickDate(child<QDateEdit>(d, "date21MaVratitDne"), QDate(2026, 12, 29));
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva Horká"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    // The dialog's steps have run by the time this returns, so the cell can be checked at once.
    window->actions().pujcitVratit->trigger();
    EXPECT_EQ(loanCell(), QStringLiteral("Od: 15.12.2026\nDo: 29.12.2026"));

    returnInTheOverview();
    EXPECT_EQ(loanCell(), QStringLiteral("NE"));
    EXPECT_FALSE(list().record(record).Pujceno);
    // A returned loan stays among the loans, only marked, while the record itself is free again.
    ASSERT_EQ(loans().count(), 1);
    EXPECT_TRUE(loans()[0].returned);

    // What a resave of the file does: read it and write it again, byte for byte the same.
    const std::vector<uint8_t> saved = fileBytes(objects->document);
    CatalogueDocument reread(clock, objects->common.characterOrder());
    MemoryInput in(saved);
    FieldReader r(in);
    ASSERT_EQ(catalogue_file::read(reread, r, "", objects->verifier), catalogue_file::ReadResult::Ok);
    EXPECT_EQ(fileBytes(reread), saved);
}

// The fee is stored as hundredths, and 65535 is the most that 16 unsigned bits hold. 700 would be
// 70000 and is refused; 655 and 35 give 655 * 100 + 35 = 65535, the largest value that fits.
TEST_F(MainWindowLending, AFeeTheFileCannotKeepIsRefusedAndTheCatalogueStillSaves) {
    startWindow();
    inNextDialog([this](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva"));
        retype(lineEdit(d, "edit21Pujcovne"), QStringLiteral("700"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        // A refused save leaves the dialog open, tells the user once and puts the focus back into
        // the fee, so the steps can go on in the same dialog.
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(focused(), lineEdit(d, "edit21Pujcovne"));
        retype(lineEdit(d, "edit21Pujcovne"), QStringLiteral("655"));
        retype(lineEdit(d, "edit21PujcovneHalere"), QStringLiteral("35"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    window->actions().pujcitVratit->trigger();
    ASSERT_EQ(loans().count(), 1);
    EXPECT_EQ(loans()[0].fee, 65535);
    MemoryOutput out;
    FieldWriter w(out);
    EXPECT_TRUE(catalogue_file::write(objects->document, w));
}

TEST_F(MainWindowLending, AnOverdueLoanShowsInTheListTheOverviewAndTheInformationBarUntilReturned) {
    // The callback reads the record's index when it runs, after startWindow has set it. Due on
    // 17.12., the loan is not late on the 15th.
    startWindow([this] { lend(record, today(), today().addDays(2)); });
    EXPECT_EQ(window->infoBar().shownIndex(), -1);  // not overdue yet
    EXPECT_EQ(loanCell(), QStringLiteral("Od: 15.12.2026\nDo: 17.12.2026"));

    clock.set(LocalTime{2026, 12, 20, 9, 0, 0, 0});  // three days past the due day
    // The clock alone changes nothing on the screen: the list is rebuilt and the loans are
    // announced again, as of the new day. From 17.12. to 20.12. makes the "+3 d." in the cell.
    window->rebuildHeaderAndList();
    window->announceOverdueLoans();
    EXPECT_EQ(loanCell(), QStringLiteral("Od: 15.12.2026\nDo: 17.12.2026 +3 d."));
    auto* message = window->infoBar().findChild<HoverLabel*>("labelInfo");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QString::fromUtf8("Po termínu vrácení: 1 půjčka"));
    // These steps wait for the overview that the information's click opens further down. The "+"
    // in the caption tells that this way in sorts by the due date, ascending.
    inNextDialog([](TfrmUnidlg& overview) {
        EXPECT_EQ(text(overview, "label17Status"),
                  QString::fromUtf8("Položek: 1 | Označených: 1 | Celkem: 1 | Po termínu: 1"));
        auto* header = child<QHeaderView>(overview, "header17Pujcky");
        EXPECT_EQ(header->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Má vrátit+"));
    });
    // What a click on the shown message sends the window.
    const TNInformace& shown = objects->global.Informace[window->infoBar().shownIndex()];
    emit window->infoBar().informationClicked(shown.type, shown.value);

    returnInTheOverview();
    EXPECT_EQ(statusAfterReturn, QString::fromUtf8("Položek: 1 | Označených: 1 | Celkem: 1 | Po termínu: 0"));
    EXPECT_EQ(loanCell(), QStringLiteral("NE"));
    EXPECT_TRUE(loans()[0].returned);
    // The old message is dismissed first, so that one showing after the new announcement could
    // only come from a loan still counted as overdue.
    window->infoBar().dismissInformation();
    window->announceOverdueLoans();
    EXPECT_EQ(window->infoBar().shownIndex(), -1);
}

}  // namespace

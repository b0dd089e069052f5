/*
 * Runs the print and export commands from the main window and from the loans overview, and looks
 * at what comes out: a preview dialog or a file in the test's folder. The file chooser is replaced
 * by a queue of chosen files, which has to be filled before the command runs. Steps for a modal
 * window are likewise registered before the action that opens it, because that action returns only
 * once the window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "lending/ui/LendingPages.h"
#include "listexport/ui/ListOutputCommands.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/KeepPicture.h"
#include "support/NextDialog.h"
#include "support/WindowFixture.h"

namespace {

// The main window with the loans overview and the print and export commands, as the program wires them.
struct ListOutputTest : WindowFixture, ::testing::Test {
    ListOutputTest() {
        makeWindow([this](DialogHost& h) {
            registerLendingPages(h.pages());
            connectListOutput(*window, *objects, h.pages());
        });
        window->show();
        // Messages from starting the window are dropped, so a later check for none concerns the
        // export alone.
        platform.messages.clear();
    }

    // The steps run on the modal window that shows next; one they leave open is then closed.
    void whenModalShows(std::function<void(QDialog&)> steps) { whenDialogShows<QDialog>(timerOwner, std::move(steps)); }

    // Queues the file, runs the command and gives back the bytes written. The number passed is 1
    // for HTML, CSV and PDF alike, so it is the name's extension that decides the format.
    std::string exportTo(const char* name) {
        const auto file = folder / name;
        platform.chosenFiles.push_back({*fromPath(file), 1});
        window->actions().exportovatSeznam->trigger();
        return readFileBytes(file);
    }
};

TEST_F(ListOutputTest, PrintOpensThePreviewOfTheCurrentTab) {
    ASSERT_GT(objects->document.list.count(), 0);
    // The checks sit in a callback that would not run if no preview opened. The flag is set as its
    // last step, so a preview missing or failing an assertion also fails the test.
    bool shown = false;
    whenModalShows([&shown](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QString::fromUtf8("Náhled tisku"));
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pageCount(), 1);
        preview->resize(900, 700);
        keepPicture(*preview, "print-preview");
        shown = true;
    });
    window->actions().tisk->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(ListOutputTest, ExportWritesTheTabAsHtmlCsvOrPdf) {
    // The catalogue keeps its text in CP1250 and the exports are UTF-8, so the name is converted
    // before it is searched for.
    const std::string first = cp1250::toUtf8(objects->document.list.record(0).Nazev);
    const std::string html = exportTo("seznam.html");
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<title>Databáze"), std::string::npos);
    EXPECT_NE(html.find(first), std::string::npos);

    const std::string csv = exportTo("seznam.csv");
    EXPECT_TRUE(csv.starts_with("Typ záznamu,Název/Původní,Interpret,Rok,Orig.,Hodnocení,Půjčeno\r\n")) << csv;
    EXPECT_NE(csv.find(first), std::string::npos);

    // Only the signature at the start is compared; the rest of a PDF is not plain text to search.
    EXPECT_TRUE(exportTo("seznam.pdf").starts_with("%PDF"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ListOutputTest, TheLoansOverviewPrintsAndExportsItsRows) {
    TNMediaPujcky& loans = objects->document.loans;
    const int32_t loan = loans.add();
    // The loan is filled through the index returned by add, and is the one the overview has to
    // list and export.
    loans[loan].name = cz("Pelíšky");
    loans[loan].borrower.fullName = cz("Jan Novák");
    const auto file = folder / "pujcky.csv";
    whenModalShows([&](QDialog& dialog) {
        auto* save = dialog.findChild<QPushButton*>("btn17Exportovat");
        ASSERT_NE(save, nullptr);
        ASSERT_NE(dialog.findChild<QPushButton*>("btn17Tisk"), nullptr);
        // Queued before the click, since the export asks for its file while the click is being
        // handled. The overview is left open here and is closed after the steps.
        platform.chosenFiles.push_back({*fromPath(file), 3});
        QTest::mouseClick(save, Qt::LeftButton);
    });
    window->actions().prehledPujcek->trigger();
    const std::string csv = readFileBytes(file);
    EXPECT_NE(csv.find("Pelíšky"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Jan Novák"), std::string::npos) << csv;
}

}  // namespace

/*
 * Drives the import page of the main window as a user would: the fixture opens the window over a
 * new document, triggers the menu command and runs a test's steps on the dialog that appears. The
 * steps queue file choices and yes/no answers in the fixture's platform, click the page's buttons
 * and read its widgets by object name. What the page tells the user collects in platform.messages,
 * and imported records are found in the document's list behind those counted at the start. The
 * tests write their own input, as CSV text or as a Tellico archive.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "importer/ImportFields.h"
#include "importer/TellicoImport.h"
#include "importer/ui/ImportPages.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/KeepPicture.h"
#include "support/NextDialog.h"
#include "support/TellicoCollection.h"
#include "support/WindowFixture.h"

namespace {

// The main window with the real dialogs and the import command, as the program wires them.
struct ImportPageTest : WindowFixture, ::testing::Test {
    // The document must be there before the window is built on it, and the pages must be
    // registered before the menu command can open one. Messages are cleared after the window is
    // shown, so a test counts only what its own import says.
    ImportPageTest() {
        objects->document.makeNew();
        makeWindow([this](DialogHost& h) {
            registerImportPages(h.pages());
            connectImportCommands(*window);
        });
        window->show();
        platform.messages.clear();
        // A first start brings example records; the imported ones follow them.
        before = list().count();
    }

    // Opens the page from the menu; the steps run on it, and a dialog they leave open is closed.
    void importThroughMenu(std::function<void(TfrmUnidlg&)> steps) {
        // The steps are armed before the trigger because the trigger comes back only when the
        // dialog is done. Callers depend on that: their steps capture locals by reference, and
        // they check the list right after this call. An ASSERT inside the steps leaves only the
        // steps, so the checks after the call still run.
        whenDialogShows(timerOwner, std::move(steps));
        window->actions().importovat->trigger();
    }

    // Binary mode keeps line ends as given on Windows too. The stream is a temporary that ends
    // with its statement, so the file is flushed and closed before the page opens it.
    std::filesystem::path writeFile(const char* name, const std::string& bytes) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    void choose(TfrmUnidlg& dialog, const std::filesystem::path& file) {
        // The answer must be queued before the click, since the button asks the platform for a
        // file while the click is being handled.
        platform.chosenFiles.push_back({*fromPath(file), 1});
        QTest::mouseClick(dialog.findChild<QPushButton*>("btn40Vybrat"), Qt::LeftButton);
    }

    static void clickImport(TfrmUnidlg& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnUlozit"), Qt::LeftButton);
    }

    // Chooses the file while a timer runs: how late it fired, as the event loop turned.
    qint64 chooseWhileTimed(TfrmUnidlg& dialog, const std::filesystem::path& file) {
        QElapsedTimer elapsed;
        elapsed.start();
        // Stays -1 until the timer fires. The wait below fails the test if that is still so after
        // five seconds.
        qint64 firedAt = -1;
        // The timer is due after 50 ms but can fire only when the event loop turns. If choosing
        // the file blocked the loop for 300 ms, the result would be about 300 instead of 50, which
        // the callers' limit of 200 catches.
        QTimer::singleShot(50, &dialog, [&] { firedAt = elapsed.elapsed(); });
        choose(dialog, file);
        EXPECT_TRUE(QTest::qWaitFor([&] { return firedAt >= 0; }, 5000));
        return firedAt;
    }

    TNMediaList& list() { return objects->document.list; }
    // Counts from the first record the import added, which works because new records are appended.
    // With 3 records at the start, imported(1) is the record at index 4.
    const TNMediaItem& imported(int32_t i) { return list().record(before + i); }
    int32_t importedCount() { return list().count() - before; }

    // Length of the list before the import. It is taken once in the constructor; taken later, it
    // would count imported records as old ones.
    int32_t before = 0;
};

// Follows a plain CSV file from the guess of its fields to the stored records, with one guess
// overruled by the user on the way.
TEST_F(ImportPageTest, ShowsTheColumnsWithTheirFieldsAndImportsWhatTheUserMapped) {
    const auto csv = writeFile("seznam.csv",
                               "Typ;Název;Režisér;Rok;Poznámka\n"
                               "film;Pelíšky;Jan Hřebejk;1999;DVD z trafiky\n"
                               "kniha;R.U.R.;Karel Čapek;1920;\n");
    importThroughMenu([&](TfrmUnidlg& dialog) {
        choose(dialog, csv);
        EXPECT_EQ(dialog.findChild<QLabel*>("label40Popis")->text(),
                  QString::fromUtf8("Tabulka CSV v kódování UTF-8, oddělovač středník, 2 řádky se záznamy."));
        auto* columns = dialog.findChild<QTableWidget*>("grid40Sloupce");
        ASSERT_EQ(columns->rowCount(), 5);
        // The grid turns the file on its side: each file column is a row, with its heading in cell
        // 0 and the value from the first record in cell 1.
        EXPECT_EQ(columns->item(2, 0)->text(), QString::fromUtf8("Režisér"));
        EXPECT_EQ(columns->item(2, 1)->text(), QString::fromUtf8("Jan Hřebejk"));
        // These are guessed from the headings alone. The director's column lands in the field
        // shared by performers, directors and authors.
        const std::vector<QString> guessed = {"Typ záznamu", "Název", "Interpret / režisér / autor", "Rok vydání",
                                              "Poznámka"};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("combo40Pole%1").arg(c))->currentText(),
                      guessed[static_cast<size_t>(c)]);
        auto* preview = dialog.findChild<QTableWidget*>("grid40Ukazka");
        ASSERT_EQ(preview->rowCount(), 2);
        // The preview keeps the file's orientation, so cell (1, 1) is the title of the second
        // record.
        EXPECT_EQ(preview->item(1, 1)->text(), QString::fromUtf8("R.U.R."));
        keepPicture(dialog, "import-mapping");

        // The user leaves the note out.
        auto* note = dialog.findChild<QComboBox*>("combo40Pole4");
        // Entry 0 maps the column to no field, so the first record must arrive without its "DVD z
        // trafiky".
        note->setCurrentIndex(0);
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(importedCount(), 2);
    EXPECT_EQ(imported(0).Nazev, cz("Pelíšky"));
    // The words of the kind column become kind numbers: "film" gives 2 here and "kniha" gives 3
    // for the second record.
    EXPECT_EQ(imported(0).Typ, 2);
    EXPECT_EQ(imported(0).Interpret, cz("Jan Hřebejk"));
    EXPECT_TRUE(imported(0).Poznamka.empty());
    EXPECT_EQ(imported(1).Typ, 3);
    EXPECT_EQ(imported(1).DatumVydani.year, 1920);
    EXPECT_TRUE(list().modified);
    EXPECT_TRUE(platform.messages.empty());
}

// Clicks import three times on one open page: refused for want of a kind, then declined by the
// user, then accepted. The list may change only at the third click.
TEST_F(ImportPageTest, RefusedRowsAreListedAndNothingIsAddedUnlessTheUserAgrees) {
    const auto csv = writeFile("seznam.csv", "Název,Rok\nDobrý,2000\nŠpatný,12345\n");
    importThroughMenu([&](TfrmUnidlg& dialog) {
        choose(dialog, csv);
        clickImport(dialog);  // no kind chosen
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Zvolte typ záznamů, nebo určete sloupec, který typ záznamu obsahuje.");
        // The file has no kind column, so one kind has to be chosen for the whole file before its
        // rows are checked.
        dialog.findChild<QComboBox*>("combo40Typ")->setCurrentIndex(3);

        // An answer must be waiting before the click, because the question is asked while the
        // click is handled. No must also hold back the good row, not just the bad one.
        platform.answers.push_back(Platform::kNo);
        clickImport(dialog);
        ASSERT_EQ(platform.messages.size(), 2u);
        // Row numbers count the header as row 1, so the second record is row 3. Its year 12345 is
        // above the limit of 9999.
        EXPECT_EQ(platform.messages[1].text,
                  "1 řádek nelze uložit:\nřádek 3 („Špatný“): Rok vydání: musí být celé číslo od 0 do 9999\n\n"
                  "Importovat ostatní záznamy (1 záznam)?");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(importedCount(), 0);

        // Declining leaves the page as it was, so the same click asks again. Yes then adds only
        // the row that passed.
        platform.answers.push_back(Platform::kYes);
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(importedCount(), 1);
    EXPECT_EQ(imported(0).Nazev, cz("Dobrý"));
}

TEST_F(ImportPageTest, AGoodreadsExportIsRecognisedItsMappingStaysChangeableAndChangedNamesAreTold) {
    // The first record carries the awkward cells: a letter outside Windows-1250 in the author, an
    // ISBN wrapped as a spreadsheet formula, half a star, and a quoted shelf list with a comma
    // inside.
    const auto csv = writeFile(
        "goodreads_library_export.csv",
        "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,Publisher,Binding,"
        "Number of Pages,Year Published,Original Publication Year,Date Read,Date Added,Bookshelves,"
        "Bookshelves with positions,Exclusive Shelf,My Review,Spoiler,Private Notes,Read Count,Owned Copies\n"
        "1,Sněhulák,Jo Nesbø,\"Nesbø, Jo\",,\"=\"\"8075297408\"\"\",,4.5,3.9,Kniha Zlín,Paperback,432,2012,2007,,"
        "2019/04/01,\"krimi, severské\",,read,Skvělá,,,1,0\n"
        "2,Krakatit,Karel Čapek,\"Čapek, Karel\",,,,3,4.0,Fr. Borový,Hardcover,300,1924,1924,,2020/01/15,to-read,,"
        "to-read,,,,0,0\n");
    importThroughMenu([&](TfrmUnidlg& dialog) {
        choose(dialog, csv);
        EXPECT_EQ(dialog.findChild<QLabel*>("label40Popis")->text(),
                  QString::fromUtf8("Rozpoznán formát Goodreads. Tabulka CSV v kódování UTF-8, oddělovač čárka, "
                                    "2 řádky se záznamy."));
        // The numbers are file columns counted from 0, which also end the combo boxes' names.
        // Column 3 repeats the author with the last name first and is left out by the preset.
        const std::vector<std::pair<int, const char*>> mapped = {{1, "Název"},
                                                                 {2, "Interpret / režisér / autor"},
                                                                 {3, "(nepřevádět)"},
                                                                 {6, "EAN"},
                                                                 {7, "Hodnocení (%)"},
                                                                 {9, "Vydavatel / nakladatelství"},
                                                                 {10, "Nosič / vazba"},
                                                                 {16, "Klíčová slova (oddělená středníkem)"},
                                                                 {18, "Přečteno / zhlédnuto"},
                                                                 {19, "Poznámka"}};
        for (const auto& [column, caption] : mapped)
            EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("combo40Pole%1").arg(column))->currentText(),
                      QString::fromUtf8(caption))
                << column;
        // The export has no kind column; the preset picks books by itself, so no message asks for
        // a kind in this test.
        EXPECT_EQ(dialog.findChild<QComboBox*>("combo40Typ")->currentText(), QString::fromUtf8("KNIHA"));
        EXPECT_EQ(dialog.findChild<QComboBox*>("combo40Stupnice")->currentText(),
                  QString::fromUtf8("hvězdičky (0–5, i poloviny)"));
        keepPicture(dialog, "import-preset");

        // The user takes the shelves as categories instead.
        dialog.findChild<QComboBox*>("combo40Pole16")->setCurrentIndex(static_cast<int>(ImportField::Kategorie));
        // The line above uses the enum value as the entry's index, so the combo box must list the
        // fields in the order of ImportField.
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    // The letter ø stands in two cells of row 2, but only one value is reported because the second
    // one is in a column that is not converted.
    EXPECT_EQ(platform.messages[0].text,
              "Upraveno, aby se vešlo do databáze (1 hodnota):\nřádek 2 („Sněhulák“): „Jo Nesbo“ – znaky, které "
              "Windows-1250 nemá, nahrazeny nejbližšími\n");
    ASSERT_EQ(importedCount(), 2);
    EXPECT_EQ(imported(0).Interpret, cz("Jo Nesbo"));
    EXPECT_EQ(imported(0).Typ, 3);
    // On a scale of 0 to 5 one star is worth 20 percent, so 4.5 gives 90 here and 3 gives 60 for
    // the second record.
    EXPECT_EQ(imported(0).Hodnoceni, 90);
    // Once the CSV quoting is removed the cell still reads ="8075297408"; the equals sign and the
    // inner quotes must go too.
    EXPECT_EQ(imported(0).kniha()->ISBN, cz("8075297408"));
    // Taken from the exclusive shelf: "read" sets the flag, while "to-read" in the second record
    // leaves it unset.
    EXPECT_TRUE(imported(0).MamShlednuto);
    // The cell "krimi, severské" is split at its comma into two categories. Keywords stay empty
    // because the column was mapped away from them.
    EXPECT_EQ(imported(0).Kategorie.size(), 2u);
    EXPECT_TRUE(imported(0).Keywords.empty());
    EXPECT_EQ(imported(1).Hodnoceni, 60);
    EXPECT_FALSE(imported(1).MamShlednuto);
}

TEST_F(ImportPageTest, AHeaderOfFiftyThousandColumnsIsRefusedWhileTheWindowKeepsResponding) {
    // 49,999 commas separate 50,000 columns, five times what the import accepts.
    const auto csv = writeFile("sloupce.csv", std::string(49'999, ',') + "\nx\n");
    importThroughMenu([&](TfrmUnidlg& dialog) {
        EXPECT_LT(chooseWhileTimed(dialog, csv), 200);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  "Soubor nelze načíst jako CSV: Řádek 1 má více než 10000 sloupců, tolik jich import nepřijme.");
        // A refused file leaves the page open with nothing to map.
        EXPECT_EQ(dialog.findChild<QTableWidget*>("grid40Sloupce")->rowCount(), 0);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(importedCount(), 0);
}

TEST_F(ImportPageTest, ManyColumnsOfferOnlyTheFirstAndTheGuessedOnesForMapping) {
    std::string header;
    // Only column 2500 has a heading the page can recognise; the others are s0, s1 and so on.
    for (int c = 0; c < 3000; ++c)
        header += (c ? "," : "") + (c == 2500 ? std::string("Název") : "s" + std::to_string(c));
    // The record stops at column 2500, so it has 2501 cells under 3000 headings. A row shorter
    // than the header must still be importable.
    const auto csv = writeFile("siroka.csv", header + "\n" + std::string(2500, ',') + "Široká tabulka\n");
    importThroughMenu([&](TfrmUnidlg& dialog) {
        EXPECT_LT(chooseWhileTimed(dialog, csv), 200);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(dialog.findChild<QLabel*>("label40Popis")->text(),
                  QString::fromUtf8("Tabulka CSV v kódování UTF-8, oddělovač čárka, 1 řádek se záznamy. Soubor má 3000 "
                                    "sloupců; nabízí se jich 101, ostatní se nepřevedou."));
        auto* columns = dialog.findChild<QTableWidget*>("grid40Sloupce");
        // The first 100 columns and the recognised one make 101 rows. The grid has no gaps, so
        // file column 2500 sits in row 100, while its combo box keeps 2500 in its name.
        ASSERT_EQ(columns->rowCount(), 101);
        EXPECT_EQ(columns->item(100, 0)->text(), QString::fromUtf8("Název"));
        EXPECT_EQ(dialog.findChild<QComboBox*>("combo40Pole2500")->currentText(), QString::fromUtf8("Název"));
        EXPECT_EQ(dialog.findChild<QTableWidget*>("grid40Ukazka")->columnCount(), 101);
        keepPicture(dialog, "import-wide");
        dialog.findChild<QComboBox*>("combo40Typ")->setCurrentIndex(3);
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(importedCount(), 1);
    EXPECT_EQ(imported(0).Nazev, cz("Široká tabulka"));
}

TEST_F(ImportPageTest, ATellicoCollectionIsDescribedAndImported) {
    namespace tc = tellico_collection;
    auto entries = tc::videoEntries(12);
    // The archive holds only the eight signature bytes of a PNG under this name, so the cover
    // looks like a picture at its start but cannot be read as one.
    entries[4].cover = "rozbity.png";
    ASSERT_TRUE(tc::writeZip(folder / "filmy.tc",
                             {{"tellico.xml", tc::videoXml(entries)}, {"images/rozbity.png", "\x89PNG\r\n\x1A\n"}}));
    importThroughMenu([&](TfrmUnidlg& dialog) {
        choose(dialog, folder / "filmy.tc");
        EXPECT_TRUE(dialog.findChild<QLabel*>("label40Popis")
                        ->text()
                        .startsWith(QString::fromUtf8("Sbírka filmů programu Tellico, 12 položek.")));
        // A collection's fields are not mapped by the user, so the grid for CSV columns is
        // disabled.
        EXPECT_FALSE(dialog.findChild<QTableWidget*>("grid40Sloupce")->isEnabled());
        // The preview stops at ten rows although the collection has twelve entries.
        EXPECT_EQ(dialog.findChild<QTableWidget*>("grid40Ukazka")->rowCount(), 10);
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    // A cover left out is named with its entry.
    ASSERT_EQ(platform.messages.size(), 1u);
    // Entries are counted from 1 in the message, so entries[4] is entry 5.
    EXPECT_EQ(platform.messages[0].text, "Obrázky obalů, které nebyly převzaty (1 obrázek):\npoložka 5 („" +
                                             entries[4].title +
                                             "“): obrázek není JPEG, PNG, GIF, WebP ani BMP, nebo je poškozený\n");
    // Losing a cover does not lose its entry: all twelve arrive.
    ASSERT_EQ(importedCount(), 12);
    EXPECT_EQ(imported(11).Nazev, cz("Obecná škola 12"));
    EXPECT_EQ(imported(11).video()->Delka, 75 + 11);
}

TEST_F(ImportPageTest, AnotherCollectionBecomesRecordsOfTheKindChosen) {
    namespace tc = tellico_collection;
    ASSERT_TRUE(tc::writeZip(folder / "hry.tc",
                             {{"tellico.xml",
                               "<tellico><collection type=\"13\"><entry><title>Carcassonne</title><designers>"
                               "<designer>Klaus-Jürgen Wrede</designer></designers></entry></collection></tellico>"}}));
    importThroughMenu([&](TfrmUnidlg& dialog) {
        choose(dialog, folder / "hry.tc");
        EXPECT_TRUE(dialog.findChild<QLabel*>("label40Popis")
                        ->text()
                        .startsWith(QString::fromUtf8("Sbírka deskových her programu Tellico, 1 položka.")));
        // For a collection of board games no kind is preselected, and the user has to choose one
        // before importing.
        auto* kind = dialog.findChild<QComboBox*>("combo40Typ");
        EXPECT_TRUE(kind->isEnabled());
        EXPECT_EQ(kind->currentIndex(), 0);
        EXPECT_EQ(kind->accessibleName(), QString::fromUtf8("Typ záznamů z položek sbírky"));
        // Lets pending layout and paint events run, so the picture shows the page in its final
        // state.
        QApplication::processEvents();
        keepPicture(dialog, "import-board-games");
        // This click is refused and leaves the page open. The one after choosing a kind must add
        // no further message, which the count of 1 below confirms.
        clickImport(dialog);
        EXPECT_TRUE(dialog.isVisible());
        kind->setCurrentIndex(3);
        clickImport(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kChooseKind);
    ASSERT_EQ(importedCount(), 1);
    // Entry 3 of the kind list is also kind number 3.
    EXPECT_EQ(imported(0).Typ, 3);
    EXPECT_EQ(imported(0).Interpret, cz("Klaus-Jürgen Wrede"));
}

}  // namespace

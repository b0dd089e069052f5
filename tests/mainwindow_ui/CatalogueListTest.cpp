/*
 * Drives the catalogue list as a user does, with tabs, filter boxes, header clicks, row clicks and
 * keys, and reads back the shown names, the selection and the status line. Flags on the records
 * decide which tab lists them. Filter and selected row belong to a tab and survive switching away,
 * while the sort order is shared by the tabs. Each test calls open() first, since the panel and
 * the list are used only after that.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>

#include "ListUiFixture.h"
#include "mainwindow/ui/FilterPanel.h"

namespace {

// Three records in the database (two lent), two wishes (one video), one deleted.
struct Tabs : ListUi {
    // The order of adding gives the record indexes: Cyklus 0, Alfa 1, Beta 2, the wishes 3 and 4,
    // Smazany 5. Rows follow the sorting instead, so a row number is not a record index.
    Tabs() {
        doc.list.record(add(1, "Cyklus")).Pujceno = true;
        add(2, "Alfa");
        doc.list.record(add(3, "Beta")).Pujceno = true;
        doc.list.record(add(1, "Prani A")).NaSeznamuPrani = true;
        doc.list.record(add(2, "Prani B")).NaSeznamuPrani = true;
        doc.list.record(add(1, "Smazany")).Smazano = true;
        // Years run from 2000 to 2005 by record index, which makes the order by year differ from
        // the order by name.
        for (int32_t i = 0; i < doc.list.count(); ++i)
            doc.list.record(i).DatumVydani.year = static_cast<uint16_t>(2000 + i);
    }
    QStringList names() {
        QStringList shown;
        // Keeps the first line of the cell only, as an original name would follow on the second.
        for (int row = 0; row < rows(); ++row) shown << cell(row, section("slNazev")).section('\n', 0, 0);
        return shown;
    }
};

TEST_F(Tabs, EachTabListsItsRecordsAndNamesItself) {
    open();
    EXPECT_EQ(names(), QStringList({"Alfa", "Beta", "Cyklus"}));
    EXPECT_EQ(panel->title(), "Moje multimediální databáze");
    EXPECT_EQ(panel->tabBar().tabText(1), " Seznam přání ");

    panel->tabBar().setCurrentIndex(1);
    EXPECT_EQ(names(), QStringList({"Prani A", "Prani B"}));
    EXPECT_EQ(panel->title(), "[Seznam přání] Moje multimediální databáze");
    // The chosen tab is stored in the settings at the moment of switching.
    EXPECT_EQ(setup.getInt("ZalozkaMediaListu"), 1);

    panel->nextTab();
    EXPECT_EQ(panel->tabBar().currentIndex(), 2);
    EXPECT_EQ(names(), QStringList({"Smazany"}));
    panel->nextTab();
    EXPECT_EQ(rows(), 0);  // no search has completed
    // Stepping wraps round at both ends: from tab 3 forward to 0, and from 0 back to 3.
    panel->nextTab();
    EXPECT_EQ(panel->tabBar().currentIndex(), 0);
    panel->previousTab();
    EXPECT_EQ(panel->tabBar().currentIndex(), 3);
    EXPECT_EQ(panel->title(), "[Hledání] Moje multimediální databáze");
}

TEST_F(Tabs, QuickFiltersActOnTheCurrentTab) {
    open();
    FilterPanel filters(list());
    // The position in the kind box equals the kind number, with 0 for no restriction. In the loan
    // box 1 shows records at home and 2 those lent.
    filters.kindBox().setCurrentIndex(1);
    EXPECT_EQ(names(), QStringList({"Cyklus"}));
    filters.kindBox().setCurrentIndex(0);
    filters.loanBox().setCurrentIndex(2);
    EXPECT_EQ(names(), QStringList({"Beta", "Cyklus"}));
    filters.loanBox().setCurrentIndex(1);
    EXPECT_EQ(names(), QStringList({"Alfa"}));

    filters.loanBox().setCurrentIndex(2);
    panel->tabBar().setCurrentIndex(1);  // the wish list has its own, open filter
    EXPECT_EQ(names(), QStringList({"Prani A", "Prani B"}));
    // The box keeps its position although the tab now shown is not filtered by it.
    EXPECT_EQ(filters.loanBox().currentIndex(), 2);

    panel->tabBar().setCurrentIndex(0);
    EXPECT_EQ(names(), QStringList({"Beta", "Cyklus"}));
    // Both filters apply together: Cyklus and Beta are lent, but only Beta is of kind 3.
    filters.kindBox().setCurrentIndex(3);
    EXPECT_EQ(names(), QStringList({"Beta"}));
    // The button clears the tab's filter along with the boxes, unlike reset() below.
    QTest::mouseClick(&filters.clearButton(), Qt::LeftButton);
    EXPECT_EQ(names(), QStringList({"Alfa", "Beta", "Cyklus"}));
    EXPECT_EQ(filters.kindBox().currentIndex(), 0);
    EXPECT_EQ(filters.loanBox().currentIndex(), 0);

    filters.kindBox().setCurrentIndex(2);
    filters.reset();  // the boxes only
    EXPECT_EQ(filters.kindBox().currentIndex(), 0);
    // Still filtered by kind 2, although the box already stands at 0.
    EXPECT_EQ(names(), QStringList({"Alfa"}));
}

TEST_F(Tabs, HeaderClicksSortAndMoveTheMark) {
    open();
    doc.list.modified = false;  // fitting the columns to the new window changed them
    const int name = section("slNazev"), year = section("slRokVydani");
    // The mark in the header shows the direction, plus for ascending and minus for descending.
    EXPECT_EQ(headerText(name), "Název/Původní+");
    clickHeader(name);
    EXPECT_EQ(headerText(name), "Název/Původní-");
    EXPECT_EQ(names(), QStringList({"Cyklus", "Beta", "Alfa"}));
    clickHeader(name);
    EXPECT_EQ(headerText(name), "Název/Původní+");

    // A newly chosen column starts ascending and takes the mark from the old one. By year that
    // gives Cyklus 2000, Alfa 2001, Beta 2002.
    clickHeader(year);
    EXPECT_EQ(headerText(year), "Rok+");
    EXPECT_EQ(headerText(name), "Název/Původní");
    EXPECT_EQ(names(), QStringList({"Cyklus", "Alfa", "Beta"}));
    clickHeader(year);
    EXPECT_EQ(names(), QStringList({"Beta", "Alfa", "Cyklus"}));
    // Other tabs follow the new order when shown; sorting is no change of the catalogue.
    panel->tabBar().setCurrentIndex(1);
    // Descending by year: Prani B has 2004 and Prani A 2003.
    EXPECT_EQ(names(), QStringList({"Prani B", "Prani A"}));
    EXPECT_FALSE(doc.list.modified);
}

TEST_F(Tabs, FixedAndUnsortableSections) {
    open();
    const int cover = section("slNahled"), lent = section("slPujceno"), name = section("slNazev");
    QHeaderView* h = list().header();
    EXPECT_EQ(h->sectionResizeMode(cover), QHeaderView::Fixed);
    EXPECT_EQ(h->sectionResizeMode(section("slTyp")), QHeaderView::Fixed);
    EXPECT_EQ(h->sectionResizeMode(name), QHeaderView::Interactive);
    EXPECT_EQ(h->sectionSize(cover), 44);
    // Neither of these columns can be sorted by, so the mark has to stay on the name.
    clickHeader(cover);
    clickHeader(lent);
    EXPECT_EQ(headerText(name), "Název/Původní+");
    EXPECT_EQ(headerText(cover), "Náhled");
    EXPECT_EQ(headerText(lent), "Půjčeno");
}

TEST_F(Tabs, SectionResizedByTheUserIsKeptAndModifies) {
    open();
    const int year = section("slRokVydani");
    // Resizing through the header sends the same signal as dragging does, and the new width lands
    // in the column set of the current tab.
    list().header()->resizeSection(year, 77);
    EXPECT_EQ(panel->tabs().preset()[panel->tabs().preset().indexOf("slRokVydani")].width, 77);
    EXPECT_TRUE(doc.list.modified);
}

TEST_F(Tabs, WiderWindowWidensOnlyTheElasticColumn) {
    open({800, 500});
    TNSloupce& set = panel->tabs().preset();
    // A copy is needed because the reference above follows the live column set and changes with
    // the resize.
    const TNSloupce before = set;
    // Opening has already fitted the columns, so the flag is cleared to show the effect of this
    // resize alone.
    doc.list.modified = false;
    panel->resize(900, 500);
    QApplication::processEvents();
    for (int32_t i = 0; i < set.count(); ++i) {
        // The window grows from 800 to 900, and the name column takes all 100 pixels.
        const int32_t grown = set[i].name.view() == "slNazev" ? 100 : 0;
        EXPECT_EQ(set[i].width, before[i].width + grown) << set[i].name.view();
    }
    // The header has to agree with the stored width.
    EXPECT_EQ(list().header()->sectionSize(section("slNazev")), set[set.indexOf("slNazev")].width);
    EXPECT_TRUE(doc.list.modified);
}

TEST_F(Tabs, EveryTabRemembersItsSelection) {
    open();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowCentre(2));
    EXPECT_EQ(currentRow(), 2);
    panel->tabBar().setCurrentIndex(1);
    EXPECT_EQ(currentRow(), 0);  // a tab never shown starts on its first row
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowCentre(1));
    panel->tabBar().setCurrentIndex(0);
    EXPECT_EQ(currentRow(), 2);
    // Row 2 by name is Cyklus, which is record 0; the list translates the row into a record index.
    EXPECT_EQ(doc.list.record(list().currentRecordIndex()).Nazev.view(), "Cyklus");
    panel->tabBar().setCurrentIndex(1);
    EXPECT_EQ(currentRow(), 1);
}

TEST_F(Tabs, RememberedRowBeyondTheEndSelectsNothing) {
    open();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowCentre(2));
    panel->tabBar().setCurrentIndex(1);
    // With Cyklus and Alfa deleted, Beta is the only row left, and the remembered row 2 no longer
    // exists.
    doc.list.record(0).Smazano = true;
    doc.list.record(1).Smazano = true;
    doc.list.markChanged(true, true);
    panel->tabBar().setCurrentIndex(0);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(currentRow(), -1);
    EXPECT_EQ(list().currentRecordIndex(), -1);
    EXPECT_TRUE(list().markedRecordIndexes().empty());
    // The total counts all six records, deleted ones and wishes included, while the first number
    // counts the rows shown.
    EXPECT_EQ(list().statusText(), "Položek: 1 | Označených: 0 | Celkem: 6 | Soubor: ");
}

TEST_F(Tabs, ClickBelowTheRowsClearsTheSelection) {
    open();
    QSignalSpy below(&list(), &CatalogueListView::belowRowsDoubleClicked);
    QSignalSpy status(&list(), &CatalogueListView::statusTextChanged);
    // Row 0 is selected from opening, so Ctrl with a click on row 1 makes two.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    EXPECT_EQ(list().markedCount(), 2);
    EXPECT_EQ(status.last().first().toString(), "Položek: 3 | Označených: 2 | Celkem: 6 | Soubor: ");

    // Three rows leave the bottom of the viewport empty.
    const QPoint belowRows(20, list().viewport()->height() - 5);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(list().markedCount(), 0);
    EXPECT_TRUE(panel->tabs().view().noRowHit);
    EXPECT_EQ(panel->tabs().view().selectedRow, -1);
    EXPECT_EQ(status.last().first().toString(), "Položek: 3 | Označených: 0 | Celkem: 6 | Soubor: ");
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(below.count(), 1);
}

TEST_F(Tabs, RightClickSelectsTheRowAndAsksForTheMenu) {
    open();
    QSignalSpy menu(&list(), &CatalogueListView::contextMenuRequested);
    QSignalSpy selection(&list(), &CatalogueListView::recordSelectionChanged);
    // Shift extends the selection from row 0 to row 2.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(2));
    EXPECT_EQ(list().markedCount(), 3);
    QTest::mouseClick(list().viewport(), Qt::RightButton, {}, rowCentre(1));
    EXPECT_EQ(menu.count(), 1);
    EXPECT_GE(selection.count(), 1);
    // The right click fell inside the marked rows and still reduces them to the one under the
    // mouse, so the menu is asked for with a single row selected.
    EXPECT_EQ(list().markedCount(), 1);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_FALSE(panel->tabs().view().noRowHit);
}

TEST_F(Tabs, KeysOfTheList) {
    open();
    // This spy hides the fixture's open() for the rest of the test, so the list has to be opened
    // before it.
    QSignalSpy open(&list(), &CatalogueListView::rowDoubleClicked);
    QSignalSpy del(&list(), &CatalogueListView::deletePressed);
    QSignalSpy enter(&list(), &CatalogueListView::enterPressed);
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(panel->tabs().view().selectedRow, 1);
    QTest::keyClick(&list(), Qt::Key_Delete);
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(del.count(), 1);
    EXPECT_EQ(enter.count(), 1);
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rowCentre(2));
    // Stops here without a signal, as the next line reads the first one.
    ASSERT_EQ(open.count(), 1);
    // The signal carries a record index and not a row number: row 2 is record 0.
    EXPECT_EQ(doc.list.record(open.first().first().toInt()).Nazev.view(), "Cyklus");
}

// The same fixture without records, to try the list with no row to select.
struct EmptyCatalogue : ListUi {};

TEST_F(EmptyCatalogue, StatusLineCountsNothing) {
    open();
    QSignalSpy status(&list(), &CatalogueListView::statusTextChanged);
    EXPECT_EQ(list().statusText(), "Položek: 0 | Označených: 0 | Celkem: 0 | Soubor: ");
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // With no rows, a click near the top counts as one below the rows.
    EXPECT_TRUE(panel->tabs().view().noRowHit);
    EXPECT_EQ(panel->tabs().view().selectedRow, -1);
    ASSERT_GE(status.count(), 1);
    EXPECT_EQ(status.last().first().toString(), "Položek: 0 | Označených: 0 | Celkem: 0 | Soubor: ");
}

}  // namespace

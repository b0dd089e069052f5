#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <memory>

#include "core/platform/qt/QtText.h"
#include "mainwindow/CatalogueFixture.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/ui/CatalogueListPanel.h"

// The list area of a catalogue built in code, shown on the offscreen screen. Work the search
// worker posts runs in Qt's event loop, as in the program.
struct ListUi : CatalogueFixture, ::testing::Test {
    ListUi() {
        platform.dispatcher = [](std::function<void()> task) {
            QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
        };
    }

    // Builds and shows the panel on tab 0, once the test has added its records.
    void open(QSize size = {800, 500}) {
        panel = std::make_unique<CatalogueListPanel>(doc, setup, platform, order, worker);
        panel->resize(size);
        panel->show();
        panel->list().showTab(0);
    }

    CatalogueListView& list() { return panel->list(); }
    int rows() { return list().model()->rowCount(); }
    QString cell(int row, int section) { return list().model()->index(row, section).data().toString(); }
    int section(std::string_view name) {
        const TNSloupce& set = panel->tabs().preset();
        const int32_t column = set.indexOf(name);
        int visibleBefore = 0;
        for (int32_t i = 0; i < column; ++i) visibleBefore += set[i].visible ? 1 : 0;
        return visibleBefore;
    }
    QString headerText(int s) { return list().model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(); }
    void clickHeader(int s) {
        QHeaderView* h = list().header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2));
    }
    QPoint rowCentre(int row) { return list().visualRect(list().model()->index(row, 0)).center(); }
    int currentRow() { return list().currentIndex().row(); }

    THledani worker{doc, platform};
    std::unique_ptr<CatalogueListPanel> panel;  // goes before the worker it shows
};

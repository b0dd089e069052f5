#pragma once

#include <QDateEdit>
#include <QLabel>

#include "editor_ui/EditorFixture.h"
#include "lending/ui/LendingPages.h"

// The lending pages (and the record editor, whose loan area opens them) over a catalogue
// built by the test. The clock stands at 15.12.2026.
struct LendingFixture : EditorFixture {
    LendingFixture() { registerLendingPages(host.pages()); }

    TNMediaPujcky& loans() { return objects->document.loans; }

    // Opens the page, runs the steps in it (the window active) and answers whether it saved.
    bool openActive(const char* page, int32_t kind, int32_t index, std::function<void(TfrmUnidlg&)> steps) {
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open(page, kind, index);
    }

    // A loan of the record at `record`, lent on `lentOn` and due on `due`, as saving it makes it.
    int32_t lend(int32_t record, QDate lentOn, QDate due, const char* borrower = "Jan Novák") {
        TNMediaItem& r = list().record(record);
        const int32_t at = loans().add();
        TNMediaPujcka& l = loans()[at];
        const int32_t id = l.id;
        l.clear(objects->clock);
        l.id = id;
        l.kind = r.Typ;
        l.name = r.Nazev;
        setDatePart(l.lentOn, lentOn);
        setDatePart(l.due, due);
        l.borrower.fullName = cz(borrower);
        r.Pujceno = true;
        r.IDPujcky = l.id;
        return at;
    }

    static void pickDate(QDateEdit* picker, QDate date) {
        picker->setFocus();
        picker->setDate(date);
    }
};

inline QDate today() { return QDate(2026, 12, 15); }

inline QString styleOf(const QWidget& root, const char* name) {
    const auto* widget = root.findChild<QWidget*>(name);
    return widget ? widget->styleSheet() : QString();
}

inline bool shown(const QWidget& root, const char* name) {
    const auto* widget = root.findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget && widget->isVisible();
}

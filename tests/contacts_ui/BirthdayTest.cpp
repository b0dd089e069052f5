/*
 * Checks the birthday messages from the daily check to the page that opens on a click.
 * checkBirthdays() puts a message into the shared list for each contact due, and the info bar
 * shows it; clicking the bar looks the person up and uses the message up. A message carries the
 * contact's id, not a position, because contacts may be sorted, added or deleted between the check
 * and the click.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>

#include "AddressBookFixture.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/WindowFixture.h"
#include "widgets/HoverLabel.h"

namespace {

// The main window with the real dialogs, on 15 December 2026.
struct Birthdays : WindowFixture, ::testing::Test {
    Birthdays() {
        // The address book pages are registered here so that a click on a message opens the real
        // birthday page.
        makeWindow([](DialogHost& h) { registerAddressBookPages(h.pages()); });
    }

    TNKontakty& contacts() { return objects->contacts; }
    int32_t add(const char* name, uint16_t day, uint16_t month, bool reminder = true) {
        TNKontakt& c = contacts()[contacts().add(cz(name))];
        // The year is far from the window's, as only day and month decide whether a birthday is
        // today.
        c.birthDate = TNDatumCas{day, month, 1975};
        c.birthdayReminder = reminder;
        return c.id;
    }
    const TNInformaceList& messages() { return objects->global.Informace; }
    QLabel* shownMessage() { return window->findChild<QLabel*>("labelInfo"); }
    // The bar need not have slid in for the click.
    void clickMessage() { emit window->findChild<HoverLabel*>("labelInfo")->clicked(); }

    // Clicks the message the bar shows; answers the name the birthday page showed, or "" for none.
    std::string clickShownMessage() {
        std::string shown;
        bool opened = false;
        // The timer is started before the click because the click blocks while a dialog is open.
        // It then fires inside the dialog's own event loop, reads the page and closes it, which
        // lets the click return.
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened = true;
            shown = text(*dialog, "label31Jmeno").toStdString();
            EXPECT_EQ(text(*dialog, "label31Text").toStdString(), "má dnes narozeniny!");
            EXPECT_EQ(text(*dialog, "label31Dnes").toStdString(),
                      "Dnes je " + QLocale::system().toString(QDate(2026, 12, 15), QLocale::ShortFormat).toStdString());
            EXPECT_FALSE(dialog->btnUlozit()->isVisible());
            dialog->btnZavritClick();
        });
        clickMessage();
        // Without a dialog the timer is still pending; let it find none.
        QCoreApplication::processEvents();
        return opened ? shown : std::string();
    }
};

TEST_F(Birthdays, EachContactIsAnnouncedOnceADay) {
    const int32_t jana = add("Jana Nováková", 15, 12);
    // Neither this contact nor the next may be announced: one has the reminder off, the other had
    // the birthday yesterday.
    add("Petr Svoboda", 15, 12, false);
    add("Eva Malá", 14, 12);
    window->checkBirthdays();
    ASSERT_EQ(messages().count(), 1);
    EXPECT_EQ(messages()[0].type, TNInformace::Birthday);
    EXPECT_EQ(messages()[0].value, jana);
    EXPECT_EQ(cp1250::toUtf8(messages()[0].title), "Jana Nováková má dnes narozeniny.");
    EXPECT_EQ(shownMessage()->text().toStdString(), "Jana Nováková má dnes narozeniny.");

    window->checkBirthdays();
    // Even a renewed request for the check on the same day must not announce Jana again.
    objects->global.checkBirthdays = true;  // as after a log-in to the server
    window->checkBirthdays();
    EXPECT_EQ(messages().count(), 1);
}

TEST_F(Birthdays, TheClickOpensThePersonAfterSortingAndDeleting) {
    add("Zdeněk Malý", 1, 1);
    const int32_t vera = add("Věra Horská", 15, 12);
    // Věra moves from position 1 to 0, and that is where she stands when the message is made.
    contacts().sort();
    window->checkBirthdays();
    ASSERT_EQ(messages().count(), 1);

    ASSERT_EQ(contacts().findById(vera), 0);

    // Added contacts are sorted in by the next deletion; then one before her goes.
    add("Alena Bílá", 2, 2);
    add("Cecílie Dobrá", 4, 4);
    // Bohumil is added at position 4 and removed at once. The sort that goes with the removal
    // gives Alena, Cecílie, Věra, Zdeněk, so Věra is now at 2.
    contacts().remove(contacts().findById(add("Bohumil Černý", 3, 3)));
    ASSERT_EQ(contacts().findById(vera), 2);
    contacts().remove(0);  // Alena
    // Cecílie now holds position 0, where Věra was when announced. A message that had stored the
    // position would open the wrong person.
    ASSERT_EQ(cp1250::toUtf8(contacts()[0].fullName), "Cecílie Dobrá");

    EXPECT_EQ(clickShownMessage(), "Věra Horská");
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(Birthdays, AContactDeletedMeanwhileOpensNothingAndTheMessageGoes) {
    add("Jana Nováková", 15, 12);
    window->checkBirthdays();
    contacts().remove(0);
    // The id is no longer found, so no page opens and no error is shown, but the message still
    // goes; otherwise it would stay in the bar with nothing behind it.
    EXPECT_EQ(clickShownMessage(), "");
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(host->openCount(), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Birthdays, TheBirthdayPageEditsTheContact) {
    // Puts Věra at position 1, so a page that edited the first contact would be noticed.
    add("Alena Bílá", 2, 2);
    add("Věra Horská", 15, 12);
    window->checkBirthdays();
    std::string before, after;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        before = text(*dialog, "label31Jmeno").toStdString();
        // A second timer inside the first: it fires in the edit page's event loop, which the click
        // below starts. That click returns after the edit page has closed, so the name can then be
        // read again.
        QTimer::singleShot(0, window.get(), [] {
            auto* page = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            ASSERT_NE(page, nullptr);
            // Changed through the edit page alone; the birthday page has to pick up the new name
            // without being reopened.
            retype(lineEdit(*page, "edit29CeleJmeno"), QString::fromUtf8("Věra Horská-Nová"));
            page->btnUlozitClick();
        });
        click(*dialog, "btn31UpravitKontakt");
        after = text(*dialog, "label31Jmeno").toStdString();
        dialog->btnZavritClick();
    });
    // Blocks until both pages are closed, so the strings filled in by the timers are ready to
    // compare.
    clickMessage();
    EXPECT_EQ(before, "Věra Horská");
    EXPECT_EQ(after, "Věra Horská-Nová");
}

}  // namespace

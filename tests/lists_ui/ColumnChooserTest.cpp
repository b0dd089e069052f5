/*
 * Opens the column chooser from the main window's menu and checks that saving it changes the
 * current column preset and the list's header together, and that closing it changes neither. The
 * preset in the document and the header on screen are read separately and compared. The setup
 * value that picks the preset is read again on each access, which the last test uses to try a
 * value out of range.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/platform/qt/QtText.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "lists/ui/ListPages.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/MainActions.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/WindowFixture.h"

namespace {

// The main window with the real dialogs, over a catalogue of a few records.
struct ColumnChooser : ::testing::Test, WindowFixture {
    ColumnChooser() {
        // The catalogue is filled before the window is made, then header and list are rebuilt to
        // show it.
        list().newCatalogue();
        for (const char* name : {"Alfa", "Beta"}) list().record(list().addRecord(2)).Nazev = TNString(name);
        makeWindow([](DialogHost& h) { registerListPages(h.pages()); });
        window->show();
        window->rebuildHeaderAndList();
        // Cleared last, after the steps above that touch the catalogue, so that a mark found later
        // comes from the test itself.
        list().modified = false;
    }

    TNMediaList& list() { return objects->document.list; }
    // Gives the preset that the setup points at now; after a change of the setting the same call
    // can mean another preset.
    TNSloupce& preset() { return list().columnSets.preset(objects->setup.getInt("TypZobrazeniSloupcu")); }

    // Opens "Sloupce" from the menu and runs the steps in it.
    void choose(std::function<void(TfrmUnidlg&)> steps) {
        // The trigger below stays inside the dialog's event loop, so the steps are queued first
        // and run from that loop once the dialog is up.
        QTimer::singleShot(0, window.get(), [steps = std::move(steps)] {
            // The steps may close the dialog and have it destroyed; the guarded pointer turns null
            // then. A dialog still open is rejected, as the trigger would not return otherwise.
            QPointer<TfrmUnidlg> dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            steps(*dialog);
            if (dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
        });
        window->actions().sloupce->trigger();
    }

    // The header's captions without the sort column's direction mark.
    std::vector<QString> headerCaptions() {
        QAbstractItemModel* model = window->listPanel().list().model();
        std::vector<QString> texts;
        for (int i = 0; i < model->columnCount(); ++i) {
            QString caption = model->headerData(i, Qt::Horizontal).toString();
            // "Název+" becomes "Název", to compare with captions from the preset, which have no
            // mark.
            if (caption.endsWith('+') || caption.endsWith('-')) caption.chop(1);
            texts.push_back(caption);
        }
        return texts;
    }
    std::vector<QString> visibleCaptions() {
        std::vector<QString> texts;
        for (const TNSloupec& column : preset().columns())
            if (column.visible) texts.push_back(toQString(column.caption));
        return texts;
    }
    // The first column that is shown and has a shown column right after it.
    int firstVisiblePair() {
        // Stops one short of the end because each step looks at the next column too. Gives -1 when
        // no two shown columns are neighbours.
        for (int i = 0; i + 1 < preset().count(); ++i)
            if (preset()[i].visible && preset()[i + 1].visible) return i;
        return -1;
    }
};

// A column is listed by its caption, or by its hint when it has none.
QString listedText(const TNSloupec& column) { return toQString(column.caption.empty() ? column.hint : column.caption); }

QListWidget* checks(const QWidget& d) { return d.findChild<QListWidget*>("chlist34Sloupce"); }

TEST_F(ColumnChooser, AMovedColumnKeepsItsMarkAndTheHeaderFollowsAtOnce) {
    const int at = firstVisiblePair();
    ASSERT_GE(at, 0);
    // Name and text are copied before the move, since afterwards this index holds the neighbour.
    const TNString moved = preset()[at].name;
    const QString shownAs = listedText(preset()[at]);
    choose([&](TfrmUnidlg& d) {
        QListWidget* list = checks(d);
        ASSERT_EQ(list->count(), preset().count());
        list->setCurrentRow(at);
        EXPECT_EQ(d.findChild<QPlainTextEdit*>("memo34Popis")->toPlainText(), toQString(preset()[at].hint));
        // Moves the row one place down; the selection and the check mark have to go with it. Both
        // columns of the pair are shown, so the swap is visible in the header.
        d.findChild<QPushButton*>("btn34Niz")->click();
        EXPECT_EQ(list->currentRow(), at + 1);
        EXPECT_EQ(list->item(at + 1)->text(), shownAs);
        EXPECT_EQ(list->item(at + 1)->checkState(), Qt::Checked);
        d.btnUlozitClick();
    });
    EXPECT_EQ(preset()[at + 1].name, moved);
    EXPECT_TRUE(preset()[at + 1].visible);
    EXPECT_TRUE(list().modified);
    // Compared without a rebuild in between: saving the dialog has to refresh the header itself.
    EXPECT_EQ(headerCaptions(), visibleCaptions());
}

TEST_F(ColumnChooser, NoVisibleColumnAtAllLeavesAnEmptyHeader) {
    choose([&](TfrmUnidlg& d) {
        QListWidget* list = checks(d);
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
        d.btnUlozitClick();
    });
    EXPECT_TRUE(visibleCaptions().empty());
    EXPECT_TRUE(headerCaptions().empty());
    // Painting and moving the cursor have no result to compare; they only have to get through with
    // no column at all.
    window->listPanel().list().viewport()->repaint();
    QTest::keyClick(window->listPanel().list().viewport(), Qt::Key_Down);
}

TEST_F(ColumnChooser, ClosingWithoutSavingChangesNothing) {
    // A copy, not a reference, so it keeps the state from before the dialog.
    const TNSloupce before = preset();
    choose([&](TfrmUnidlg& d) {
        QListWidget* list = checks(d);
        // Flips a check and moves a row, so that both kinds of change have to be thrown away on
        // closing.
        list->item(0)->setCheckState(list->item(0)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        list->setCurrentRow(0);
        d.findChild<QPushButton*>("btn34Niz")->click();
        d.btnZavritClick();
    });
    EXPECT_TRUE(preset() == before);
    EXPECT_FALSE(list().modified);
}

// A setting outside 0-3 is read everywhere as preset 0, and the defaults come back there too.
TEST_F(ColumnChooser, DefaultsComeBackWithADamagedPresetSetting) {
    objects->setup.setInt("TypZobrazeniSloupcu", 7, setupType::SmallInt);
    TNSloupce& first = list().columnSets.preset(0);
    // Takes names with visibility, in order, as copies, so the snapshot outlives the changes below
    // and also shows a changed order.
    const auto shown = [&first] {
        std::vector<std::pair<std::string, bool>> columns;
        for (const TNSloupec& column : first.columns()) columns.emplace_back(column.name.view(), column.visible);
        return columns;
    };
    // The preset of a fresh catalogue is untouched so far and serves as the expected defaults.
    const auto defaults = shown();
    for (TNSloupec& column : first.columns()) column.visible = false;
    window->actions().vychoziSloupce->trigger();
    EXPECT_EQ(shown(), defaults);
    // Reads the preset through the setting of 7, so it also checks that header and preset agree on
    // which one that means.
    EXPECT_EQ(headerCaptions(), visibleCaptions());
}

}  // namespace

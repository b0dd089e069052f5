/*
 * Applies the shared edit commands to different Qt widgets and checks the widget and the clipboard
 * after each step. The steps within a test build on each other, and the clipboard belongs to the
 * whole application, so their order matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/platform/qt/EditCommands.h"

namespace ec = edit_commands;

TEST(EditCommands, LineEditCutPasteDeleteUndo) {
    QLineEdit edit("Duna 2");
    edit.setSelection(0, 4);
    ec::cut(&edit);
    EXPECT_EQ(edit.text(), " 2");
    EXPECT_EQ(QApplication::clipboard()->text(), "Duna");
    edit.setCursorPosition(0);
    ec::paste(&edit);
    EXPECT_EQ(edit.text(), "Duna 2");
    ec::selectAll(&edit);
    ec::deleteSelection(&edit);
    EXPECT_EQ(edit.text(), "");
    // Takes back only the last step, the deletion, and not the paste before it.
    ec::undo(&edit);
    EXPECT_EQ(edit.text(), "Duna 2");
}

TEST(EditCommands, CopyAndReturnTextGivesSelectionOrWholeText) {
    QLineEdit edit("Duna 2");
    // Nothing is selected yet, so the whole text is returned; once "2" is selected, only that is.
    EXPECT_EQ(ec::copyAndReturnText(&edit), "Duna 2");
    edit.setSelection(5, 1);
    EXPECT_EQ(ec::copyAndReturnText(&edit), "2");
    EXPECT_EQ(QApplication::clipboard()->text(), "2");
    QPlainTextEdit memo("Popis filmu");
    EXPECT_EQ(ec::copyAndReturnText(&memo), "Popis filmu");
    QListWidget list;
    EXPECT_EQ(ec::copyAndReturnText(&list), "");
}

TEST(EditCommands, DropDownListCopiesAndClearsItsChoice) {
    QComboBox box;
    box.addItems({"Audio", "Video"});
    box.setCurrentIndex(1);
    ec::copy(&box);
    EXPECT_EQ(QApplication::clipboard()->text(), "Video");
    ec::paste(&box);  // nothing to paste into
    EXPECT_EQ(box.currentIndex(), 1);
    ec::cut(&box);
    EXPECT_EQ(box.currentIndex(), -1);
    // A known text is put on the clipboard so that a cut which wrongly copied an empty string
    // would show.
    QApplication::clipboard()->setText("beze změny");
    ec::cut(&box);  // nothing is copied from an empty choice
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("beze změny"));
}

TEST(EditCommands, SelectAllMarksEveryItemOfAList) {
    QListWidget list;
    // A list's default mode allows one selected item at most, so all three could not be marked.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.addItems({"a", "b", "c"});
    list.setCurrentRow(1);
    ec::selectAll(&list);
    EXPECT_EQ(list.selectedItems().size(), 3);
    EXPECT_EQ(list.currentRow(), 1);
}

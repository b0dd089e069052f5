#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs_ui/DialogFixture.h"
#include "editor/ui/RecordEditorPages.h"

// The record editor opened through the dialog host over a catalogue built by the test.
struct EditorFixture : DialogFixture {
    EditorFixture() {
        registerRecordEditorPages(host.pages());
        list().newCatalogue();
    }

    TNMediaList& list() { return objects->document.list; }
    int32_t add(int32_t kind, const char* name, const char* label = "") {
        const int32_t index = list().addRecord(kind);
        list().record(index).Nazev = cz(name);
        list().record(index).Kod = cz(label);
        return index;
    }

    // Opens the editor, runs the steps in it and answers whether it closed by saving.
    bool edit(int32_t kind, int32_t index, std::function<void(TfrmUnidlg&)> steps) {
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            // Focus moves, and leaving a field is noticed, only in the active window.
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open("ZaznamAudioVideoKniha", kind, index);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages) texts.push_back(m.text);
        return texts;
    }
};

template <class Widget>
Widget* child(const QWidget& root, const char* name) {
    auto* found = root.findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline QLineEdit* lineEdit(const QWidget& root, const char* name) { return child<QLineEdit>(root, name); }

// Key presses that carry the characters, Czech ones included.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the text as the user would: select all, type.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

// Leaves the field for the next one, as Tab does.
inline void leave(QWidget* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
}

// Space on the row, as the user ticks an entry.
inline void toggleRow(QListWidget* list, int row) {
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
}

inline std::vector<int> checkedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) rows.push_back(i);
    return rows;
}

inline QWidget* focused() { return QApplication::focusWidget(); }

// Chooses an item as the user does: the combo reports it as activated.
inline void choose(QComboBox* box, int index) {
    box->setFocus();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i));
    return texts;
}

inline QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    return texts;
}

inline void click(const QWidget& root, const char* button) {
    QTest::mouseClick(child<QPushButton>(root, button), Qt::LeftButton);
}

// Shows the tab with the object name, as a click on it does.
inline void showTab(const QWidget& root, const char* tab) {
    auto* tabs = child<QTabWidget>(root, "pagec15Vlastnosti");
    tabs->setCurrentWidget(tabs->findChild<QWidget*>(tab));
}

inline QString currentTab(const QWidget& root) {
    return child<QTabWidget>(root, "pagec15Vlastnosti")->currentWidget()->objectName();
}

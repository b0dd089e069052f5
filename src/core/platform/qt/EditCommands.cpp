/*
 * Runs each edit command by finding out what kind of control it was given: first a line edit,
 * alone or inside another control, then a memo, then a fixed list box or a date edit where the
 * command has a meaning for them. The first kind that matches does the work, mostly through Qt's
 * own slots. A null control matches no kind, so a command without focus does nothing. The menu
 * actions call these same functions.
 */
#include "core/platform/qt/EditCommands.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace edit_commands {

namespace {

// The line edit inside an editable box or a number edit, or the control itself.
QLineEdit* lineEditOf(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) return combo->lineEdit();
    // The spin box keeps its line edit to subclasses, so it is looked up as a child. A date edit
    // is a spin box too, but is left out here because cut and copy take its whole text further
    // down.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && !qobject_cast<QDateTimeEdit*>(w))
        return spin->findChild<QLineEdit*>();
    return nullptr;
}

// A drop-down list the user cannot type into.
QComboBox* listBoxOf(QWidget* w) {
    auto* combo = qobject_cast<QComboBox*>(w);
    return combo && !combo->isEditable() ? combo : nullptr;
}

void toClipboard(const QString& text) {
    // An empty text must not wipe what the clipboard already holds.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// What a memo does; the two kinds of multi-line edit share the calls but no base class.
template <class Action>
bool onMemo(QWidget* w, Action action) {
    // The comma drops the action's result: true means that a memo was found, not that the command
    // changed anything.
    if (auto* text = qobject_cast<QTextEdit*>(w)) return action(text), true;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return action(plain), true;
    return false;
}

}  // namespace

void undo(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->undo();
    onMemo(w, [](auto* memo) { memo->undo(); });
}

void cut(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->cut();
    if (onMemo(w, [](auto* memo) { memo->cut(); })) return;
    if (QComboBox* box = listBoxOf(w)) {
        if (box->currentText().isEmpty()) return;
        // Copy before deselecting, as index -1 leaves no current text to read.
        toClipboard(box->currentText());
        box->setCurrentIndex(-1);
        return;
    }
    // Only the text is taken; the date itself stays in the control.
    if (auto* date = qobject_cast<QDateTimeEdit*>(w)) toClipboard(date->text());
}

void copy(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->copy();
    if (onMemo(w, [](auto* memo) { memo->copy(); })) return;
    if (QComboBox* box = listBoxOf(w)) return toClipboard(box->currentText());
    if (auto* date = qobject_cast<QDateTimeEdit*>(w)) toClipboard(date->text());
}

void paste(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->paste();
    onMemo(w, [](auto* memo) { memo->paste(); });
}

void deleteSelection(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->del();
    // textCursor() returns a copy, but removing through it edits the memo's own document.
    if (onMemo(w, [](auto* memo) { memo->textCursor().removeSelectedText(); })) return;
    if (QComboBox* box = listBoxOf(w)) box->setCurrentIndex(-1);
}

void selectAll(QWidget* w) {
    if (QLineEdit* line = lineEditOf(w)) return line->selectAll();
    if (onMemo(w, [](auto* memo) { memo->selectAll(); })) return;
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->selectAll();
}

void copyAll(QWidget* w) {
    // Selecting comes first because line edits and memos copy only their selection. For a list box
    // selecting does nothing, and copy takes the current entry anyway.
    selectAll(w);
    copy(w);
}

EditActions makeEditActions(QObject* owner, QMenu* menu, std::function<QWidget*()> focused) {
    const auto make = [&](const char* caption, QKeyCombination keys, void (*run)(QWidget*)) {
        auto* action = new QAction(QString::fromUtf8(caption), owner);
        action->setShortcut(QKeySequence(keys));
        menu->addAction(action);
        // The lambda holds its own copy of `focused`, which outlives this call, and asks it at
        // each trigger, so the command reaches the control focused then. With the action as
        // context, the connection ends when the action is destroyed.
        QObject::connect(action, &QAction::triggered, action, [focused, run] { run(focused()); });
        return action;
    };
    EditActions a{};
    a.zpet = make("Zpět", Qt::CTRL | Qt::Key_Z, undo);
    menu->addSeparator();
    a.kopirovat = make("Kopírovat", Qt::CTRL | Qt::Key_C, copy);
    a.vyjmout = make("Vyjmout", Qt::CTRL | Qt::Key_X, cut);
    a.vlozit = make("Vložit", Qt::CTRL | Qt::Key_V, paste);
    a.odstranit = make("Odstranit", Qt::CTRL | Qt::Key_Delete, deleteSelection);
    menu->addSeparator();
    a.vybratVse = make("Vybrat vše", Qt::CTRL | Qt::Key_A, selectAll);
    a.kopirovatVse = make("Kopírovat vše", Qt::CTRL | Qt::Key_B, copyAll);
    return a;
}

QString copyAndReturnText(QWidget* w) {
    copy(w);
    // With nothing selected the whole text is returned, although the line edit's copy above put
    // nothing on the clipboard.
    if (QLineEdit* line = lineEditOf(w)) return line->hasSelectedText() ? line->selectedText() : line->text();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->textCursor().hasSelection() ? text->textCursor().selectedText() : text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->textCursor().hasSelection() ? plain->textCursor().selectedText() : plain->toPlainText();
    return {};
}

}  // namespace edit_commands

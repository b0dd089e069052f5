#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>
#include <functional>

class QWidget;

// The "Úpravy" commands on whichever control has the focus. A command that does not fit the
// kind of control does nothing.
namespace edit_commands {

void undo(QWidget* focused);
void cut(QWidget* focused);
void copy(QWidget* focused);
void paste(QWidget* focused);
void deleteSelection(QWidget* focused);
void selectAll(QWidget* focused);
void copyAll(QWidget* focused);

// Copies, then gives the text of a text edit: its selection, or all of it when nothing is
// selected. Empty for any other control.
QString copyAndReturnText(QWidget* focused);

// The seven commands as actions, with their captions and shortcuts.
struct EditActions {
    QAction* zpet;
    QAction* kopirovat;
    QAction* vyjmout;
    QAction* vlozit;
    QAction* odstranit;
    QAction* vybratVse;
    QAction* kopirovatVse;

    QList<QAction*> all() const { return {zpet, kopirovat, vyjmout, vlozit, odstranit, vybratVse, kopirovatVse}; }
};

// Makes the actions, owned by the owner and listed in the menu in groups, each running its
// command on the control `focused` gives at that moment.
EditActions makeEditActions(QObject* owner, QMenu* menu, std::function<QWidget*()> focused);

}  // namespace edit_commands

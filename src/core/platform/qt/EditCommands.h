#pragma once

#include <QString>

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

// Copies, then gives the text of a text edit: its selection, or all of it when nothing is
// selected. Empty for any other control.
QString copyAndReturnText(QWidget* focused);

}  // namespace edit_commands

#pragma once

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include "core/platform/qt/EditCommands.h"

class Platform;

// The "Úpravy" commands of one dialog and its text popup "popupText". Each command acts on
// the control that has the focus in this dialog, so a dialog below a nested one keeps its own.
class TextCommands : public QObject, public edit_commands::EditActions {
    Q_OBJECT
public:
    TextCommands(QWidget& dialog, Platform& platform);

    // Gives every text-entry control under the root the popup; the control right-clicked
    // takes the focus first.
    void attachPopup(QWidget* root);

    QMenu* popup() const { return popup_; }
    // The same commands for the dialog's menu bar, without the web search.
    QMenu* editMenu() const { return editMenu_; }

    QAction* vyhledatGooglem;  // popup only

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchTheWeb();
    bool isOwnShortcut(const QKeyEvent& key) const;

    QWidget& dialog_;
    Platform& platform_;
    QMenu* popup_;
    QMenu* editMenu_;
    // Every watched widget (a control and the parts inside it) to the control it belongs to.
    QHash<QObject*, QPointer<QWidget>> controls_;
};

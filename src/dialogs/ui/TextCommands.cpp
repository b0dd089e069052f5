#include "dialogs/ui/TextCommands.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>

#include "core/platform/Platform.h"
#include "core/platform/qt/EditCommands.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/DialogRules.h"
#include "mainwindow/WebAddress.h"

namespace {

// Date pickers are spin boxes too.
bool takesText(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

}  // namespace

TextCommands::TextCommands(QWidget& dialog, Platform& platform)
    : QObject(&dialog),
      dialog_(dialog),
      platform_(platform),
      popup_(new QMenu(&dialog)),
      editMenu_(new QMenu(&dialog)) {
    popup_->setObjectName("popupText");
    editMenu_->setTitle(QString::fromUtf8("Ú&pravy"));
    EditActions::operator=(
        edit_commands::makeEditActions(&dialog, editMenu_, [this] { return dialog_.focusWidget(); }));
    // The shortcuts are the dialog's, so they work whether or not a menu shows the commands.
    dialog.addActions(all());

    popup_->addActions(all());
    popup_->addSeparator();
    vyhledatGooglem = popup_->addAction(QString::fromUtf8("Vyhledat Googlem..."));
    connect(vyhledatGooglem, &QAction::triggered, this, &TextCommands::searchTheWeb);
}

void TextCommands::attachPopup(QWidget* root) {
    QList<QWidget*> candidates = root->findChildren<QWidget*>();
    candidates.prepend(root);
    for (QWidget* control : candidates) {
        if (!takesText(control) || controls_.contains(control)) continue;
        // The line edit inside a box and the viewport of a memo get the mouse and keys first.
        QList<QWidget*> parts = control->findChildren<QWidget*>();
        parts.prepend(control);
        for (QWidget* part : parts) {
            if (controls_.contains(part)) continue;
            controls_.insert(part, control);
            part->installEventFilter(this);
            connect(part, &QObject::destroyed, this, [this](QObject* gone) { controls_.remove(gone); });
        }
    }
}

bool TextCommands::eventFilter(QObject* watched, QEvent* event) {
    const QPointer<QWidget> control = controls_.value(watched);
    if (!control) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        control->setFocus(Qt::MouseFocusReason);
        popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // A text control would keep Ctrl+C and the like for its own; the dialog's commands do the
    // same and more (Ctrl+Delete removes the selection, Ctrl+B copies all).
    if (event->type() == QEvent::ShortcutOverride && isOwnShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TextCommands::isOwnShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : all())
        if (action->isEnabled() && action->shortcut() == pressed) return true;
    return false;
}

void TextCommands::searchTheWeb() {
    const auto text = fromQString(edit_commands::copyAndReturnText(dialog_.focusWidget()));
    if (!text || text->empty()) {
        platform_.showError(nothingToSearchText());
        return;
    }
    platform_.openUrl(webSearchAddress(*text));
}

#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// The controls under root a user can reach with Tab whose accessible name is empty, as
// "objectName in parentName". Parts of a compound control take their name from it: the edit of
// a spin box or a drop-down, and a drop-down's list, which lives in a popup window of its own;
// a tab bar's tabs are named by their captions.
inline QStringList unnamedControls(const QWidget& root) {
    const auto partOfAnother = [&root](const QWidget& w) {
        return qobject_cast<QAbstractSpinBox*>(w.parentWidget()) || qobject_cast<QComboBox*>(w.parentWidget()) ||
               w.window() != root.window();
    };
    QStringList unnamed;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || partOfAnother(*w)) continue;
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i).isEmpty()) unnamed << bar->objectName() + QStringLiteral(" tab %1").arg(i);
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        if (accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty()) continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        unnamed << name + QStringLiteral(" in ") + w->parentWidget()->objectName();
    }
    return unnamed;
}

/*
 * Helpers for tabs that show a list of entries: choosing the row to reselect, refusing an entry at
 * the limit, rewriting row texts and building plain widgets. setRowTexts blocks the list's
 * signals, so a caller hears of no selection change while it runs and selects a row afterwards,
 * with keptRow giving its number.
 */
#include "editor/ui/SubListParts.h"

#include <QLabel>
#include <string>

#include "core/Cp1250.h"

int keptRow(int row, int count) {
    // Row 5 of a list cut to 3 rows gives 2, and row -1 gives 0.
    if (count <= 0) return -1;
    if (row < 0) return 0;
    return row < count ? row : count - 1;
}

bool refuseWhenFull(Platform& platform, int count, int limit, const char* entry, const char* counted) {
    if (count < limit) return false;
    const std::string what(entry);
    platform.messageBox(
        cz("Nelze přidat " + what + ", databáze je plná!\nMaximální počet " + std::string(counted) + " je " +
           std::to_string(limit) + ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu."),
        cz("Nelze přidat " + what), Platform::Buttons::Ok, Platform::Icon::Information);
    return true;
}

QListWidget* makeEntryList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void setRowTexts(QListWidget* list, const QStringList& texts) {
    list->setUpdatesEnabled(false);
    // Silences the list's own signals, such as currentRowChanged, until the function returns; the
    // model still informs the view. Going from 5 rows to 3 texts deletes two items from the end,
    // since takeItem hands over their ownership, and renames the other three.
    const QSignalBlocker quiet(list);
    while (list->count() > texts.size()) delete list->takeItem(list->count() - 1);
    for (int i = 0; i < texts.size(); ++i) {
        if (i < list->count())
            list->item(i)->setText(texts[i]);
        else
            list->addItem(texts[i]);
    }
    list->setUpdatesEnabled(true);
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    if (hint) button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QLabel* makeHeading(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

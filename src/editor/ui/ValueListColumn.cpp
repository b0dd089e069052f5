/*
 * Builds a column of caption, check list and edit button, with the list already bound to the
 * working record, and returns the box to place together with the list and the button.
 */
#include <QLabel>
#include <QVBoxLayout>

#include "editor/ui/EditorParts.h"

ValueListColumn makeValueListColumn(EditorParts& parts, QWidget* parent, const char* caption, const char* name,
                                    ValueCheckList::ListOf valueList, RecordField<TNIdList> ids,
                                    const char* editCaption, const char* page) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* list = new ValueCheckList(std::move(valueList), box);
    list->setObjectName(name);
    list->bind(parts.bindings, parts.record(), std::move(ids));
    auto* label = new QLabel(QString::fromUtf8(caption), box);
    label->setBuddy(list);
    // The click handler keeps page as a bare pointer, so the text must outlive the button, as a
    // string literal does; openPage is copied.
    QPushButton* edit = list->makeEditButton(
        QString::fromUtf8(editCaption), [open = parts.openPage, page] { open(page); }, box);
    edit->setObjectName(QString::fromUtf8(name) + QStringLiteral("Upravit"));
    column->addWidget(label);
    // Stretch 1 gives the list the spare height.
    column->addWidget(list, 1);
    column->addWidget(edit, 0, Qt::AlignLeft);
    return {box, list, edit};
}

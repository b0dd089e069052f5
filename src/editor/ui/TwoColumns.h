/*
 * Lays out two field grids on one page, sharing its width 3 to 2. Fields go into left and right
 * first; done() then finishes both grids and returns the page, which has no parent until the
 * caller places it.
 */
#pragma once

#include <QHBoxLayout>
#include <QWidget>

#include "editor/ui/EditorParts.h"
#include "widgets/FieldGrid.h"

// Two columns of fields side by side.
struct TwoColumns {
    explicit TwoColumns(EditorParts& parts)
        : page(new QWidget),
          leftBox(new QWidget(page)),
          rightBox(new QWidget(page)),
          left(leftBox, parts.bindings, parts.platform),
          right(rightBox, parts.bindings, parts.platform) {
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(leftBox, 3);
        row->addWidget(rightBox, 2);
    }
    QWidget* done() {
        left.finish();
        right.finish();
        return page;
    }

    // Stays first: members are initialised in this order, and both boxes take the page as parent.
    QWidget* page;
    QWidget* leftBox;
    QWidget* rightBox;
    FieldGrid left;
    FieldGrid right;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include "catalogue/CoverPictures.h"
#include "core/platform/Platform.h"
#include "mainwindow/ui/CatalogueListModel.h"
#include "widgets/ListColours.h"

// Paints the cells of the catalogue list: the colours of selection, focus and the sort
// column, the cell's text lines, the kind icon, the cover thumbnail and the separator line
// under every row.
class CatalogueListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QColor& kNormal = list_colours::kNormal;
    static inline const QColor& kSortColumn = list_colours::kSortColumn;
    static inline const QColor& kFocusedSelection = list_colours::kFocusedSelection;
    static inline const QColor& kUnfocusedSelection = list_colours::kUnfocusedSelection;
    static inline const QColor& kOverdueText = list_colours::kOverdueText;

    CatalogueListDelegate(CatalogueListModel& model, Platform& platform, QObject* parent = nullptr);

    // The list's font: it gives the line height and the row height of the current preset.
    void setListFont(const QFont& font);
    int rowHeight() const { return rowHeight_; }
    int lineHeight() const { return lineHeight_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void drawLine(QPainter& painter, const QRect& cell, int top, const TNString& text, bool bold, bool alignLeft) const;

    CatalogueListModel& model_;
    Platform& platform_;
    mutable ListCoverPictures pictures_;
    QFont font_, boldFont_;
    QFontMetrics metrics_, boldMetrics_;
    int lineHeight_ = 0;
    int rowHeight_ = 0;
};

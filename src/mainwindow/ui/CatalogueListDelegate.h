#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include "core/platform/Platform.h"
#include "mainwindow/ui/CatalogueListModel.h"

// Paints the cells of the catalogue list: the colours of selection, focus and the sort
// column, the cell's text lines, the kind icon, the cover thumbnail and the separator line
// under every row.
class CatalogueListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QColor kNormal{0xFF, 0xFF, 0xFF};
    static inline const QColor kSortColumn{0xF5, 0xF5, 0xF5};
    static inline const QColor kFocusedSelection{0x31, 0x6A, 0xC5};
    static inline const QColor kUnfocusedSelection{0xEF, 0xEB, 0xD7};  // also the separator
    static inline const QColor kOverdueText{0xC0, 0x00, 0x00};         // a loan past its due day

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
    QFont font_, boldFont_;
    QFontMetrics metrics_, boldMetrics_;
    int lineHeight_ = 0;
    int rowHeight_ = 0;
};

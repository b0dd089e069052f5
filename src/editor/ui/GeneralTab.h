#pragma once

#include <QPixmap>
#include <QWidget>

#include "editor/ui/EditorParts.h"
#include "widgets/HoverLabel.h"
#include "widgets/NumericEdit.h"

// "Základní údaje": the general fields and the small picture of the first cover.
class GeneralTab : public QWidget {
public:
    // `placeholder` shows when the record has no cover picture.
    GeneralTab(EditorParts& parts, QPixmap placeholder);

    NumericEdit* year() const { return year_; }
    // Clicking the picture asks for the covers tab.
    HoverLabel* cover() const { return cover_; }
    // The record's first cover, or the placeholder.
    void showCover(const TNMediaItem& record);

private:
    Platform& platform_;
    NumericEdit* year_;
    HoverLabel* cover_;
    QPixmap placeholder_;
};

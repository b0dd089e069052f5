#pragma once

#include <QWidget>

#include "dialogs/ui/ShadowedLabel.h"

// The title banner "pNadpis" across the top of a dialog: the page's title and a line below it,
// both shadowed, over a soft gradient.
class DialogBanner : public QWidget {
public:
    explicit DialogBanner(QWidget* parent);

    void setTexts(const QString& title, const QString& subtitle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShadowedLabel title_;
    ShadowedLabel subtitle_;
};

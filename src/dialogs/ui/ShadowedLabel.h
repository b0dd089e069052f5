#pragma once

#include <QColor>
#include <QLabel>

// A text with its shadow copy one pixel lower right, behind it; both labels keep their own
// names so that they can be told apart.
class ShadowedLabel {
public:
    ShadowedLabel(QWidget* parent, const QString& name, const QFont& font, QColor text, QColor shadow);

    void setText(const QString& text);
    void move(QPoint at);
    QLabel* text() const { return text_; }
    QLabel* shadow() const { return shadow_; }

private:
    QLabel* shadow_;
    QLabel* text_;
};

/*
 * Forms a shadowed text from two plain labels under one parent; text changes and moves go to both.
 * The parent owns the labels, while this object, itself no widget, only points to them.
 */
#include "dialogs/ui/ShadowedLabel.h"

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QFont& font, QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    // Clicks go through to whatever lies beneath the text.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

}  // namespace

// The shadow is made first so that the text lies above it.
ShadowedLabel::ShadowedLabel(QWidget* parent, const QString& name, const QFont& font, QColor text, QColor shadow)
    : shadow_(makeLabel(parent, name + "Stin", font, shadow)), text_(makeLabel(parent, name, font, text)) {}

void ShadowedLabel::setText(const QString& text) {
    for (QLabel* label : {text_, shadow_}) {
        label->setText(text);
        // Nothing here puts the labels in a layout, so each is sized to its text by hand.
        label->adjustSize();
    }
}

void ShadowedLabel::move(QPoint at) {
    text_->move(at);
    shadow_->move(at + QPoint(1, 1));
}

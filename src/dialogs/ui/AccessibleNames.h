#pragma once

class QLabel;
class QString;
class QWidget;

// A screen reader finds a control's caption only when the caption is the control's sibling,
// and an item view's never: every control under root that has a caption but no name of its own
// takes the caption's text.
void nameControlsByTheirCaptions(QWidget& root);

// A caption's new text, which its control's name follows.
void recaption(QLabel& caption, const QString& text);

#pragma once

class QWidget;

// A screen reader finds a control's caption only when the caption is the control's sibling,
// and an item view's never: every control under root that has a caption but no name of its own
// takes the caption's text.
void nameControlsByTheirCaptions(QWidget& root);

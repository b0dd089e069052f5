#pragma once

class QWidget;

// Qt's lists, tables and trees tell a screen reader only their own accessible name, never the
// caption whose buddy they are: each view under root without a name takes its caption's text.
void nameViewsByTheirCaptions(QWidget& root);

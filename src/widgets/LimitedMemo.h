#pragma once

#include <QPlainTextEdit>

// A multi-line edit that takes at most so many characters from the user, as a line edit does.
// A longer text from the record is shown whole and kept; only what the user adds is cut.
class LimitedMemo : public QPlainTextEdit {
public:
    // Lines are stored ended by CR LF; with `breaksCountTwice` each line break takes two of
    // the characters, for a field whose length the file keeps in one byte.
    LimitedMemo(int maxLength, QWidget* parent = nullptr, bool breaksCountTwice = false);

    void showText(const QString& text);
    // The text with lines ended by '\n'; unlike toPlainText, no-break spaces stay.
    QString text() const;

private:
    void contentsChanged(int position, int added);

    int maxLength_;
    bool breaksCountTwice_;
    bool showing_ = false;
};

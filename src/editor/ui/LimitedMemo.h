#pragma once

#include <QPlainTextEdit>

// A multi-line edit that takes at most so many characters from the user, as a line edit does.
// A longer text from the record is shown whole and kept; only what the user adds is cut.
class LimitedMemo : public QPlainTextEdit {
public:
    LimitedMemo(int maxLength, QWidget* parent = nullptr);

    void showText(const QString& text);
    // The text with lines ended by '\n'; unlike toPlainText, no-break spaces stay.
    QString text() const;

private:
    void contentsChanged(int position, int added);

    int maxLength_;
    bool showing_ = false;
};

/*
 * Holds a text edit to a length by cutting the end of whatever insertion goes over it. Each change
 * of the document reaches contentsChanged; showText raises showing_ around its own change, so that
 * a long text from the record passes uncut.
 */
#include "widgets/LimitedMemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

LimitedMemo::LimitedMemo(int maxLength, QWidget* parent, bool breaksCountTwice)
    : QPlainTextEdit(parent), maxLength_(maxLength), breaksCountTwice_(breaksCountTwice) {
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { contentsChanged(position, added); });
}

void LimitedMemo::showText(const QString& text) {
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

QString LimitedMemo::text() const {
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

void LimitedMemo::contentsChanged(int position, int added) {
    const int breaks = breaksCountTwice_ ? document()->blockCount() - 1 : 0;
    // characterCount includes the closing paragraph mark, hence the - 1. With a limit of 10,
    // pasting 5 characters into 8 gives 3 over, and the last 3 pasted go.
    const int over = document()->characterCount() - 1 + breaks - maxLength_;
    if (showing_ || over <= 0 || added <= 0) return;
    // The end of what was just typed or pasted goes.
    const int cut = std::min(over, added);
    QTextCursor cursor(document());
    cursor.setPosition(position + added - cut);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

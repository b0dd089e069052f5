/*
 * Shows the description held by the look-up service in a read-only text box, and reports through
 * save() that the user took it. The service reads that mark after its dialog has closed.
 */
#include "online/ui/AutoFillPage.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/platform/qt/QtText.h"

AutoFillPage::AutoFillPage(PageContext& context, AutoFillService& service)
    : DialogPage(context), service_(service), memo_(new QPlainTextEdit(this)) {
    // The page is the parent of the box and of its layout, so Qt deletes both with it.
    memo_->setObjectName("memo22Text");
    memo_->setReadOnly(true);
    memo_->setAccessibleName(QString::fromUtf8("Nalezené údaje"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    memo_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(memo_);
    // The margins of 5 leave 627 by 399 pixels for the text.
    setFixedSize(637, 409);
}

void AutoFillPage::activate() {
    // Plain text whatever the server wrote.
    memo_->setPlainText(toQString(service_.description()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    memo_->setFocus();
}

bool AutoFillPage::save() {
    service_.setUse();
    return true;
}

/*
 * Gives controls their accessible names from the labels whose buddy they are.
 */
#include "dialogs/ui/AccessibleNames.h"

#include <QLabel>

namespace {

// Drops the mnemonic mark and one closing colon: "&Název:" gives "Název".
QString nameOf(const QLabel& caption) {
    QString name = caption.text().remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

}  // namespace

void nameControlsByTheirCaptions(QWidget& root) {
    for (const QLabel* caption : root.findChildren<QLabel*>()) {
        QWidget* control = caption->buddy();
        // A name set earlier wins.
        if (control && control->accessibleName().isEmpty()) control->setAccessibleName(nameOf(*caption));
    }
}

// Unlike the first pass, this replaces the control's existing name.
void recaption(QLabel& caption, const QString& text) {
    caption.setText(text);
    if (QWidget* control = caption.buddy()) control->setAccessibleName(nameOf(caption));
}

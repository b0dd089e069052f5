#include "dialogs/ui/AccessibleNames.h"

#include <QLabel>

void nameControlsByTheirCaptions(QWidget& root) {
    for (const QLabel* caption : root.findChildren<QLabel*>()) {
        QWidget* control = caption->buddy();
        if (!control || !control->accessibleName().isEmpty()) continue;
        QString name = caption->text().remove(QLatin1Char('&')).trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        control->setAccessibleName(name.trimmed());
    }
}

#include "dialogs/ui/AccessibleNames.h"

#include <QAbstractItemView>
#include <QLabel>

void nameViewsByTheirCaptions(QWidget& root) {
    for (const QLabel* caption : root.findChildren<QLabel*>()) {
        auto* view = qobject_cast<QAbstractItemView*>(caption->buddy());
        if (!view || !view->accessibleName().isEmpty()) continue;
        QString name = caption->text().remove(QLatin1Char('&')).trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        view->setAccessibleName(name.trimmed());
    }
}

#pragma once

#include <QString>
#include <QWidget>
#include <cstdlib>

// With LUMIDEX_SCREENSHOTS set, the widget is saved there as a picture for a person to look at.
inline void keepPicture(QWidget& widget, const char* name) {
    if (const char* folder = std::getenv("LUMIDEX_SCREENSHOTS"))
        widget.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

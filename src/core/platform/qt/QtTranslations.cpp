#include "core/platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtCzechTranslations(QCoreApplication& application) {
    // The program speaks Czech whatever the system's language: so do Qt's dialogs.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qt_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

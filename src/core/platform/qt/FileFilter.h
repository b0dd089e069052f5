#pragma once

#include <QString>
#include <QStringList>

// The program writes picker filters as "Description|*.ext|Other|*.a;*.b" pairs; Qt wants
// "Description (*.ext)" entries. "*.*" means every file, which in Qt is "*" (Qt's "*.*"
// would skip names without a dot). A description left without a pattern is dropped.
QStringList toNameFilters(const QString& filter);

/*
 * Cuts the filter at '|' and joins the fields two by two: "Text|*.txt;*.csv" becomes "Text (*.txt
 * *.csv)".
 */
#include "core/platform/qt/FileFilter.h"

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList parts;
    for (const QString& part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty()) continue;
        parts << (pattern == u"*.*" ? QStringLiteral("*") : pattern);
    }
    // A blank pattern field shows every file.
    return parts.isEmpty() ? QStringLiteral("*") : parts.join(u' ');
}

}  // namespace

QStringList toNameFilters(const QString& filter) {
    const QStringList fields = filter.split(u'|');
    QStringList filters;
    // One entry per pair, in order, so an entry's position still tells which pair was picked.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        filters << fields[i].trimmed() + QStringLiteral(" (") + qtPatterns(fields[i + 1]) + u')';
    return filters;
}

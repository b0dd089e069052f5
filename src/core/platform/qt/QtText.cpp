/*
 * Both directions pass through UTF-8, and only the way back from Qt can come up empty.
 */
#include "core/platform/qt/QtText.h"

#include "core/Cp1250.h"

QString toQString(const TNString& text) { return QString::fromStdString(cp1250::toUtf8(text)); }

std::optional<TNString> fromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return cp1250::fromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

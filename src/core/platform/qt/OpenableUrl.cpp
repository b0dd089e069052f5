/*
 * Lets Qt complete the typed address, then checks the scheme of the result rather than of the
 * text.
 */
#include "core/platform/qt/OpenableUrl.h"

std::optional<QUrl> openableUrl(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme();
    // A mail address has no host; its recipient is in the path.
    if (scheme == u"mailto") return url.path().isEmpty() ? std::nullopt : std::optional(url);
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) return url;
    return std::nullopt;
}

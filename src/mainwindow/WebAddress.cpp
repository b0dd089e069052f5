/*
 * Builds or trims web and mail addresses before they are opened.
 */
#include "mainwindow/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"

TNString withReferrer(const TNString& address, const TNString& referrer) {
    if (referrer.empty()) return address;
    std::string text(address.view());
    text += text.find('?') == std::string::npos ? '?' : '&';
    text += "rf=";
    text += referrer.view();
    return TNString(std::move(text));
}

TNString addressToOpen(const TNString& address) {
    static constexpr std::string_view kMailto = "mailto:";
    const std::string_view text = address.view();
    // Leading blanks are skipped for the scheme test; a text of blanks only gives an empty scheme,
    // which is not mail.
    const size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    const std::string_view scheme = text.substr(start, kMailto.size());
    // Upper and lower case are treated alike, and a text shorter than the scheme does not match
    // because the lengths differ.
    const bool mail = std::equal(scheme.begin(), scheme.end(), kMailto.begin(), kMailto.end(),
                                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (!mail) return address;
    // Cuts at the first "?" or "#", so "mailto:x?cc=y" becomes "mailto:x"; with neither, the whole
    // text is kept, leading blanks included.
    return TNString(text.substr(0, text.find_first_of("?#", start)));
}

TNString webSearchAddress(const TNString& text) {
    return concat({app::kWebSearchAddress, urlEncode(text.view()).view(), "&lr="});
}

TNString nothingToSearchText() {
    return cz(
        "Není zadán text k vyhledání!\nNejprve vepište do pole libovolný text, který může být použit celý "
        "(nebo jeho označená část) pro hledání.");
}

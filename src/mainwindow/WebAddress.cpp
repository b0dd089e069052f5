#include "mainwindow/WebAddress.h"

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

TNString webSearchAddress(const TNString& text) {
    return concat({app::kWebSearchAddress, urlEncode(text.view()).view(), "&lr="});
}

TNString nothingToSearchText() {
    return cz(
        "Není zadán text k vyhledání!\nNejprve vepište do pole libovolný text, který může být použit celý "
        "(nebo jeho označená část) pro hledání.");
}

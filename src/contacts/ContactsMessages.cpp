#include "contacts/ContactsMessages.h"

#include <string>
#include <string_view>

#include "core/Cp1250.h"

namespace {

TNString around(std::string_view before, const TNString& path, std::string_view after) {
    return TNString(std::string(cz(before).view()) + std::string(path.view()) + std::string(cz(after).view()));
}

}  // namespace

namespace contactsMessage {

TNString openFailed(const TNString& path) {
    return around("Soubor kontaktů \"", path,
                  "\" se nepodařilo otevřít!\nPříkazem menu Kontakty - Otevřít soubor... otevřete jiný soubor.\n"
                  "Nyní bude vytvořena nová databáze kontaktů.");
}

TNString saveFailed(const TNString& path) {
    return around("Soubor kontaktů \"", path,
                  "\" se nepodařilo uložit!\nDisk může být plný nebo nemáte právo zápisu do složky.");
}

TNString currentFile(const TNString& path) { return around("Aktuální soubor kontaktů: \n", path, ""); }

}  // namespace contactsMessage

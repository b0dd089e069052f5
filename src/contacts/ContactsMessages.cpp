/*
 * Builds the contacts' message texts as TNString: fixed wording passes through cz, and the
 * variable parts are joined in on the way.
 */
#include "contacts/ContactsMessages.h"

#include <string>
#include <string_view>

#include "contacts/TNKontakty.h"
#include "core/Cp1250.h"
#include "core/CzechPlural.h"

namespace {

TNString around(std::string_view before, const TNString& path, std::string_view after) {
    // Only the fixed parts go through cz; the path is already a TNString and is joined exactly as
    // it stands, so it must not be converted a second time.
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

TNString limitReached() {
    // The number comes from kCapacity, the limit that full() checks, so the text follows when it
    // changes.
    return cz("Nelze přidat další kontakty do Adresáře!\nMaximální počet kontaktů je " +
              std::to_string(TNKontakty::kCapacity) +
              ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.");
}

TNString limitTitle() { return cz("Nelze přidat další kontakty"); }

TNString textTooLong(std::string_view name, int32_t capacity) {
    // The caption is UTF-8 like the literals around it, so it is joined before the conversion.
    return cz("Položka " + std::string(name) + " je příliš dlouhá!\nDatabáze kontaktů uloží nejvýše " +
              countedNoun(capacity, nouns::kZnak) + " (konec řádku se počítá za dva), zkraťte prosím text.");
}

}  // namespace contactsMessage

/*
 * Shows the user the errors that can stop a cover picture from being used, each as a Czech text
 * passed to the platform's dialogs.
 */
#include "catalogue/CoverMessages.h"

#include <string>

#include "core/Cp1250.h"

void reportMissingCoverFile(Platform& platform, const TNString& soubor) {
    std::string text(cz("Chyba při načítání obalu!\nSoubor ").view());
    // The name is already catalogue text, so it is appended unconverted; only the literal with
    // accents goes through cz.
    text += soubor.view();
    text += " neexistuje!";
    platform.showError(TNString(text));
}

void reportNotJpeg(Platform& platform) {
    platform.messageBox(cz("Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG."), "CHYBA",
                        Platform::Buttons::Ok, Platform::Icon::None);
}

void reportNoMemoryForCover(Platform& platform) {
    platform.showError(cz("Nedostatek paměti pro zpracování příkazu (1)!\nUkončete některé programy a opakujte akci."));
}

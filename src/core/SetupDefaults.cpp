/*
 * Builds the entries a settings store holds before any file is read. TNSetup copies the list at
 * construction and again on reset, then overlays the user's file by name, so an entry here keeps
 * its place and also supplies the value when the file lacks that name. The small helpers set the
 * type, the name and the one value that type is stored from.
 */
#include "core/SetupDefaults.h"

#include <string>
#include <utility>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"

namespace {

// The value is not checked against the type. SmallInt and Int are read back from one and two
// unsigned bytes, so a default of -1, as for OknoX, needs LargeInt.
TNSetupItem numberItem(const char* name, uint8_t type, int32_t value) {
    TNSetupItem item;
    item.type = type;
    item.name = name;
    item.number = value;
    return item;
}

TNSetupItem flagItem(const char* name, bool value) { return numberItem(name, setupType::Flag, value ? 1 : 0); }

TNSetupItem textItem(const char* name, uint8_t type, TNString value = {}) {
    TNSetupItem item;
    item.type = type;
    item.name = name;
    item.text = std::move(value);
    return item;
}

}  // namespace

TNString defaultRecommendationText() {
    return cz(
        "Ahoj,\r\nvyzkoušel jsem nový program na organizování filmů, hudby, knih a dalších médií. "
        "Jmenuje se Orvanta Lumidex a rád bych Ti ho doporučil.\r\nJe ke stažení na adrese " +
        app::productPageAddress() + "\r\n\r\nPřeji Ti hezký den...");
}

// Names must be unique, since look-up stops at the first match. TNSetup's constructor registers
// ZapamatovaneHesloDB and VlozeneHesloDB as passwords by these exact spellings; renaming one only
// here would let its value be written like ordinary text.
std::vector<TNSetupItem> setupDefaults() {
    using namespace setupType;
    return {
        numberItem("PocetSpusteni", LargeInt, 0),
        flagItem("PamatovatHesloDB", false),
        textItem("ZapamatovaneHesloDB", ShortText),
        textItem("VlozeneHesloDB", ShortText),
        textItem("TextDoporuceni", Text, defaultRecommendationText()),
        flagItem("Proxy_Pouzivat", false),
        flagItem("Proxy_Overovat", false),
        flagItem("Proxy_AutomatickyZjisteno", false),
        flagItem("ZobrazovatRozsirenyTitulek", true),
        flagItem("ZobrazovatStavovyRadek", true),
        numberItem("PoziceSidebaru2", SmallInt, 4),
        numberItem("SirkaSidebaru", Int, 160),
        numberItem("PoziceZalozek", SmallInt, 1),
        numberItem("OknoX", LargeInt, -1),
        numberItem("OknoY", LargeInt, -1),
        numberItem("SirkaOkna", LargeInt, 790),
        numberItem("VyskaOkna", LargeInt, 560),
        flagItem("Maximalizovano", false),
        numberItem("TrideniKontaktu", SmallInt, 1),
        flagItem("TriditKontaktySestupne", false),
        flagItem("PovolitZvuk", true),
        numberItem("Novinky_ID", LargeInt, -1),
        numberItem("Novinky_Cas", LargeInt, -1),
        numberItem("PosledniSekce", SmallInt, 0),
        numberItem("0Kontakty_Skupina", LargeInt, -1),
        numberItem("TypUkladani", SmallInt, 0),
        flagItem("PrvniSouborMediaListUspesneOtevren", false),
        flagItem("PrvniSouborKontaktyUspesneOtevren", false),
        flagItem("NezobrazovatViteZe", false),
        flagItem("ZobrazovatOdkazDoporucitProgramZnamemu", true),
        numberItem("ZalozkaMediaListu", SmallInt, 0),
        numberItem("TypZobrazeniSloupcu", SmallInt, 0),
        flagItem("PovolitZalohovaniMediaListu", false),
        flagItem("PovolitZalohovaniKontaktu", false),
        flagItem("ZobrazitNahled", true),
        numberItem("VyskaNahledu", Int, 145),
        flagItem("PovolitAutomatickouAktualizaci", true),
    };
}

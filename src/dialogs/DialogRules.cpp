/*
 * Supplies the texts and small decisions shared by dialog pages: what closing a page means and
 * where its window goes.
 */
#include "dialogs/DialogRules.h"

#include "core/Cp1250.h"

namespace dialog_rules {

TNString errorTitle() { return "CHYBA"; }

TNString openRefusedText() { return cz("Dialogové okno se nepodařilo otevřít!"); }

TNString preparationFailedText() { return cz("Chyba při inicializaci dialogového okna!"); }

// Names are matched exactly; any other, even an unknown one, closes plainly.
CloseRule closeRuleOf(std::string_view page) {
    if (page == "Login") return CloseRule::EndsProgram;
    if (page == "ZadatHesloDatabaze") return CloseRule::AskBeforeClosing;
    return CloseRule::Plain;
}

TNString closeQuestionText() {
    return cz(
        "Zavřením tohoto okna bez zadání hesla zrušíte otevírání vybraného souboru a automaticky bude "
        "vytvořena nová databáze.\nPříkazem v menu Soubor - Otevřít budete moci také otevřít jinou "
        "databázi.\nOpravdu si přejete zavřít toto okno?");
}

TNString closeQuestionTitle() { return cz("Heslo nezadáno"); }

// Each half is cut separately: left 100, width 801 and a 400 wide window give 100 + 400 - 200 =
// 300. A window larger than the outer one starts before its edge.
Rect centredOver(const Rect& outer, int32_t width, int32_t height) {
    return {outer.left + outer.width / 2 - width / 2, outer.top + outer.height / 2 - height / 2, width, height};
}

}  // namespace dialog_rules

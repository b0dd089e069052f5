/*
 * Checks the dialog decisions that need no window: what closing without saving does on a page, the
 * wording of messages, and where a dialog is placed. Each rule is a plain function of its
 * arguments, so the tests call it and compare the result.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "dialogs/DialogRules.h"

namespace {

using dialog_rules::CloseRule;

// Two page names have a rule of their own; the others tried here close plainly. Names compare
// exactly, so "login" and the empty name get the plain rule too.
TEST(DialogRules, ClosingWithoutSavingEndsTheProgramOnlyOnLogInAndAsksOnlyForThePassword) {
    EXPECT_EQ(dialog_rules::closeRuleOf("Login"), CloseRule::EndsProgram);
    EXPECT_EQ(dialog_rules::closeRuleOf("ZadatHesloDatabaze"), CloseRule::AskBeforeClosing);
    for (const char* page : {"NastavitHesloDatabaze", "OProgramu", "NovyUzivatel", "", "login"})
        EXPECT_EQ(dialog_rules::closeRuleOf(page), CloseRule::Plain) << page;
}

TEST(DialogRules, MessagesAreTheProgramsOwn) {
    EXPECT_EQ(cp1250::toUtf8(dialog_rules::errorTitle()), "CHYBA");
    EXPECT_EQ(cp1250::toUtf8(dialog_rules::openRefusedText()), "Dialogové okno se nepodařilo otevřít!");
    EXPECT_EQ(cp1250::toUtf8(dialog_rules::preparationFailedText()), "Chyba při inicializaci dialogového okna!");
    EXPECT_EQ(cp1250::toUtf8(dialog_rules::closeQuestionTitle()), "Heslo nezadáno");
    EXPECT_EQ(cp1250::toUtf8(dialog_rules::closeQuestionText()),
              "Zavřením tohoto okna bez zadání hesla zrušíte otevírání vybraného souboru a automaticky bude "
              "vytvořena nová databáze.\nPříkazem v menu Soubor - Otevřít budete moci také otevřít jinou "
              "databázi.\nOpravdu si přejete zavřít toto okno?");
}

struct CentreCase {
    dialog_rules::Rect outer;
    int32_t width, height;
    int32_t left, top;
};

// Each half is rounded before subtracting. In the last row 512 - 46 gives 466, while halving the
// difference, 931 / 2, would give 465 and put the dialog one pixel further left. The size must
// come back unchanged, and a negative position is allowed.
TEST(DialogRules, CentredOverTheMainWindowInIntegerHalves) {
    const CentreCase cases[] = {
        {{100, 50, 800, 600}, 300, 200, 350, 250},
        {{100, 50, 801, 601}, 301, 201, 350, 250},  // both halves round down
        {{0, 0, 200, 100}, 400, 300, -100, -100},   // a dialog larger than the window
        {{-1920, 10, 1024, 768}, 93, 37, -1920 + 512 - 46, 10 + 384 - 18},
    };
    for (const CentreCase& c : cases) {
        const dialog_rules::Rect at = dialog_rules::centredOver(c.outer, c.width, c.height);
        EXPECT_EQ(at.left, c.left);
        EXPECT_EQ(at.top, c.top);
        EXPECT_EQ(at.width, c.width);
        EXPECT_EQ(at.height, c.height);
    }
}

}  // namespace

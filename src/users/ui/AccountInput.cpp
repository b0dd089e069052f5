/*
 * Helpers that move text between the account pages' boxes and the program, and turn a failed check
 * into an error message plus a focused box. The refuse() overloads return false, so a caller can
 * show the error and leave its own save step in one statement.
 */
#include "users/ui/AccountInput.h"

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PasswordBox.h"
#include "mainwindow/ProgramObjects.h"

namespace account_input {

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

std::optional<TNString> textOf(const QLineEdit* box) { return fromQString(box->text()); }

bool refuse(ProgramObjects& objects, const InputRefusal& refusal, QLineEdit* first, QLineEdit* second) {
    objects.platform.showError(refusal.message);
    // Without a second box the focus falls back to the first, whichever box the refusal names.
    QLineEdit* box = refusal.box == RefusedBox::Second && second ? second : first;
    box->setFocus();
    box->selectAll();
    return false;
}

bool refuse(ProgramObjects& objects, const char* message, QLineEdit* box) {
    return refuse(objects, InputRefusal{cz(message), RefusedBox::First}, box);
}

// No refusal when both are empty, which means no password. A lone first text is paired with
// itself: "abc" and "" reach the rule as "abc", "abc". A lone second text arrives beside an empty
// first.
std::optional<InputRefusal> checkNewPassword(PairRule pairRule, std::string_view first, std::string_view second) {
    if (first.empty() && second.empty()) return std::nullopt;
    return pairRule(first, second.empty() ? first : second);
}

bool verifyPassword(ProgramObjects& objects, int32_t account, QLineEdit* box, const char* wrongMessage) {
    const std::string typed = password_box::typed(box);
    // Empty text skips the rules, because an account without a password is matched by it.
    if (!typed.empty())
        if (const auto refusal = checkPassword(typed)) return refuse(objects, *refusal, box);
    if (!objects.users.checkPassword(account, TNString(typed))) return refuse(objects, wrongMessage, box);
    return true;
}

void tellDone(ProgramObjects& objects, const char* message, const char* title) {
    objects.platform.messageBox(cz(message), cz(title), Platform::Buttons::Ok, Platform::Icon::Information);
}

}  // namespace account_input

#pragma once

#include <QLineEdit>
#include <optional>

#include "core/TNString.h"
#include "users/LoginRules.h"

struct ProgramObjects;

// What the account pages share: reading their boxes and refusing what they cannot take.
namespace account_input {

// Longest texts the users file holds in its one-byte-length fields.
inline constexpr int kMaxTextLength = 255;

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength = kMaxTextLength);

// The box's text as the program stores it; nothing when Windows-1250 cannot hold it.
std::optional<TNString> textOf(const QLineEdit* box);

// Shows the refusal ("Chyba", error icon) and focuses the box it names. Always false.
bool refuse(ProgramObjects& objects, const InputRefusal& refusal, QLineEdit* first, QLineEdit* second = nullptr);
bool refuse(ProgramObjects& objects, const char* message, QLineEdit* box);

// A new password from a pair of boxes, checked by `pairRule`. The pair check needs both boxes;
// a password typed only in the first still has to pass the password rules, so that no
// account gets a password the other pages would refuse.
using PairRule = std::optional<InputRefusal> (*)(std::string_view, std::string_view);
std::optional<InputRefusal> checkNewPassword(PairRule pairRule, std::string_view first, std::string_view second);

// "Zadali jste špatné heslo!" style checks: a filled box must pass the password rules, and
// the text must match the account's password even when the box is empty.
bool verifyPassword(ProgramObjects& objects, int32_t account, QLineEdit* box, const char* wrongMessage);

void tellDone(ProgramObjects& objects, const char* message, const char* title);

}  // namespace account_input

/*
 * Manages the list of local accounts and which of them is active. Accounts are addressed by index,
 * and find() turns a log-in name into one. Passwords are kept as verifiers made by verifier_,
 * while the optional remembered copy passes through protector_ so that it can be read back.
 * Methods that change a password must keep both forms in step, and remove() must keep the active
 * index pointing at the same account.
 */
#include "users/TNUzivatele.h"

#include <new>

#include "core/AppIdentity.h"

namespace {

// Log-in names are ASCII letters, digits and a few marks, so folding A-Z is enough.
TNString lowerCase(std::string_view text) {
    // Shifts capitals by the distance between the two alphabets: 'B' is 66, and 66 - 65 + 97 gives
    // 98, 'b'.
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return TNString(lower);
}

}  // namespace

std::string TNUzivatele::fileName() { return std::string(app::kProductCode) + ".users.dat"; }

TNUzivatele::TNUzivatele(const PasswordVerifier& verifier, SecretProtector& protector)
    : verifier_(verifier), protector_(protector) {}

bool TNUzivatele::setActive(int32_t index) {
    // An index of -1 stands for no active account. Any other index outside the list is refused and
    // the present choice stays.
    if (index != -1 && !isValidIndex(index)) return false;
    active_ = index;
    return true;
}

// The view points into the account's own name, so it must not be kept across add() or remove().
std::string_view TNUzivatele::activeLogin() const { return isValidIndex(active_) ? at(active_).login.view() : ""; }

int32_t TNUzivatele::add(std::string_view login, const TNString& displayName, const TNString& password,
                         const TNString& reminder, bool rememberPassword, bool autoLogin) {
    // find() folds case, so "Admin" is taken once "admin" exists.
    if (find(login) >= 0) return kNameTaken;
    if (count() >= kMaxAccounts) return kAddFailed;
    try {
        TNUzivatel account;
        account.login = lowerCase(login);
        account.displayName = displayName;
        account.reminder = reminder;
        account.autoLogin = autoLogin;
        if (!password.empty()) {
            // The verifier is made before the account joins the list, so a failure leaves no
            // account with a missing password.
            account.password = verifier_.make(password);
            if (account.password.empty()) return kAddFailed;
        }
        accounts_.push_back(std::move(account));
    } catch (const std::bad_alloc&) {
        return kAddFailed;
    }
    const int32_t index = count() - 1;
    // An account that cannot remember its password is still an account.
    setRememberPassword(index, rememberPassword, password);
    return index;
}

int32_t TNUzivatele::find(std::string_view login) const {
    const TNString wanted = lowerCase(login);
    for (int32_t i = 0; i < count(); ++i)
        if (at(i).login == wanted) return i;
    return -1;
}

bool TNUzivatele::remove(int32_t index) {
    if (!isValidIndex(index)) return false;
    accounts_.erase(accounts_.begin() + index);
    // Later accounts move down by one. With account 3 active, removing 1 makes it 2, removing 3
    // leaves none active, and removing 5 changes nothing.
    if (active_ == index)
        active_ = -1;
    else if (active_ > index)
        --active_;
    return true;
}

void TNUzivatele::ensureDefaultAccount() {
    if (count() > 0) return;
    // The log-in name is stored as "admin"; only the display name keeps its capital. The account
    // gets no password, so just an empty entry passes checkPassword().
    setActive(add("Admin", TNString("Admin"), {}, {}, true, true));
}

bool TNUzivatele::checkPassword(int32_t index, const TNString& typed) const {
    if (!isValidIndex(index)) return false;
    const TNString& stored = at(index).password;
    // Empty stored text means no password, so this case is settled without asking the verifier.
    if (stored.empty()) return typed.empty();
    return verifier_.matches(typed, stored);
}

bool TNUzivatele::setPassword(int32_t index, const TNString& password) {
    if (!isValidIndex(index)) return false;
    TNString verifier;
    if (!password.empty()) {
        // Made before the account is touched, so on failure the old password stays valid. An empty
        // new password skips this and removes the old one.
        verifier = verifier_.make(password);
        if (verifier.empty()) return false;
    }
    TNUzivatel& account = accounts_[static_cast<size_t>(index)];
    account.password = std::move(verifier);
    // The remembered copy would otherwise still hold the old password. If protecting it fails,
    // remembering is switched off, but the password change still counts as done.
    if (account.rememberPassword) setRememberPassword(index, true, password);
    return true;
}

bool TNUzivatele::setRememberPassword(int32_t index, bool remember, const TNString& typed) {
    if (!isValidIndex(index)) return false;
    TNUzivatel& account = accounts_[static_cast<size_t>(index)];
    account.rememberPassword = remember;
    // The old copy goes first, whatever follows. With remember on and nothing typed, the flag
    // stays set without a stored password, and that counts as success.
    account.rememberedPassword.clear();
    if (!remember || typed.empty()) return true;
    auto stored = protector_.protect(typed);
    if (!stored) {
        account.rememberPassword = false;
        return false;
    }
    account.rememberedPassword = std::move(*stored);
    return true;
}

TNString TNUzivatele::rememberedPassword(int32_t index) const {
    if (!isValidIndex(index)) return {};
    const TNUzivatel& account = at(index);
    if (!account.rememberPassword || account.rememberedPassword.empty()) return {};
    if (!protector_.isProtected(account.rememberedPassword)) return account.rememberedPassword;  // older plain form
    // A copy that cannot be decoded gives empty text, the same answer as when nothing is
    // remembered.
    return protector_.unprotect(account.rememberedPassword).value_or(TNString());
}

void TNUzivatele::setAutoLogin(int32_t index, bool autoLogin) {
    if (isValidIndex(index)) accounts_[static_cast<size_t>(index)].autoLogin = autoLogin;
}

void TNUzivatele::setDisplayName(int32_t index, const TNString& displayName) {
    if (isValidIndex(index)) accounts_[static_cast<size_t>(index)].displayName = displayName;
}

void TNUzivatele::setReminder(int32_t index, const TNString& reminder) {
    if (isValidIndex(index)) accounts_[static_cast<size_t>(index)].reminder = reminder;
}

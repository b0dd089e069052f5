#include "online/Recommendation.h"

#include <algorithm>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "online/TNWebData.h"

namespace recommendation {

namespace {

constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.@-";

const char* problemText(std::string_view a) {
    if (a.empty()) return "E-mailová adresa není zadána!\n";
    const auto ats = std::count(a.begin(), a.end(), '@');
    if (ats == 0)
        return "E-mailová adresa neobsahuje žádný zavináč (znak \"@\").\nKaždá e-mailová adresa musí obsahovat "
               "právě jeden zavináč.\n";
    if (ats > 1)
        return "E-mailová adresa obsahuje příliš mnoho zavináčů (znak \"@\").\nKaždá e-mailová adresa musí "
               "obsahovat právě jeden zavináč.\n";
    const size_t at = a.find('@');
    if (at == 0) return "Zavináč (znak \"@\") nesmí být na začátku e-mailové adresy!\n";
    if (at + 1 == a.size()) return "Zavináč (znak \"@\") nesmí být na konci e-mailové adresy!\n";
    if (hasForeignCharacter(a, kAllowed))
        return "E-mailová adresa obsahuje nepovolené znaky!\n\nPovolené znaky jsou:\nabcdefghijklmnopqrstuvwxyz\n"
               "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n0123456789\n@ _ . -\n\n";
    if (a.find('.', at) == std::string_view::npos)
        return "Za zavináčem (znak \"@\") není žádná tečka!\nKaždá e-mailová adresa musí za zavináčem obsahovat "
               "alespoň jednu tečku.\n";
    return nullptr;
}

}  // namespace

std::optional<TNString> addressProblem(std::string_view address) {
    const char* problem = problemText(address);
    if (!problem) return std::nullopt;
    return cz(std::string(problem) + "Vzor e-mailové adresy: jan.novak@example.cz");
}

std::string request(int32_t installationId, const TNString& from, const TNString& to, const TNString& text) {
    TNString plain = text;
    stripDiacritics(plain);
    return "odeslat-doporuceni.php?idinst=" + std::to_string(installationId) +
           "&email=" + std::string(urlEncode(from.view()).view()) +
           "&email_prijemce=" + std::string(urlEncode(to.view()).view()) +
           "&zprava=" + std::string(urlEncode(plain.view()).view());
}

}  // namespace recommendation

ReturnCodeAnswer sendWithReturnCode(ServerChannel& channel, std::string_view request) {
    TNWebData items;
    ReturnCodeAnswer answer;
    if (channel.send(request, &items).empty()) return answer;
    const int32_t code = items.find("ReturnCode");
    answer.code = code < 0 ? -1 : items[code].number;
    if (const int32_t text = items.find("ReturnText"); text >= 0) answer.text = items[text].value;
    return answer;
}

void showReturnCode(Platform& platform, const ReturnCodeAnswer& answer) {
    if (answer.code == -2 || answer.code == -1) {
        platform.showError(cz("Spojení se serverem se nepodařilo navázat (" + std::to_string(answer.code) +
                              ")!\nZkontrolujte, zda jste připojeni k internetu a opakujte akci."));
        return;
    }
    if (answer.code == 1) {
        platform.messageBox(answer.text, cz("Dokončeno"), Platform::Buttons::Ok, Platform::Icon::None);
        return;
    }
    platform.showError(answer.text);
}

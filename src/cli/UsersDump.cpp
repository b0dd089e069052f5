#include "cli/Dumps.h"

void dumpContent(JsonWriter& j, const TNUzivatele& users) {
    j.beginObject();
    j.field("kind", "users");
    j.field("installationId", users.installationId());
    j.field("active", users.active());
    j.arrayField("accounts");
    for (int32_t i = 0; i < users.count(); ++i) {
        const TNUzivatel& u = users.at(i);
        j.beginObject();
        j.field("login", u.login);
        j.field("displayName", u.displayName);
        j.field("hasPassword", !u.password.empty());
        j.field("reminder", u.reminder);
        j.field("rememberPassword", u.rememberPassword);
        j.field("autoLogin", u.autoLogin);
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

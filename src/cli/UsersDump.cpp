/*
 * Writes the user accounts as one JSON object: the values of the whole file first, then an array
 * with one object per account, whose fields come from the account field table.
 */
#include "cli/Dumps.h"
#include "cli/TableDump.h"
#include "users/AccountFields.h"

void dumpContent(JsonWriter& j, const TNUzivatele& users) {
    j.beginObject();
    j.field("kind", "users");
    j.field("installationId", users.installationId());
    j.field("active", users.active());
    j.arrayField("accounts");
    for (int32_t i = 0; i < users.count(); ++i) {
        j.beginObject();
        table_dump::dumpFields(j, account_fields::kAccount, users.at(i));
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

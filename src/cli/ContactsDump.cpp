/*
 * Writes a contacts file as one JSON object: the file's own values first, then the groups, then
 * the contacts, each list in the order its container gives.
 */
#include "cli/Dumps.h"
#include "cli/TableDump.h"
#include "contacts/ContactFields.h"

void dumpContent(JsonWriter& j, const TNKontakty& contacts) {
    j.beginObject();
    j.field("kind", "contacts");
    j.field("creator", contacts.creator);
    j.field("nextContactId", contacts.nextContactId());
    j.arrayField("groups");
    for (const TNSkupinaKontaktu& g : contacts.groups.groups()) {
        j.beginObject();
        j.field("id", g.id);
        j.field("colour", g.colour);
        j.field("name", g.name);
        j.field("description", g.description);
        j.endObject();
    }
    j.endArray();
    j.arrayField("contacts");
    for (const TNKontakt& c : contacts.contacts()) {
        j.beginObject();
        // The members come from the kContact field table, so what is dumped for a contact follows
        // that table.
        table_dump::dumpFields(j, contact_fields::kContact, c);
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

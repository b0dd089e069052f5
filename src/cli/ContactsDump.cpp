#include "cli/Dumps.h"

namespace {

void dumpContact(JsonWriter& j, const TNKontakt& c) {
    j.beginObject();
    j.field("id", c.id);
    j.idsField("groupIds", c.groupIds);
    j.field("fullName", c.fullName);
    j.field("gender", static_cast<int32_t>(c.gender));
    j.dateField("birthDate", c.birthDate);
    j.field("birthdayReminder", c.birthdayReminder);
    const std::pair<std::string_view, const TNString*> texts[] = {
        {"phone1", &c.phone1},
        {"phone2", &c.phone2},
        {"phone3", &c.phone3},
        {"email1", &c.email1},
        {"email2", &c.email2},
        {"mobileEmail", &c.mobileEmail},
        {"web", &c.web},
        {"icq", &c.icq},
        {"skype", &c.skype},
        {"firstName", &c.firstName},
        {"middleName", &c.middleName},
        {"surname", &c.surname},
        {"titlesBefore", &c.titlesBefore},
        {"titlesAfter", &c.titlesAfter},
        {"street", &c.street},
        {"postcode", &c.postcode},
        {"town", &c.town},
        {"district", &c.district},
        {"region", &c.region},
        {"country", &c.country},
        {"landline", &c.landline},
        {"company", &c.company},
        {"position", &c.position},
        {"branch", &c.branch},
        {"companyPhone", &c.companyPhone},
        {"companyWeb", &c.companyWeb},
        {"idCard", &c.idCard},
        {"bankAccount", &c.bankAccount},
        {"auxiliary1", &c.auxiliary1},
        {"auxiliary2", &c.auxiliary2},
        {"auxiliary3", &c.auxiliary3},
        {"notes", &c.notes},
    };
    for (const auto& [name, text] : texts) j.field(name, *text);
    j.endObject();
}

}  // namespace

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
    for (const TNKontakt& c : contacts.contacts()) dumpContact(j, c);
    j.endArray();
    j.endObject();
}

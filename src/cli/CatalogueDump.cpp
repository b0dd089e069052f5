#include "catalogue/ValueList.h"
#include "cli/Dumps.h"
#include "cli/RecordDump.h"

namespace {

void dumpValueList(JsonWriter& j, std::string_view name, const ValueList& list) {
    j.arrayField(name);
    for (const ValueListEntry& e : list.entries()) {
        j.beginObject();
        j.field("id", e.identifier);
        j.field("name", e.name);
        j.endObject();
    }
    j.endArray();
}

void dumpBorrower(JsonWriter& j, const TNPujcujici& b) {
    j.objectField("borrower");
    j.field("fullName", b.fullName);
    j.field("street", b.street);
    j.field("postcode", b.postcode);
    j.field("town", b.town);
    j.field("district", b.district);
    j.field("region", b.region);
    j.field("country", b.country);
    j.field("landline", b.landline);
    j.field("idCard", b.idCard);
    j.field("phone", b.phone);
    j.field("email", b.email);
    j.field("note", b.note);
    j.endObject();
}

void dumpLoan(JsonWriter& j, const TNMediaPujcka& p) {
    j.beginObject();
    j.field("id", p.id);
    j.field("kind", p.kind);
    j.field("code", p.code);
    j.field("name", p.name);
    j.field("originalName", p.originalName);
    j.field("artist", p.artist);
    j.dateField("releaseDate", p.releaseDate);
    j.dateField("lentOn", p.lentOn);
    j.dateField("due", p.due);
    j.field("returned", p.returned);
    j.dateField("returnedOn", p.returnedOn);
    j.field("fee", p.fee);
    j.field("paid", p.paid);
    dumpBorrower(j, p.borrower);
    j.endObject();
}

}  // namespace

void dumpContent(JsonWriter& j, const CatalogueDocument& doc) {
    const TNMediaList& list = doc.list;
    j.beginObject();
    j.field("kind", "catalogue");
    j.field("formatVersion", list.formatVersion);
    j.field("application", list.application);
    j.stampField("created", list.created);
    j.stampField("saved", list.saved);
    j.field("name", list.name);
    j.field("owner", list.owner);
    j.field("passwordProtected", list.passwordProtected);
    j.field("note", list.note);
    j.field("nextRecordId", list.nextRecordId());
    j.objectField("valueLists");
    dumpValueList(j, "Kategorie", list.kategorie.list);
    dumpValueList(j, "Keywords", list.keywords.list);
    dumpValueList(j, "Regiony", list.regiony.list);
    dumpValueList(j, "Zvuky", list.zvuky.list);
    dumpValueList(j, "Titulky", list.titulky.list);
    j.endObject();
    j.field("nextLoanId", doc.loans.nextId());
    j.arrayField("loans");
    for (const TNMediaPujcka& loan : doc.loans.loans()) dumpLoan(j, loan);
    j.endArray();
    j.arrayField("records");
    for (int32_t i = 0; i < list.count(); ++i) dumpRecord(j, list.record(i));
    j.endArray();
    j.endObject();
}

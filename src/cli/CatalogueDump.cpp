/*
 * Writes a whole catalogue as one JSON object: its header fields, the value lists, the loans and
 * then the records. dumpContent() sets that order and calls a helper for each list, loan and
 * record. Every object or array opened must be closed in reverse order, or later fields end up at
 * the wrong level.
 */
#include <new>

#include "catalogue/ValueList.h"
#include "cli/Dumps.h"
#include "cli/RecordDump.h"
#include "cli/TableDump.h"
#include "lending/LoanFields.h"

namespace {

void dumpValueList(JsonWriter& j, std::string_view name, const ValueList& list) {
    j.arrayField(name);
    // Entries come out in display order, with the identifiers that records refer to.
    for (const ValueListEntry& e : list.entries()) {
        j.beginObject();
        j.field("id", e.identifier);
        j.field("name", e.name);
        j.endObject();
    }
    j.endArray();
}

void dumpLoan(JsonWriter& j, const TNMediaPujcka& p) {
    j.beginObject();
    table_dump::dumpFields(j, loan_fields::kLoan, p);
    j.objectField("borrower");
    // Each row of kBorrowerTexts pairs an output name with a member of the borrower, so a row
    // added there appears here without further code.
    for (const BorrowerTextField& t : kBorrowerTexts) j.field(t.dump, p.borrower.*t.member);
    j.endObject();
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
    TNMediaItem record;  // one record whole at a time
    for (int32_t i = 0; i < list.count(); ++i) {
        // A failed copy ends the dump with an exception instead of leaving a record out; the JSON
        // written up to then stays unclosed.
        if (!list.copyRecord(i, record)) throw std::bad_alloc();
        dumpRecord(j, record);
    }
    j.endArray();
    j.endObject();
}

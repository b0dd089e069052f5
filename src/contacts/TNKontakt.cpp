/*
 * Reads and writes a contact through one shared field table, contact_fields::kContact.
 */
#include "contacts/TNKontakt.h"

#include "contacts/ContactFields.h"

bool TNKontakt::read(FieldReader& r) {
    fields::read(contact_fields::kContact, r, *this);
    return r.ok();
}

void TNKontakt::write(FieldWriter& w) const { fields::write(contact_fields::kContact, w, *this); }

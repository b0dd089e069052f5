/*
 * Stores one contact group; read and write must keep the same field order and text widths.
 */
#include "contacts/TNSkupinaKontaktu.h"

bool TNSkupinaKontaktu::read(FieldReader& r) {
    id = r.i4();
    colour = r.u4();
    r.text8(name);
    r.text16(description);
    return r.ok();
}

void TNSkupinaKontaktu::write(FieldWriter& w) const {
    w.i4(id);
    w.u4(colour);
    w.text8(name);
    w.text16(description);
}

/*
 * Reads and writes the leading medium fields in one fixed order that both functions must share;
 * neither checks for errors.
 */
#include "catalogue/TNMediaMediumHead.h"

void TNMediaMediumHead::readHead(FieldReader& r) {
    Typ = r.u1();
    for (int32_t& b : reservedBytes) b = r.u1();
    r.text8(Oznaceni);
    r.text8(Nazev);
    r.text8(Obsah);
}

void TNMediaMediumHead::writeHead(FieldWriter& w) const {
    w.u1(Typ);
    for (const int32_t b : reservedBytes) w.u1(b);
    w.text8(Oznaceni);
    w.text8(Nazev);
    w.text8(Obsah);
}

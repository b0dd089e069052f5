#include "catalogue/TNMediaObaly.h"

bool TNMediaObal::read(FieldReader& r) {
    r.text16(Soubor);
    r.bytes32(Nahled);
    r.text16(Nazev);
    r.text16(Poznamka);
    return r.ok();
}

void TNMediaObal::write(FieldWriter& w) const {
    w.text16(Soubor);
    w.bytes32(Nahled);
    w.text16(Nazev);
    w.text16(Poznamka);
}

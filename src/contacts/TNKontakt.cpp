#include "contacts/TNKontakt.h"

#include <new>

#include "contacts/TNSkupinyKontaktu.h"

namespace {

// One walk over the record in file order serves reading and writing, so the two cannot
// disagree about the layout.
template <class IO, class Contact>
void visitFields(IO& io, Contact& c) {
    io.text16(c.fullName);
    io.text8(c.reservedTexts[0]);
    io.byte(c.reservedFlags[0]);
    io.byte(c.gender);
    io.date4(c.birthDate);
    io.boolean(c.birthdayReminder);
    io.word(c.reservedWords[0]);
    io.text8(c.phone1);
    io.word(c.reservedWords[1]);
    io.word(c.reservedWords[2]);
    io.text8(c.phone2);
    io.word(c.reservedWords[3]);
    io.word(c.reservedWords[4]);
    io.text8(c.phone3);
    io.word(c.reservedWords[5]);
    for (auto* t : {&c.email1, &c.email2, &c.mobileEmail}) io.text8(*t);
    io.text16(c.web);
    for (auto* t : {&c.icq, &c.skype}) io.text8(*t);
    for (auto* t : {&c.firstName, &c.middleName, &c.surname, &c.titlesBefore, &c.titlesAfter}) io.text8(*t);
    for (auto* t : {&c.street, &c.postcode, &c.town, &c.district, &c.region, &c.country, &c.landline}) io.text8(*t);
    for (auto* t : {&c.company, &c.position, &c.branch, &c.companyPhone}) io.text8(*t);
    io.text16(c.companyWeb);
    for (auto* t : {&c.idCard, &c.bankAccount, &c.auxiliary1, &c.auxiliary2, &c.auxiliary3}) io.text8(*t);
    io.text16(c.notes);
    for (size_t i = 1; i < c.reservedFlags.size(); ++i) io.byte(c.reservedFlags[i]);
    for (auto& n : c.reservedLongs) io.dword(n);
    for (size_t i = 1; i < c.reservedTexts.size(); ++i) io.text32(c.reservedTexts[i]);
}

struct Reading {
    FieldReader& r;
    void text8(TNString& t) { r.text8(t); }
    void text16(TNString& t) { r.text16(t); }
    void text32(TNString& t) { r.text32(t); }
    void byte(uint8_t& v) { v = r.u1(); }
    void boolean(bool& v) { v = r.boolean(); }
    void word(uint16_t& v) { v = r.u2(); }
    void dword(uint32_t& v) { v = r.u4(); }
    void date4(TNDatumCas& d) { r.date4(d); }
};

struct Writing {
    FieldWriter& w;
    void text8(const TNString& t) { w.text8(t); }
    void text16(const TNString& t) { w.text16(t); }
    void text32(const TNString& t) { w.text32(t); }
    void byte(uint8_t v) { w.u1(v); }
    void boolean(bool v) { w.boolean(v); }
    void word(uint16_t v) { w.u2(v); }
    void dword(uint32_t v) { w.u4(v); }
    void date4(const TNDatumCas& d) { w.date4(d); }
};

}  // namespace

bool TNKontakt::read(FieldReader& r) {
    id = r.i4();
    const uint32_t groups = r.u4();
    if (!r.countFits(groups, 4, TNSkupinyKontaktu::kCapacity)) return false;
    try {
        groupIds.resize(groups);
    } catch (const std::bad_alloc&) {
        r.fail();
        return false;
    }
    for (int32_t& groupId : groupIds) groupId = r.i4();
    Reading reading{r};
    visitFields(reading, *this);
    return r.ok();
}

void TNKontakt::write(FieldWriter& w) const {
    w.i4(id);
    w.u4(static_cast<uint32_t>(groupIds.size()));
    for (const int32_t groupId : groupIds) w.i4(groupId);
    Writing writing{w};
    visitFields(writing, *this);
}

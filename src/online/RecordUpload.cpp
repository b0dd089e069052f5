#include "online/RecordUpload.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "core/AppIdentity.h"
#include "core/TextHelpers.h"

namespace {

struct Param {
    const char* key;  // "&Name=" or the script and its first key
    std::string value;
    bool encoded = true;
    bool text = false;  // may be cut to fit
};

bool plainInUrl(unsigned char c) {
    return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

size_t encodedLength(std::string_view value) {
    size_t n = 0;
    for (const char c : value) n += plainInUrl(static_cast<unsigned char>(c)) ? 1 : 3;
    return n;
}

size_t lengthOf(const Param& p) {
    return std::string_view(p.key).size() + (p.encoded ? encodedLength(p.value) : p.value.size());
}

// The names of the identifiers' entries, each followed by ";"; unknown identifiers left out.
std::string names(const TNIdList& ids, const ValueList& list) {
    std::string text;
    for (const int32_t id : ids) {
        const int32_t index = list.indexOfId(id);
        if (index < 0) continue;
        text += list.at(index).name.view();
        text += ';';
    }
    return text;
}

class Params {
public:
    void text(const char* key, const TNString& value) {
        params_.push_back({key, std::string(value.view()), true, true});
    }
    void encodedNumber(const char* key, int32_t value) { params_.push_back({key, std::to_string(value), true}); }
    void number(const char* key, int32_t value) { params_.push_back({key, std::to_string(value), false}); }
    void flag(const char* key, bool value) { number(key, value ? 1 : 0); }
    void names(const char* key, std::string value) { params_.push_back({key, std::move(value), true, true}); }
    void date(const char* day, const char* month, const char* year, const TNDatumCas& d) {
        number(day, d.day);
        number(month, d.month);
        number(year, d.year);
    }

    // Cuts the longest texts from their ends until the whole fits.
    void fitInto(size_t limit) {
        size_t total = 0;
        for (const Param& p : params_) total += lengthOf(p);
        while (total > limit) {
            Param* longest = nullptr;
            for (Param& p : params_)
                if (p.text && !p.value.empty() && (!longest || lengthOf(p) > lengthOf(*longest))) longest = &p;
            if (!longest) return;
            while (total > limit && !longest->value.empty()) {
                total -= plainInUrl(static_cast<unsigned char>(longest->value.back())) ? 1 : 3;
                longest->value.pop_back();
            }
        }
    }

    std::string joined() const {
        std::string out;
        for (const Param& p : params_) {
            out += p.key;
            out += p.encoded ? std::string(urlEncode(p.value).view()) : p.value;
        }
        return out;
    }

private:
    std::vector<Param> params_;
};

void addKindPart(Params& p, const TNMediaItem& r) {
    if (const TNMediaAudio* a = r.audio()) {
        p.text("&Vydavatel=", a->Vydavatel);
        p.text("&WwwStrankyVydavatele=", a->WwwStrankyVydavatele);
        p.text("&OSA=", a->OSA);
    }
    if (const TNMediaVideo* v = r.video()) {
        p.text("&Distributor=", v->Distributor);
        p.text("&WwwStrankyDistributora=", v->WwwStrankyDistributora);
        p.text("&Producent=", v->Producent);
        p.text("&Namet=", v->Namet);
        p.text("&Scenar=", v->Scenar);
        p.text("&Kamera=", v->Kamera);
        p.text("&Hudba=", v->Hudba);
        p.text("&Zvuk=", v->Zvuk);
        p.text("&OSA=", v->OSA);
        p.text("&WwwStrankyIMDB=", v->WwwStrankyIMDB);
        p.number("&Delka=", v->Delka);
        p.flag("&Barevny=", v->Barevny);
    }
    if (const TNMediaKniha* k = r.kniha()) {
        p.number("&TypKnihy=", k->TypKnihy);
        p.text("&WwwStrankyAutora=", k->WwwStrankyAutora);
        p.text("&NarodnostAutora=", k->NarodnostAutora);
        p.date("&DatumNarozeniAutoraDen=", "&DatumNarozeniAutoraMesic=", "&DatumNarozeniAutoraRok=",
               k->DatumNarozeniAutora);
        p.text("&UdajeOAutorovi=", k->UdajeOAutorovi);
        p.text("&JmenoPrekladatele=", k->JmenoPrekladatele);
        p.text("&JmenoIlustratora=", k->JmenoIlustratora);
        p.text("&Nakladatelstvi=", k->Nakladatelstvi);
        p.text("&WwwStrankyNakladatelstvi=", k->WwwStrankyNakladatelstvi);
        p.text("&ISBN=", k->ISBN);
        p.number("&CisloVydani=", k->CisloVydani);
        p.date("&DatumVydaniOriginaluDen=", "&DatumVydaniOriginaluMesic=", "&DatumVydaniOriginaluRok=",
               k->DatumVydaniOriginalu);
        p.text("&FormatKnihy=", k->FormatKnihy);
        p.number("&PocetStran=", k->PocetStran);
        p.number("&Desky=", k->Desky);
        p.number("&Vazba=", k->Vazba);
        p.number("&Papir=", k->Papir);
        p.flag("&PapirovaObalka=", k->PapirovaObalka);
        p.flag("&Zalozka=", k->Zalozka);
        p.flag("&ViceSvazkovaKniha=", k->ViceSvazkovaKniha);
        p.number("&PocetSvazku=", k->PocetSvazku);
        p.number("&ObsahujeObrazky=", k->ObsahujeObrazky);
        p.flag("&KnihaJeBarevna=", k->KnihaJeBarevna);
    }
}

}  // namespace

namespace serverRequest {

std::string upload(const TNMediaItem& r, const ValueList& categories, const ValueList& keywords,
                   int32_t installationId) {
    // The fixed start is never cut.
    const std::string start = "uloz-mediaitem.php?appid=" + std::to_string(app::kProgramNumber) +
                              "&appprefix=" + std::string(app::kProductCode) +
                              "&idinst=" + std::to_string(installationId) +
                              "&verze=" + std::to_string(app::kVersionNumber);
    Params fields;
    fields.encodedNumber("&IDZaznamu=", r.IDZaznamu);
    fields.encodedNumber("&Typ=", r.Typ);
    fields.text("&Nazev=", r.Nazev);
    fields.text("&PuvodniNazev=", r.PuvodniNazev);
    fields.text("&Interpret=", r.Interpret);
    fields.date("&DatumVydaniDen=", "&DatumVydaniMesic=", "&DatumVydaniRok=", r.DatumVydani);
    fields.text("&Jazyk=", r.Jazyk);
    fields.text("&ZemePuvodu=", r.ZemePuvodu);
    fields.text("&Poznamka=", r.Poznamka);
    fields.text("&Popis=", r.Popis);
    fields.text("&Homepage=", r.Homepage);
    fields.text("&FanClubHomepage=", r.FanClubHomepage);
    fields.names("&Kategorie=", names(r.Kategorie, categories));
    fields.names("&Keywords=", names(r.Keywords, keywords));
    addKindPart(fields, r);
    fields.fitInto(kMaxUploadRequest > start.size() ? kMaxUploadRequest - start.size() : 0);
    return start + fields.joined();
}

}  // namespace serverRequest

int32_t nextRecordToUpload(const TNMediaList& list) {
    for (int32_t i = 0; i < list.count(); ++i) {
        const TNMediaItem& r = list.record(i);
        if (!r.Smazano && r.PovolitOdeslaniNaInternet && r.StavOdeslani <= 1 && r.IDZaznamu != -2) return i;
    }
    return -1;
}

PendingUpload prepareUpload(const TNMediaList& list, int32_t index, int32_t installationId) {
    const TNMediaItem& r = list.record(index);
    return {r.ID, r.Vytvoreno, r.Zmeneno,
            serverRequest::upload(r, list.kategorie.list, list.keywords.list, installationId)};
}

bool storeUploadAnswer(TNMediaList& list, const PendingUpload& sent, int32_t serverId, int64_t now) {
    const int32_t index = list.indexOfId(sent.recordId);
    if (index < 0) return false;
    TNMediaItem& r = list.record(index);
    if (!(r.Vytvoreno == sent.created)) return false;
    if (serverId > 0) r.IDZaznamu = serverId;
    if (r.Zmeneno == sent.changed) r.StavOdeslani = static_cast<int32_t>(std::clamp<int64_t>(now, 2, INT32_MAX));
    list.markChanged(true, true);
    return true;
}

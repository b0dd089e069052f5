#include "online/RecordAutoFill.h"

#include <algorithm>
#include <array>
#include <functional>

#include "catalogue/MediaEnums.h"
#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "online/ServerLogin.h"
#include "online/ServerValues.h"

namespace {

constexpr int32_t kLine = 255;
constexpr int32_t kNoteLength = 2048;
constexpr int32_t kLongText = 32000;
constexpr int32_t kTwoBytes = 0xFFFF;
constexpr int32_t kMaxLength = 99999;
// A hostile answer must not flood the value lists.
constexpr int kMaxNamesPerList = 50;

enum class Shape { Text, Lines, Day, Month, Year, Number, Choice, Flag };

using TextOf = std::function<TNString&(TNMediaItem&)>;
using NumberOf = std::function<int32_t&(TNMediaItem&)>;
using DateOf = std::function<TNDatumCas&(TNMediaItem&)>;
using FlagOf = std::function<bool&(TNMediaItem&)>;

struct Item {
    std::string_view name;
    Shape shape;
    const char* caption;  // UTF-8, before the value
    const char* suffix = "";
    int32_t limit = kLine;  // bytes of a text, top of a number
    TextOf text = {};
    NumberOf number = {};
    DateOf date = {};
    FlagOf flag = {};
    media_enums::Texts choices = {};
};

Item text(std::string_view name, const char* caption, TextOf field, int32_t limit = kLine) {
    return {name, limit > kLine ? Shape::Lines : Shape::Text, caption, "", limit, std::move(field)};
}
Item number(std::string_view name, const char* caption, NumberOf field, int32_t limit, const char* suffix = "") {
    return {name, Shape::Number, caption, suffix, limit, {}, std::move(field)};
}
Item choice(std::string_view name, const char* caption, NumberOf field, media_enums::Texts texts) {
    return {name, Shape::Choice,    caption, "", static_cast<int32_t>(texts.size()) - 1,
            {},   std::move(field), {},      {}, texts};
}
Item flag(std::string_view name, const char* caption, FlagOf field) {
    return {name, Shape::Flag, caption, "", 1, {}, {}, {}, std::move(field)};
}
std::array<Item, 3> date(std::string_view day, std::string_view month, std::string_view year, const char* dayCaption,
                         const char* monthCaption, const char* yearCaption, const DateOf& field) {
    return {Item{day, Shape::Day, dayCaption, ".", 31, {}, {}, field},
            Item{month, Shape::Month, monthCaption, ".", 12, {}, {}, field},
            Item{year, Shape::Year, yearCaption, "", 9999, {}, {}, field}};
}

template <class Part>
TextOf partText(Part& (*part)(TNMediaItem&), TNString Part::*field) {
    return [part, field](TNMediaItem& r) -> TNString& { return part(r).*field; };
}
template <class Part>
NumberOf partNumber(Part& (*part)(TNMediaItem&), int32_t Part::*field) {
    return [part, field](TNMediaItem& r) -> int32_t& { return part(r).*field; };
}
template <class Part>
FlagOf partFlag(Part& (*part)(TNMediaItem&), bool Part::*field) {
    return [part, field](TNMediaItem& r) -> bool& { return part(r).*field; };
}
TNMediaAudio& audioPart(TNMediaItem& r) { return *r.audio(); }
TNMediaVideo& videoPart(TNMediaItem& r) { return *r.video(); }
TNMediaKniha& bookPart(TNMediaItem& r) { return *r.kniha(); }

TextOf common(TNString TNMediaItem::*field) {
    return [field](TNMediaItem& r) -> TNString& { return r.*field; };
}

// A marker item after which the description has a blank line.
const Item kBlankLine{"", Shape::Text, ""};

std::vector<Item> commonItems() {
    std::vector<Item> items{text("Nazev", "Název: ", common(&TNMediaItem::Nazev)),
                            text("PuvodniNazev", "Původní název: ", common(&TNMediaItem::PuvodniNazev)),
                            text("Interpret", "", common(&TNMediaItem::Interpret)),  // the caption follows the kind
                            kBlankLine};
    for (Item& part : date("DatumVydaniDen", "DatumVydaniMesic", "DatumVydaniRok", "Den vydání: ", "Měsíc vydání: ",
                           "Rok vydání: ", [](TNMediaItem& r) -> TNDatumCas& { return r.DatumVydani; }))
        items.push_back(std::move(part));
    for (Item& item : std::vector<Item>{
             text("Jazyk", "Jazyk: ", common(&TNMediaItem::Jazyk)),
             text("ZemePuvodu", "Země původu: ", common(&TNMediaItem::ZemePuvodu)),
             text("Poznamka", "Poznámka: ", common(&TNMediaItem::Poznamka), kNoteLength),
             text("Popis", "Popis: ", common(&TNMediaItem::Popis), kLongText),
             number(
                 "Hodnoceni", "Hodnocení: ", [](TNMediaItem& r) -> int32_t& { return r.Hodnoceni; }, 100, "%"),
             text("Homepage", "Www stránka: ", common(&TNMediaItem::Homepage)),
             text("FanClubHomepage", "Www stránka fanklubu: ", common(&TNMediaItem::FanClubHomepage)), kBlankLine})
        items.push_back(std::move(item));
    return items;
}

std::vector<Item> audioItems() {
    const auto a = audioPart;
    return {text("Vydavatel", "Vydavatel: ", partText(a, &TNMediaAudio::Vydavatel)),
            text("WwwStrankyVydavatele", "Www stránky vydavatele: ", partText(a, &TNMediaAudio::WwwStrankyVydavatele)),
            text("OSA", "OSA: ", partText(a, &TNMediaAudio::OSA))};
}

std::vector<Item> videoItems() {
    const auto v = videoPart;
    return {text("Distributor", "Distributor: ", partText(v, &TNMediaVideo::Distributor)),
            text("WwwStrankyDistributora",
                 "Www stránky distributora: ", partText(v, &TNMediaVideo::WwwStrankyDistributora)),
            text("Producent", "Producent: ", partText(v, &TNMediaVideo::Producent)),
            text("Namet", "Námět: ", partText(v, &TNMediaVideo::Namet)),
            text("Scenar", "Scénář: ", partText(v, &TNMediaVideo::Scenar)),
            text("Kamera", "Kamera: ", partText(v, &TNMediaVideo::Kamera)),
            text("Hudba", "Hudba: ", partText(v, &TNMediaVideo::Hudba)),
            text("Zvuk", "Zvuk: ", partText(v, &TNMediaVideo::Zvuk)),
            text("OSA", "OSA: ", partText(v, &TNMediaVideo::OSA)),
            text("WwwStrankyIMDB", "Www stránky IMDB: ", partText(v, &TNMediaVideo::WwwStrankyIMDB)),
            number("Delka", "Délka: ", partNumber(v, &TNMediaVideo::Delka), kMaxLength, " minut"),
            flag("Barevny", "Barevný: ", partFlag(v, &TNMediaVideo::Barevny))};
}

std::vector<Item> bookItems() {
    using namespace media_enums;
    const auto k = bookPart;
    std::vector<Item> items{
        choice("TypKnihy", "Typ knihy: ", partNumber(k, &TNMediaKniha::TypKnihy), kBookType),
        text("WwwStrankyAutora", "Www stránky autora: ", partText(k, &TNMediaKniha::WwwStrankyAutora)),
        text("NarodnostAutora", "Národnost autora: ", partText(k, &TNMediaKniha::NarodnostAutora))};
    for (Item& part : date("DatumNarozeniAutoraDen", "DatumNarozeniAutoraMesic", "DatumNarozeniAutoraRok",
                           "Den narození autora: ", "Měsíc narození autora: ", "Rok narození autora: ",
                           [](TNMediaItem& r) -> TNDatumCas& { return r.kniha()->DatumNarozeniAutora; }))
        items.push_back(std::move(part));
    for (Item& item : std::vector<Item>{
             text("UdajeOAutorovi", "Údaje o autorovi: ", partText(k, &TNMediaKniha::UdajeOAutorovi), kLongText),
             text("JmenoPrekladatele", "Jméno překladatele: ", partText(k, &TNMediaKniha::JmenoPrekladatele)),
             text("JmenoIlustratora", "Jméno ilustrátora: ", partText(k, &TNMediaKniha::JmenoIlustratora)),
             text("Nakladatelstvi", "Nakladatelství: ", partText(k, &TNMediaKniha::Nakladatelstvi)),
             text("WwwStrankyNakladatelstvi",
                  "Www stránky nakladatelství: ", partText(k, &TNMediaKniha::WwwStrankyNakladatelstvi)),
             text("ISBN", "ISBN: ", partText(k, &TNMediaKniha::ISBN)),
             number("CisloVydani", "Číslo vydání: ", partNumber(k, &TNMediaKniha::CisloVydani), kTwoBytes)})
        items.push_back(std::move(item));
    for (Item& part : date("DatumVydaniOriginaluDen", "DatumVydaniOriginaluMesic", "DatumVydaniOriginaluRok",
                           "Den vydání originálu: ", "Měsíc vydání originálu: ", "Rok vydání originálu: ",
                           [](TNMediaItem& r) -> TNDatumCas& { return r.kniha()->DatumVydaniOriginalu; }))
        items.push_back(std::move(part));
    for (Item& item : std::vector<Item>{
             text("FormatKnihy", "Formát knihy: ", partText(k, &TNMediaKniha::FormatKnihy)),
             number("PocetStran", "Počet stran: ", partNumber(k, &TNMediaKniha::PocetStran), kTwoBytes),
             choice("Desky", "Desky: ", partNumber(k, &TNMediaKniha::Desky), kCovers),
             choice("Vazba", "Vazba: ", partNumber(k, &TNMediaKniha::Vazba), kBinding),
             choice("Papir", "Papír: ", partNumber(k, &TNMediaKniha::Papir), kPaper),
             flag("PapirovaObalka", "Papírová obálka: ", partFlag(k, &TNMediaKniha::PapirovaObalka)),
             flag("Zalozka", "Záložka: ", partFlag(k, &TNMediaKniha::Zalozka)),
             flag("ViceSvazkovaKniha", "Vícesvazková kniha: ", partFlag(k, &TNMediaKniha::ViceSvazkovaKniha)),
             number("PocetSvazku", "Počet svazků: ", partNumber(k, &TNMediaKniha::PocetSvazku), kTwoBytes),
             choice("ObsahujeObrazky", "Obsahuje obrázky: ", partNumber(k, &TNMediaKniha::ObsahujeObrazky), kPictures),
             flag("KnihaJeBarevna", "Kniha je barevná: ", partFlag(k, &TNMediaKniha::KnihaJeBarevna))})
        items.push_back(std::move(item));
    return items;
}

const std::vector<Item>& itemsOf(int32_t kind) {
    static const std::vector<Item> kCommon = commonItems(), kAudio = audioItems(), kVideo = videoItems(),
                                   kBook = bookItems(), kNone;
    switch (kind) {
        case 0:
            return kCommon;
        case media_enums::kAudio:
            return kAudio;
        case media_enums::kVideo:
            return kVideo;
        case media_enums::kKniha:
            return kBook;
        default:
            return kNone;
    }
}

const char* performerCaption(int32_t kind) {
    if (kind == media_enums::kVideo) return "Režie: ";
    if (kind == media_enums::kKniha) return "Autor: ";
    return "Interpret: ";
}

uint16_t& datePart(TNDatumCas& date, Shape shape) {
    return shape == Shape::Day ? date.day : shape == Shape::Month ? date.month : date.year;
}

class AnswerReader {
public:
    AnswerReader(const TNWebData& answer, int32_t kind, FetchedRecord& fetched)
        : answer_(answer), kind_(kind), fetched_(fetched) {}

    void line(const std::string& text) { description_ += text + "\r\n"; }

    // Stores one item when the answer holds it and its value passes the checks.
    void read(const Item& item) {
        if (item.name.empty()) {
            description_ += "\r\n";
            return;
        }
        const int32_t at = answer_.find(item.name);
        if (at < 0) return;
        const TNWebDataItem& value = answer_[at];
        TNMediaItem& r = fetched_.record;
        const char* caption = item.name == "Interpret" ? performerCaption(kind_) : item.caption;
        std::string shown;
        switch (item.shape) {
            case Shape::Text:
            case Shape::Lines: {
                TNString& field = item.text(r);
                field = server_values::fieldText(value.value.view(), item.limit, item.shape == Shape::Lines);
                if (field.empty()) return;
                shown = cp1250::toUtf8(field);
                break;
            }
            case Shape::Day:
            case Shape::Month:
            case Shape::Year: {
                const int32_t part = server_values::positiveUpTo(value.number & 0xFFFF, item.limit);
                if (part == 0) return;
                datePart(item.date(r), item.shape) = static_cast<uint16_t>(part);
                shown = std::to_string(part);
                break;
            }
            case Shape::Number:
            case Shape::Choice: {
                const int32_t n = server_values::positiveUpTo(value.number, item.limit);
                if (n == 0) return;
                item.number(r) = n;
                shown = item.shape == Shape::Number ? std::to_string(n)
                                                    : cp1250::toUtf8(media_enums::enumText(item.choices, n));
                break;
            }
            case Shape::Flag: {
                // Only a plain yes or no is taken.
                if (value.value.view() != "0" && value.value.view() != "1") return;
                item.flag(r) = value.number != 0;
                shown = value.number != 0 ? "ANO" : "NE";
                break;
            }
        }
        fetched_.filled.push_back(item.name);
        description_ += cp1250::toUtf8(cz(caption)) + shown + item.suffix + "\r\n";
    }

    template <class List>
    void readNames(std::string_view name, const char* caption, List& list, TNIdList& ids) {
        const int32_t at = answer_.find(name);
        if (at < 0) return;
        description_ += std::string("\r\n") + caption;
        const std::string_view names = answer_[at].value.view();
        int taken = 0;
        for (size_t start = 0, end; (end = names.find(';', start)) != std::string_view::npos; start = end + 1) {
            const TNString entry = server_values::fieldText(names.substr(start, end - start), kLine, false);
            if (entry.empty() || taken == kMaxNamesPerList) continue;
            const int32_t index = list.findByName(entry, true);
            if (index < 0) continue;
            ++taken;
            const int32_t id = list.idAt(index);
            description_ += cp1250::toUtf8(list.at(index).name) + ", ";
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
        description_ += "\r\n";
        if (!ids.empty()) fetched_.filled.push_back(name);
    }

    // Written in UTF-8 while it is put together; every piece came from Windows-1250.
    TNString description() const { return cz(description_); }

private:
    const TNWebData& answer_;
    int32_t kind_;
    FetchedRecord& fetched_;
    std::string description_;
};

// A day beyond its month's length (from the server, or from the merge) takes the month's last.
void keepDayInMonth(TNDatumCas& date) {
    if (date.day == 0 || date.month == 0) return;
    const int last = daysInMonth(date.month, date.year == 0 ? 2000 : date.year);
    if (date.day > last) date.day = static_cast<uint16_t>(last);
}

void keepDatesPossible(TNMediaItem& record) {
    keepDayInMonth(record.DatumVydani);
    if (TNMediaKniha* book = record.kniha()) {
        keepDayInMonth(book->DatumNarozeniAutora);
        keepDayInMonth(book->DatumVydaniOriginalu);
    }
}

bool wasFilled(const FetchedRecord& fetched, std::string_view name) {
    return std::find(fetched.filled.begin(), fetched.filled.end(), name) != fetched.filled.end();
}

void mergeItem(const Item& item, TNMediaItem& from, TNMediaItem& into) {
    switch (item.shape) {
        case Shape::Text:
        case Shape::Lines:
            if (!item.text(from).empty()) item.text(into) = item.text(from);
            break;
        case Shape::Day:
        case Shape::Month:
        case Shape::Year:
            if (const uint16_t part = datePart(item.date(from), item.shape); part != 0)
                datePart(item.date(into), item.shape) = part;
            break;
        case Shape::Number:
        case Shape::Choice:
            if (item.number(from) > 0) item.number(into) = item.number(from);
            break;
        case Shape::Flag:
            if (item.flag(from)) item.flag(into) = true;
            break;
    }
}

}  // namespace

namespace serverRequest {

std::string autoFill(int32_t installationId, int32_t kind, const TNString& title, const TNString& originalTitle,
                     const TNString& performer) {
    const std::string id = std::to_string(installationId);
    return "automaticky-vyplnit.php?idinst=" + id + "&OdPozice=-1&Typ=" + std::to_string(kind) +
           "&Nazev=" + std::string(urlEncode(title.view()).view()) +
           "&PuvodniNazev=" + std::string(urlEncode(originalTitle.view()).view()) +
           "&Interpret=" + std::string(urlEncode(performer.view()).view()) +
           "&appid=" + std::to_string(app::kProgramNumber) + "&appprefix=" + std::string(app::kProductCode) +
           "&idinst=" + id + "&verze=" + std::to_string(app::kVersionNumber) +
           "&sul=" + std::string(serverRequest::kSalt);
}

}  // namespace serverRequest

AutoFillOutcome readAutoFill(const TNWebData& answer, int32_t kind, TNMediaKategorie& categories,
                             TNMediaKeyWords& keywords, const Clock& clock, FetchedRecord& fetched) {
    fetched.description.clear();
    fetched.filled.clear();
    const int32_t found = answer.find("PocetNalezenych");
    if (found < 0) return AutoFillOutcome::NoAnswer;
    if (answer[found].number < 1) return AutoFillOutcome::NotFound;

    TNMediaItem& r = fetched.record;
    r.reset(clock);
    AnswerReader reader(answer, kind, fetched);
    AutoFillOutcome outcome = AutoFillOutcome::NoApproval;
    if (const int32_t approved = answer.find("Schvaleno"); approved >= 0) {
        outcome = answer[approved].number != 0 ? AutoFillOutcome::Approved : AutoFillOutcome::NotApproved;
        reader.line(outcome == AutoFillOutcome::Approved
                        ? "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU."
                        : "POZOR, TENTO ZÁZNAM NENÍ SCHVÁLEN! Záznam nemusí obsahovat korektní informace!");
    }
    if (const int32_t by = answer.find("HledanoPodle"); by >= 0)
        reader.line("Nalezeno podle položky: " +
                    cp1250::toUtf8(server_values::fieldText(answer[by].value.view(), kLine, false)));
    for (const Item& item : itemsOf(0)) reader.read(item);
    r.setType(kind);
    for (const Item& item : itemsOf(kind)) reader.read(item);
    keepDatesPossible(r);
    reader.readNames("Kategorie", "Kategorie: ", categories, r.Kategorie);
    reader.readNames("Keywords", "Klíčová slova: ", keywords, r.Keywords);
    fetched.description = reader.description();
    return outcome;
}

void mergeFetched(const FetchedRecord& fetched, TNMediaItem& record) {
    // The items reach fields through accessors that also write, so they read a copy.
    TNMediaItem from = fetched.record;
    for (const int32_t kind : {0, record.Typ}) {
        if (kind != 0 && kind != from.Typ) continue;
        for (const Item& item : itemsOf(kind))
            if (!item.name.empty() && wasFilled(fetched, item.name)) mergeItem(item, from, record);
    }
    if (wasFilled(fetched, "Kategorie")) record.Kategorie = from.Kategorie;
    if (wasFilled(fetched, "Keywords")) record.Keywords = from.Keywords;
    keepDatesPossible(record);
}

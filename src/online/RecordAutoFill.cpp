#include "online/RecordAutoFill.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <type_traits>

#include "catalogue/MediaEnums.h"
#include "catalogue/RecordFields.h"
#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "online/ServerLogin.h"
#include "online/ServerValues.h"

namespace {

constexpr int32_t kLine = 255;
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

TNMediaItem& commonPart(TNMediaItem& r) { return r; }
TNMediaAudio& audioPart(TNMediaItem& r) { return *r.audio(); }
TNMediaVideo& videoPart(TNMediaItem& r) { return *r.video(); }
TNMediaKniha& bookPart(TNMediaItem& r) { return *r.kniha(); }

// A marker item after which the description has a blank line.
const Item kBlankLine{"", Shape::Text, ""};

// The items of one part, made once from its table: every field the server may fill in.
class ItemSet {
public:
    template <class Table, class Part>
    ItemSet(const Table& table, Part& (*part)(TNMediaItem&)) {
        fields::forEach(table, [&](const auto& f) { add(f, part); });
    }

    const std::vector<Item>& items() const { return items_; }

private:
    // The names and captions made here live as long as the items that point at them.
    const char* keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

    template <class Field, class Part>
    void add(const Field& f, Part& (*part)(TNMediaItem&)) {
        using T = typename Field::ValueType;
        const fields::About& about = f.about;
        if (about.server.empty() || about.way == fields::Server::SendOnly) return;
        if constexpr (Field::kStored == fields::Stored::Ids) {
            return;  // categories and keywords come by name after the items
        } else {
            const auto member = f.member;
            const auto value = [part, member](TNMediaItem& r) -> T& { return part(r).*member; };
            const std::string_view name = keep(std::string(about.server));
            const char* caption = keep(std::string(about.caption) + ": ");
            const auto limit = static_cast<int32_t>(f.limit());
            if constexpr (std::is_same_v<T, TNString>) {
                items_.push_back(text(name, caption, value, limit));
            } else if constexpr (std::is_same_v<T, bool>) {
                items_.push_back(flag(name, caption, value));
            } else if constexpr (std::is_same_v<T, TNDatumCas>) {
                // "Datum vydání" gives "Den vydání", "Měsíc vydání" and "Rok vydání".
                const std::string of(about.caption.substr(about.caption.find(' ')));
                for (Item& datePart : date(keep(std::string(name) + "Den"), keep(std::string(name) + "Mesic"),
                                           keep(std::string(name) + "Rok"), keep("Den" + of + ": "),
                                           keep("Měsíc" + of + ": "), keep("Rok" + of + ": "), value))
                    items_.push_back(std::move(datePart));
            } else if constexpr (std::is_same_v<T, int32_t>) {
                if (!about.choices.empty())
                    items_.push_back(choice(name, caption, value, about.choices));
                else
                    items_.push_back(number(name, caption, value, limit, keep(std::string(about.unit))));
            }
        }
        if (about.gapAfter) items_.push_back(kBlankLine);
    }

    std::deque<std::string> texts_;
    std::vector<Item> items_;
};

const std::vector<Item>& itemsOf(int32_t kind) {
    static const ItemSet kCommon(record_fields::kItem, commonPart), kAudio(record_fields::kAudio, audioPart),
        kVideo(record_fields::kVideo, videoPart), kBook(record_fields::kBook, bookPart);
    static const std::vector<Item> kNone;
    switch (kind) {
        case 0:
            return kCommon.items();
        case media_enums::kAudio:
            return kAudio.items();
        case media_enums::kVideo:
            return kVideo.items();
        case media_enums::kKniha:
            return kBook.items();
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

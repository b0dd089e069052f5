/*
 * Writes a settings store as one JSON object with an array of entries in store order, each with
 * its name, numeric type and value. The type decides the JSON form of the value: a flag becomes a
 * boolean, dates and times become ISO text, and array types become JSON arrays.
 */
#include "cli/DateText.h"
#include "cli/Dumps.h"
#include "core/Cp1250.h"

namespace {

void dumpValue(JsonWriter& j, const TNSetupItem& item) {
    namespace t = setupType;
    j.key("value");
    switch (item.type) {
        case t::Flag:
            j.boolean(item.number != 0);
            return;
        case t::ShortText:
        case t::Text:
        case t::LongText:
            j.string(cp1250::toUtf8(item.text));
            return;
        case t::Date:
            j.string(isoDate(item.stamp));
            return;
        case t::Time:
        case t::Stamp:
            j.string(isoStamp(item.stamp));
            return;
        // Array types are recognised by predicates, not by single codes, so they are sorted out
        // after the switch; a type that matches neither predicate is written as its number.
        default:
            break;
    }
    if (t::isNumberArray(item.type)) {
        j.beginArray();
        for (const int32_t n : item.numbers) j.number(n);
        j.endArray();
    } else if (t::isTextArray(item.type)) {
        j.beginArray();
        for (const TNString& text : item.texts) j.string(cp1250::toUtf8(text));
        j.endArray();
    } else {
        j.number(item.number);
    }
}

}  // namespace

void dumpContent(JsonWriter& j, const TNSetup& setup) {
    j.beginObject();
    j.field("kind", "settings");
    j.arrayField("entries");
    for (int32_t i = 0; i < setup.count(); ++i) {
        const TNSetupItem& item = setup.at(i);
        j.beginObject();
        j.field("name", item.name);
        j.field("type", static_cast<int32_t>(item.type));
        // The check comes before dumpValue, so the text of a password entry never reaches the
        // output; its name and type still do.
        if (setup.holdsPassword(item.name.view()))
            j.field("value", "<hidden>");
        else
            dumpValue(j, item);
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

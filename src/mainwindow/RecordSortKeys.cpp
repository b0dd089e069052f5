/*
 * Reduces a record's value in a column to a small key, so that sorting compares keys instead of
 * reading records again. keyKind tells how a column's keys compare, recordKey makes one key per
 * record, and RecordKey::compare orders two of them. The switches in keyKind and recordKey must
 * list the same columns, because compare looks at the text or at the numbers according to the kind
 * it is given.
 */
#include "mainwindow/RecordSortKeys.h"

#include "mainwindow/ColumnFields.h"

namespace {

RecordKey number(int64_t value) { return {value, 0, {}}; }
RecordKey text(std::string_view value) { return {0, 0, value}; }

// The date-time comparison goes level by level from the year to the second; with every
// level in 16 bits the packed numbers compare the same way.
RecordKey date(const TNDatumCas& d) {
    // For dates of one year, 28 February packs its lower part as 2 * 65536 + 28 = 131100 and 5
    // March as 3 * 65536 + 5 = 196613, so the month outweighs the day.
    return {(int64_t{d.year} << 32) | (int64_t{d.month} << 16) | d.day,
            (int64_t{d.hour} << 32) | (int64_t{d.minute} << 16) | d.second,
            {}};
}

}  // namespace

KeyKind keyKind(ColumnKind column) {
    // Text columns are settled here, before the switch, which therefore names only the numeric
    // ones.
    if (textFieldOf(column)) return KeyKind::Text;
    using K = ColumnKind;
    switch (column) {
        case K::ID:
        case K::Typ:
        case K::DatumPorizeni:
        case K::PorizovaciCena:
        case K::DatumVydani:
        case K::RokVydani:
        case K::Original:
        case K::Hodnoceni:
        case K::Pujcovne:
        case K::MamShlednuto:
        case K::Vytvoreno:
        case K::Zmeneno:
            return KeyKind::Number;
        default:
            return KeyKind::None;
    }
}

RecordKey recordKey(ColumnKind column, const RecordView& m, std::string& scratch) {
    if (const TextField field = textFieldOf(column)) return text(m.text(field, scratch));
    using K = ColumnKind;
    switch (column) {
        case K::ID:
            return number(m.ID());
        case K::Typ:
            return number(m.Typ());
        case K::DatumPorizeni:
            return date(m.DatumPorizeni());
        case K::PorizovaciCena:
            return number(m.PorizovaciCena());
        case K::DatumVydani:
            return date(m.DatumVydani());
        case K::RokVydani:
            // Only the year counts here, so two dates within 1999 tie, while under DatumVydani
            // they are told apart.
            return number(m.DatumVydani().year);
        case K::Original:
            return number(m.Original());
        case K::Hodnoceni:
            return number(m.Hodnoceni());
        case K::Pujcovne:
            return number(m.Pujcovne());
        case K::MamShlednuto:
            return number(m.MamShlednuto() ? 1 : 0);
        case K::Vytvoreno:
            return date(m.Vytvoreno());
        case K::Zmeneno:
            return date(m.Zmeneno());
        default:
            // Empty keys compare as equal, so a column that does not sort puts no record before
            // another.
            return {};
    }
}

int RecordKey::compare(const RecordKey& a, const RecordKey& b, KeyKind kind, const CharacterOrder& order) {
    if (kind == KeyKind::Text) return order.compare(a.text, b.text);
    if (a.major != b.major) return a.major < b.major ? -1 : 1;
    return (a.minor > b.minor) - (a.minor < b.minor);
}

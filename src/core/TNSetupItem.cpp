/*
 * Converts one setting to and from its stored form: type code, name, then a value whose layout the
 * type selects. Reading and writing are mirror images and share the width helpers, so a change to
 * one side needs the same change on the other or later entries are read out of step. Scalars use
 * number, texts use text, the three date and time types share stamp, and arrays use their own
 * vectors.
 */
#include "core/TNSetupItem.h"

namespace {

// Width of one array element in the file; 0 for a type that is not an array.
uint32_t elementBytes(uint8_t type) {
    // The width serves three ends: the smallest size of an element when a count is checked, the
    // size of a stored number, and, by being nonzero, the sign that a type is an array.
    switch (type) {
        case setupType::IntArray:
        case setupType::TextArray:
            return 4;
        case setupType::WordArray:
        case setupType::MediumTextArray:
            return 2;
        case setupType::ByteArray:
        case setupType::ShortTextArray:
            return 1;
        default:
            return 0;
    }
}

// LongText and TextArray take the default branch.
TextWidth textWidth(uint8_t type) {
    switch (type) {
        case setupType::ShortText:
        case setupType::ShortTextArray:
            return TextWidth::Text8;
        case setupType::Text:
        case setupType::MediumTextArray:
            return TextWidth::Text16;
        default:
            return TextWidth::Text32;
    }
}

bool readArray(FieldReader& r, TNSetupItem& item) {
    const uint32_t count = r.u4();
    // Every element takes at least its width (a text its length prefix).
    if (!r.countFits(count, elementBytes(item.type), TNSetupItem::kMaxArrayCount)) return false;
    // The cast cannot overflow, since the count is at most kMaxArrayCount, 1048576.
    item.number = static_cast<int32_t>(count);
    if (setupType::isNumberArray(item.type)) {
        const int width = static_cast<int>(elementBytes(item.type));
        item.numbers.resize(count);
        // Four-byte elements keep their sign through the cast, so a stored -1 returns as -1.
        // Narrower elements come back unsigned, a byte as 0 to 255.
        for (auto& n : item.numbers) n = static_cast<int32_t>(r.readUInt(width));
    } else {
        item.texts.resize(count);
        for (auto& t : item.texts) r.text(t, textWidth(item.type));
    }
    return r.ok();
}

// The count comes from the vector and not from number, so it agrees with the elements written even
// if the two differ.
void writeArray(FieldWriter& w, const TNSetupItem& item) {
    if (setupType::isNumberArray(item.type)) {
        const int width = static_cast<int>(elementBytes(item.type));
        w.u4(static_cast<uint32_t>(item.numbers.size()));
        for (const int32_t n : item.numbers) w.writeUInt(static_cast<uint32_t>(n), width);
    } else {
        w.u4(static_cast<uint32_t>(item.texts.size()));
        for (const auto& t : item.texts) w.text(t, textWidth(item.type));
    }
}

}  // namespace

bool TNSetupItem::read(FieldReader& r) {
    type = r.u1();
    // The type is already set here, so after a failure the item is only partly filled and should
    // be discarded, as the store does.
    if (!r.text8(name)) return false;
    switch (type) {
        case setupType::SmallInt:
            number = r.u1();
            break;
        case setupType::Int:
            number = r.u2();
            break;
        case setupType::LargeInt:
            number = r.i4();
            break;
        case setupType::Flag:
            number = r.boolean() ? 1 : 0;
            break;
        case setupType::ShortText:
        case setupType::Text:
        case setupType::LongText:
            r.text(text, textWidth(type));
            break;
        case setupType::Date:
            r.date4(stamp);
            break;
        case setupType::Time:
            r.time3(stamp);
            break;
        case setupType::Stamp:
            r.stamp7(stamp);
            break;
        default:
            // Arrays are recognised by their width, so a new array type must be added to
            // elementBytes or it is treated as unknown.
            if (elementBytes(type) != 0) return readArray(r, *this);
            break;  // an unknown type carries no value
    }
    return r.ok();
}

// An unknown type is written as type and name alone, just as it was read, so such an entry
// survives a load and save.
void TNSetupItem::write(FieldWriter& w) const {
    w.u1(type);
    w.text8(name);
    switch (type) {
        case setupType::SmallInt:
            w.u1(static_cast<uint32_t>(number));
            break;
        case setupType::Int:
            w.u2(static_cast<uint32_t>(number));
            break;
        case setupType::LargeInt:
            w.i4(number);
            break;
        case setupType::Flag:
            w.boolean(number != 0);
            break;
        case setupType::ShortText:
        case setupType::Text:
        case setupType::LongText:
            w.text(text, textWidth(type));
            break;
        case setupType::Date:
            w.date4(stamp);
            break;
        case setupType::Time:
            w.time3(stamp);
            break;
        case setupType::Stamp:
            w.stamp7(stamp);
            break;
        default:
            if (elementBytes(type) != 0) writeArray(w, *this);
            break;
    }
}

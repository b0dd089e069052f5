/*
 * Writes indented JSON straight to a stream, without building a tree. hasItems_ holds one flag per
 * open object or array, telling whether a comma is due, and its size gives the indentation.
 * afterKey_ keeps a value on the line of its key. Callers must pair each begin with its end and
 * give a key before each value in an object, as nothing here checks it.
 */
#include "cli/JsonWriter.h"

#include <cstdio>

#include "cli/DateText.h"
#include "core/Cp1250.h"

std::string JsonWriter::escaped(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size() + 2);
    result += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(byte));
            result += code;
        } else {
            result += c;
        }
    }
    result += '"';
    return result;
}

void JsonWriter::newline() {
    out_ << '\n';
    for (size_t i = 0; i < hasItems_.size(); ++i) out_ << "  ";
}

void JsonWriter::beforeValue() {
    // The key has already written the comma and the line break, so its value must not do so again.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // The outermost value has no container, hence no comma or new line.
    if (hasItems_.empty()) return;
    if (hasItems_.back()) out_ << ',';
    hasItems_.back() = true;
    newline();
}

void JsonWriter::open(char bracket) {
    beforeValue();
    out_ << bracket;
    hasItems_.push_back(false);
}

void JsonWriter::close(char bracket) {
    const bool hadItems = hasItems_.back();
    // Removed before the new line, so the closing bracket is indented like the line that opened
    // it. An empty container skips the line and prints as [] or {}.
    hasItems_.pop_back();
    if (hadItems) newline();
    out_ << bracket;
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
    beforeValue();
    out_ << escaped(name) << ": ";
    afterKey_ = true;
}

void JsonWriter::string(std::string_view utf8) {
    beforeValue();
    out_ << escaped(utf8);
}

void JsonWriter::number(int64_t value) {
    beforeValue();
    out_ << value;
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ << (value ? "true" : "false");
}

void JsonWriter::field(std::string_view name, const TNString& text) {
    // The converted text is a temporary that lives until the end of this statement, long enough
    // for the view, as field writes it out at once.
    field(name, std::string_view(cp1250::toUtf8(text)));
}

void JsonWriter::field(std::string_view name, std::string_view utf8) {
    key(name);
    string(utf8);
}

void JsonWriter::field(std::string_view name, int32_t value) {
    key(name);
    number(value);
}

void JsonWriter::field(std::string_view name, uint32_t value) {
    key(name);
    // Widened to int64_t, so values above 2147483647 do not turn negative.
    number(value);
}

void JsonWriter::field(std::string_view name, bool value) {
    key(name);
    boolean(value);
}

void JsonWriter::stampField(std::string_view name, const TNDatumCas& stamp) {
    field(name, std::string_view(isoStamp(stamp)));
}

void JsonWriter::dateField(std::string_view name, const TNDatumCas& date) {
    field(name, std::string_view(isoDate(date)));
}

void JsonWriter::idsField(std::string_view name, std::span<const int32_t> ids) {
    arrayField(name);
    for (const int32_t id : ids) number(id);
    endArray();
}

void JsonWriter::finish() { out_ << '\n'; }

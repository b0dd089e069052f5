#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

// A small streaming JSON writer with two-space indentation. Strings are written as UTF-8;
// model texts (Windows-1250) are converted on the way.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void string(std::string_view utf8);
    void number(int64_t value);
    void boolean(bool value);

    // Members of the current object.
    void field(std::string_view name, const TNString& text);
    void field(std::string_view name, const char* utf8) { field(name, std::string_view(utf8)); }
    void field(std::string_view name, std::string_view utf8);
    void field(std::string_view name, int32_t value);
    void field(std::string_view name, uint32_t value);
    void field(std::string_view name, bool value);
    void stampField(std::string_view name, const TNDatumCas& stamp);  // "yyyy-mm-dd hh:mm:ss"
    void dateField(std::string_view name, const TNDatumCas& date);    // "yyyy-mm-dd"
    void idsField(std::string_view name, std::span<const int32_t> ids);
    void objectField(std::string_view name) {
        key(name);
        beginObject();
    }
    void arrayField(std::string_view name) {
        key(name);
        beginArray();
    }

    // Ends the document with a line break.
    void finish();

    static std::string escaped(std::string_view utf8);

private:
    void beforeValue();
    void newline();
    void open(char bracket);
    void close(char bracket);

    std::ostream& out_;
    std::vector<bool> hasItems_;  // per open container
    bool afterKey_ = false;
};

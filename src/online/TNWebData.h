#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TNString.h"

// One named item of a server answer.
struct TNWebDataItem {
    TNString name;
    TNString value;
    // The value read as a decimal number when it holds digits only (an empty value too),
    // else 0; a number beyond 32 bits stays at INT32_MAX.
    int32_t number = 0;
};

// A server answer as its items "[Name:value:]", in the order they appear. Names may repeat.
class TNWebData {
public:
    // Replaces the items by those of the body. Time and memory are linear in the body's length.
    void parse(std::string_view body);

    // The first item at or after start with exactly this name, or -1.
    int32_t find(std::string_view name, int32_t start = 0) const;

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    const TNWebDataItem& operator[](int32_t index) const { return items_[static_cast<size_t>(index)]; }

    // One item as parse() reads it back: a backslash and a "]" in the value are escaped, so a
    // value may hold ":]". The name must hold no ':'.
    static std::string item(std::string_view name, std::string_view value);
    static std::string item(std::string_view name, int64_t number) { return item(name, std::to_string(number)); }

private:
    std::vector<TNWebDataItem> items_;
};

#include "online/TNWebData.h"

#include <string>

#include "core/TextHelpers.h"

namespace {

// The first ':' (closing: the first ":]") at or after a position that only moves forward.
// The answer is remembered, so the body is scanned once at most however many '[' ask: a
// body of "[[[[..." would otherwise cost quadratic time. Plain loops, because the C
// library's memchr costs time in the length it is given, not in the distance it scans.
class ForwardFinder {
public:
    ForwardFinder(std::string_view body, bool closing) : body_(body), closing_(closing) {}

    size_t from(size_t position) {
        if (known_ && (found_ == std::string_view::npos || found_ >= position)) return found_;
        known_ = true;
        for (size_t i = position; i < body_.size(); ++i) {
            if (body_[i] != ':') continue;
            if (!closing_ || (i + 1 < body_.size() && body_[i + 1] == ']')) return found_ = i;
        }
        return found_ = std::string_view::npos;
    }

private:
    std::string_view body_;
    bool closing_;
    bool known_ = false;
    size_t found_ = 0;
};

bool allDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A backslash takes the next character literally and is itself dropped.
std::string unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i == text.size()) break;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

void TNWebData::parse(std::string_view body) {
    items_.clear();
    if (body.size() <= 4) return;
    ForwardFinder colon(body, false);
    ForwardFinder closing(body, true);
    for (size_t at = 0; at < body.size();) {
        if (body[at] != '[') {
            ++at;
            continue;
        }
        const size_t nameEnd = colon.from(at + 1);
        const size_t valueEnd = nameEnd == std::string_view::npos ? nameEnd : closing.from(nameEnd + 1);
        if (valueEnd == std::string_view::npos) {
            ++at;
            continue;
        }
        const std::string_view value = body.substr(nameEnd + 1, valueEnd - nameEnd - 1);
        TNWebDataItem item;
        item.name = body.substr(at + 1, nameEnd - at - 1);
        item.number = allDigits(value) ? digitsValue(value) : 0;
        item.value = value.find('\\') == std::string_view::npos ? TNString(value) : TNString(unescaped(value));
        items_.push_back(std::move(item));
        at = valueEnd + 2;
    }
}

int32_t TNWebData::find(std::string_view name, int32_t start) const {
    for (int32_t i = start < 0 ? 0 : start; i < count(); ++i)
        if (items_[static_cast<size_t>(i)].name.view() == name) return i;
    return -1;
}

std::string TNWebData::item(std::string_view name, std::string_view value) {
    std::string out = "[";
    out.reserve(name.size() + value.size() + 4);
    out += name;
    out += ':';
    for (const char c : value) {
        if (c == '\\' || c == ']') out += '\\';
        out += c;
    }
    out += ":]";
    return out;
}

/*
 * Keeps named values in a text file, one "Name=value" line each. open() reads the file and parse()
 * fills the list of values; the getters and setters work on that list in memory, and nothing
 * reaches the disk until save() writes the text built by fileText(). Escaping keeps each value on
 * one line, and unescaped() reverses it on reading.
 */
#include "users/RegistryKey.h"

#include <charconv>
#include <string>

#include "core/ByteStream.h"
#include "core/Cp1250.h"
#include "core/FileHelpers.h"
#include "core/SafeFile.h"

namespace {

std::string escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// An unknown escape keeps both characters.
std::string unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // Pairs are taken from left to right and skipped whole, so an escaped backslash followed
        // by n comes back as a backslash and an n, not as a line feed. A lone backslash at the end
        // sees '\0' here and is kept.
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] != '\\' || (next != '\\' && next != 'n' && next != 'r')) {
            out += value[i];
            continue;
        }
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
        ++i;
    }
    return out;
}

bool readWholeFile(FileInput& in, std::string& out) {
    // The size is tested before the buffer is made, so an oversized file costs no memory.
    if (in.remaining() > RegistryKey::kMaxFileBytes) return false;
    out.resize(static_cast<size_t>(in.remaining()));
    return in.read(reinterpret_cast<uint8_t*>(out.data()), out.size()) == out.size();
}

}  // namespace

RegistryKey::RegistryKey(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<RegistryKey> RegistryKey::open(const std::filesystem::path& file) {
    FileInput in;
    if (!in.open(file)) return std::nullopt;
    RegistryKey key(file);
    std::string content;
    // A file that opens but cannot be read in full still yields a key, only without values.
    // Callers can thus tell it from a key that does not exist.
    if (readWholeFile(in, content)) key.parse(content);
    return key;
}

RegistryKey RegistryKey::openOrCreate(const std::filesystem::path& file) {
    auto key = open(file);
    return key ? std::move(*key) : RegistryKey(file);
}

std::optional<TNString> RegistryKey::text(std::string_view name) const {
    for (const auto& v : values_)
        if (v.name.view() == name) return v.value;
    return std::nullopt;
}

std::optional<int32_t> RegistryKey::integer(std::string_view name) const {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const std::string_view digits = value->view();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be the number: "12 " and an empty value give nothing, as does a number
    // outside 32 bits. A leading minus is accepted, a plus is not.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// An existing name is overwritten in place, so each name occurs once and the order of the lines
// stays stable. Names are compared exactly, including case.
void RegistryKey::setText(std::string_view name, const TNString& value) {
    for (auto& v : values_)
        if (v.name.view() == name) {
            v.value = value;
            return;
        }
    values_.push_back({TNString(name), value});
}

void RegistryKey::setInteger(std::string_view name, int32_t value) { setText(name, TNString(std::to_string(value))); }

bool RegistryKey::save(FileOps& ops) const {
    if (!makeFolderPath(file_.parent_path())) return false;
    const std::string content = fileText();
    return saveSafely(
        file_,
        [&content](FieldWriter& w) {
            w.raw(reinterpret_cast<const uint8_t*>(content.data()), content.size());
            return w.ok();
        },
        ops);
}

void RegistryKey::parse(std::string_view fileText) {
    values_.clear();
    while (!fileText.empty()) {
        const size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        // The last line may lack its line feed; then end is npos and the rest of the text is
        // consumed, which ends the loop.
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        // A carriage return inside a value is written escaped, so a raw one here belongs to the
        // line ending.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The first '=' divides the line, so "A=b=c" gives the name "A" and the value "b=c". A
        // line starting with '=' has no name and is skipped.
        const size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) continue;
        const auto name = cp1250::fromUtf8(line.substr(0, equals));
        const auto value = cp1250::fromUtf8(unescaped(line.substr(equals + 1)));
        if (!name || !value) continue;
        // The limit stops new names only. A repeated name still replaces its earlier value, so the
        // last such line wins even in a full key.
        if (!text(name->view()) && values_.size() >= kMaxValues) continue;
        setText(name->view(), *value);
    }
}

std::string RegistryKey::fileText() const {
    std::string out;
    for (const auto& v : values_)
        out += cp1250::toUtf8(v.name) + "=" + cp1250::toUtf8(std::string_view(escaped(v.value.view()))) + "\n";
    return out;
}

/*
 * Keeps named settings in a vector, looks them up by a linear search and reads or writes them as
 * one file. Loading builds a merged copy and swaps it in at the end, so a refused file leaves the
 * store as it was. Passwords are recognised by registered name: secrets go through the protector,
 * and a final check while writing empties whatever must not reach the file. Memory failures inside
 * the look-up, load and write paths are turned into -1 or false.
 */
#include "core/TNSetup.h"

#include <new>

#include "core/AppIdentity.h"
#include "core/SafeFile.h"
#include "core/SetupDefaults.h"

namespace {

constexpr int32_t kMaxNameLength = 255;  // names are Text8 in the file

int32_t findIn(const std::vector<TNSetupItem>& entries, std::string_view name) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name.view() == name) return static_cast<int32_t>(i);
    return -1;
}

// May throw std::bad_alloc.
int32_t findOrAddIn(std::vector<TNSetupItem>& entries, std::string_view name, uint8_t type) {
    int32_t index = findIn(entries, name);
    if (index < 0) {
        // The limits apply only to a new name; an existing entry is still found when the store is
        // full.
        if (name.size() > kMaxNameLength || entries.size() >= static_cast<size_t>(TNSetup::kMaxEntries)) return -1;
        entries.emplace_back().name = name;
        index = static_cast<int32_t>(entries.size() - 1);
    }
    // An existing entry is retyped in place. Its other members keep their contents, but only the
    // one belonging to the new type is written.
    entries[static_cast<size_t>(index)].type = type;
    return index;
}

// A protected password may not fit a short text.
uint8_t typeHolding(const TNString& text, uint8_t type) {
    return type == setupType::ShortText && text.length() > 255 ? setupType::Text : type;
}

bool isRegistered(const std::vector<TNString>& names, std::string_view name) {
    for (const auto& n : names)
        if (n.view() == name) return true;
    return false;
}

// Reads the whole file body; entries_ of the store stay untouched.
bool readEntries(InputStream& in, std::vector<TNSetupItem>& out) {
    FieldReader r(in);
    if (readHeader(r, TNSetup::kMagic) != TNSetup::kVersion) return false;
    const uint32_t count = r.u4();
    // An entry is at least its type and the length of its name.
    if (!r.countFits(count, 2, TNSetup::kMaxEntries)) return false;
    // The count has passed the limit check by now, so a damaged file cannot ask for more than
    // kMaxEntries items.
    out.resize(count);
    for (auto& item : out)
        if (!item.read(r)) return false;
    return true;
}

}  // namespace

std::string TNSetup::fileName() { return std::string(app::kProductCode) + ".setup.dat"; }

// Registration is by name alone and needs no entry: Proxy_Pass is absent from the defaults and is
// covered as soon as something adds it.
TNSetup::TNSetup(SecretProtector* protector) : entries_(setupDefaults()), protector_(protector) {
    registerSecret("ZapamatovaneHesloDB");
    registerSecret("Proxy_Pass");
    registerTransient("VlozeneHesloDB");
}

void TNSetup::reset() { entries_ = setupDefaults(); }

int32_t TNSetup::find(std::string_view name) const { return findIn(entries_, name); }

int32_t TNSetup::findOrAdd(std::string_view name, uint8_t type) {
    try {
        return findOrAddIn(entries_, name, type);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int32_t TNSetup::setInt(std::string_view name, int32_t value, uint8_t type) {
    const bool array = setupType::isNumberArray(type) || setupType::isTextArray(type);
    // Checked before the look-up, so that a refused element count neither adds an entry nor
    // changes the type of an existing one.
    if (array && (value < 0 || static_cast<uint32_t>(value) > TNSetupItem::kMaxArrayCount)) return -1;
    const int32_t index = findOrAdd(name, type);
    if (index < 0) return -1;
    TNSetupItem& item = at(index);
    try {
        // Resizing keeps the elements that still fit, and number below then mirrors the new count.
        if (setupType::isNumberArray(type)) item.numbers.resize(static_cast<size_t>(value));
        if (setupType::isTextArray(type)) item.texts.resize(static_cast<size_t>(value));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    item.number = value;
    return index;
}

int32_t TNSetup::setText(std::string_view name, const TNString& text, uint8_t type) {
    const int32_t index = findOrAdd(name, type);
    // When the assignment fails for lack of memory, the entry keeps its earlier text.
    if (index < 0 || !at(index).text.assign(text.view())) return -1;
    return index;
}

bool TNSetup::getFlag(std::string_view name) const { return getInt(name) != 0; }

int32_t TNSetup::getInt(std::string_view name) const {
    const int32_t index = find(name);
    return index < 0 ? 0 : at(index).number;
}

TNString TNSetup::getText(std::string_view name) const {
    const int32_t index = find(name);
    return index < 0 ? TNString() : at(index).text;
}

int32_t TNSetup::getTextLength(std::string_view name) const {
    const int32_t index = find(name);
    return index < 0 ? 0 : at(index).text.length();
}

void TNSetup::registerSecret(std::string_view name) {
    if (!isRegistered(secretNames_, name)) secretNames_.emplace_back(name);
}

void TNSetup::registerTransient(std::string_view name) {
    if (!isRegistered(transientNames_, name)) transientNames_.emplace_back(name);
}

bool TNSetup::holdsPassword(std::string_view name) const {
    return isRegistered(secretNames_, name) || isRegistered(transientNames_, name);
}

// Without a protector even a plain stored value is withheld, and a failed recovery looks the same
// to the caller as no password.
TNString TNSetup::secret(std::string_view name) const {
    const TNString stored = getText(name);
    if (stored.empty() || !protector_) return {};
    if (!protector_->isProtected(stored)) return stored;  // the older plain form
    return protector_->unprotect(stored).value_or(TNString());
}

int32_t TNSetup::setSecret(std::string_view name, const TNString& plain, uint8_t type) {
    // Clearing needs no protection, so it works without a protector too.
    if (plain.empty()) return setText(name, plain, type);
    if (!protector_) return -1;
    const auto stored = protector_->protect(plain);
    if (!stored) return -1;
    // Reached only once protection has succeeded, so a failure leaves the earlier password in
    // place. The type follows the protected length: a 300-byte result requested as ShortText is
    // stored as Text.
    return setText(name, *stored, typeHolding(*stored, type));
}

void TNSetup::protectPlainSecrets() {
    if (!protector_) return;
    for (const auto& name : secretNames_) {
        const int32_t index = find(name.view());
        if (index < 0) continue;
        TNSetupItem& item = at(index);
        if (item.text.empty() || protector_->isProtected(item.text)) continue;
        // When protection fails the value stays plain in memory and is written empty.
        if (auto stored = protector_->protect(item.text)) {
            // The type is worked out before the next line moves the text away.
            item.type = typeHolding(*stored, item.type);
            item.text = std::move(*stored);
        }
    }
}

// A transient value is emptied whatever its form; a secret passes only when a protector is present
// and recognises it as protected. Empty text needs no emptied copy.
bool TNSetup::mustWriteEmpty(const TNSetupItem& item) const {
    if (item.text.empty()) return false;
    if (isRegistered(transientNames_, item.name.view())) return true;
    return isRegistered(secretNames_, item.name.view()) && !(protector_ && protector_->isProtected(item.text));
}

bool TNSetup::load(const std::filesystem::path& path) {
    FileInput in;
    return in.open(path) && readFrom(in);
}

bool TNSetup::readFrom(InputStream& in) {
    try {
        std::vector<TNSetupItem> read;
        if (!readEntries(in, read)) return false;
        // Merged into a copy, so that a file that cannot be taken whole changes nothing.
        std::vector<TNSetupItem> merged = entries_;
        // The file's entry replaces the whole item, type included, and of two entries with the
        // same name the later wins. Entries missing from the file keep their current values. New
        // names that would push the store past kMaxEntries cause the whole file to be refused.
        for (auto& item : read) {
            const int32_t index = findOrAddIn(merged, item.name.view(), item.type);
            if (index < 0) return false;
            merged[static_cast<size_t>(index)] = std::move(item);
        }
        entries_ = std::move(merged);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool TNSetup::save(const std::filesystem::path& path, FileOps& ops) {
    // This has to run first: writeTo is const and cannot protect anything, so a secret still plain
    // at that point would be saved empty.
    protectPlainSecrets();
    return saveSafely(
        path, [this](FieldWriter& w) { return writeTo(w); }, ops);
}

bool TNSetup::writeTo(FieldWriter& w) const {
    try {
        writeHeader(w, kMagic, kVersion);
        // Emptied entries are still written, so the count matches what follows.
        w.u4(static_cast<uint32_t>(entries_.size()));
        for (const auto& item : entries_) {
            if (!mustWriteEmpty(item)) {
                item.write(w);
                continue;
            }
            // The text is cleared in a copy, so the password stays usable in memory after a save.
            TNSetupItem emptied = item;
            emptied.text.clear();
            emptied.write(w);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return w.ok();
}

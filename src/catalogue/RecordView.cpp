#include "catalogue/RecordView.h"

#include <algorithm>
#include <array>
#include <new>

#include "catalogue/RecordFields.h"
#include "core/ByteStream.h"

template <class T>
void RecordView::readStored(T TNMediaItem::*member, T& v) const {
    MemoryInput in(stored_);
    FieldReader r(in);
    fields::readOne(record_fields::kItem, r, member, v, TNMediaItem::kFileVersion);
}

int32_t RecordView::IDPujcky() const {
    if (whole_) return whole_->IDPujcky;
    int32_t id = -1;  // what reading leaves when the file keeps none
    readStored(&TNMediaItem::IDPujcky, id);
    return id;
}

int32_t RecordView::coverCount() const {
    if (whole_) return whole_->Obaly.count();
    MemoryInput in(stored_);
    FieldReader r(in);
    const bool found = fields::walk(record_fields::kItem, r, TNMediaItem::kFileVersion, [&](const auto& f) {
        return fields::isField(f, &TNMediaItem::Obaly) ? fields::Step::Stop : fields::Step::Pass;
    });
    if (!found) return 0;
    r.u2();  // the list's version
    return static_cast<int32_t>(r.u4());
}

std::vector<TNString> RecordView::coverFiles() const {
    std::vector<TNString> files;
    if (whole_) {
        for (int32_t i = 0; i < whole_->Obaly.count(); ++i) files.push_back(whole_->Obaly[i].Soubor);
        return files;
    }
    const int32_t count = coverCount();
    if (count == 0) return files;
    MemoryInput in(stored_);
    FieldReader r(in);
    fields::walk(record_fields::kItem, r, TNMediaItem::kFileVersion, [&](const auto& f) {
        if (!fields::isField(f, &TNMediaItem::Obaly)) return fields::Step::Pass;
        r.u2();
        r.u4();
        for (int32_t i = 0; i < count && r.ok(); ++i) {
            TNString soubor;
            fields::readOne(record_fields::kCover, r, &TNMediaObal::Soubor, soubor, 1);
            fields::walk(record_fields::kCover, r, 1, [&](const auto& c) {
                return fields::isField(c, &TNMediaObal::Soubor) ? fields::Step::Taken : fields::Step::Pass;
            });
            files.push_back(std::move(soubor));
        }
        return fields::Step::Stop;
    });
    return files;
}

namespace {

// A stored text decoded into `into`, whose room is reused from call to call.
template <class F>
void readText(FieldReader& r, std::string& into) {
    constexpr int kPrefixBytes = F::kStored == fields::Stored::Text8 ? 1 : F::kStored == fields::Stored::Text16 ? 2 : 4;
    const uint32_t length = r.readUInt(kPrefixBytes);
    if (!r.ok() || length > r.remaining()) return into.clear();
    into.resize(length);
    r.raw(reinterpret_cast<uint8_t*>(into.data()), length);
    for (char& c : into) c = static_cast<char>(~c);
}

// Calls found(text) with each stored text of the fields, in file order, until it answers true.
template <class Found>
bool anyText(std::span<const uint8_t> stored, std::span<TNString TNMediaItem::*const> wanted, Found&& found) {
    static thread_local std::string scratch;
    MemoryInput in(stored);
    FieldReader r(in);
    return fields::walk(record_fields::kItem, r, TNMediaItem::kFileVersion, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_same_v<typename F::ValueType, TNString>) {
            if (std::ranges::find(wanted, f.member) == wanted.end()) return fields::Step::Pass;
            readText<F>(r, scratch);
            return found(std::string_view(scratch)) ? fields::Step::Stop : fields::Step::Taken;
        }
        return fields::Step::Pass;
    });
}

}  // namespace

std::string_view RecordView::text(TNString TNMediaItem::*field, std::string& scratch) const {
    if (whole_) return (whole_->*field).view();
    scratch.clear();
    anyText(stored_, std::span(&field, 1), [&](std::string_view text) {
        scratch.assign(text);
        return true;
    });
    return scratch;
}

bool RecordView::containsText(const FoldedSearch& search, int selector) const {
    if (whole_) return whole_->containsText(search, selector);
    if (selector < 0 || selector > static_cast<int>(kSearchScopes.size())) return false;
    const std::span<TNString TNMediaItem::*const> scopes =
        selector == 0 ? std::span(kSearchScopes)
                      : std::span(kSearchScopes).subspan(static_cast<size_t>(selector - 1), 1);
    return anyText(stored_, scopes, [&](std::string_view text) { return search.foundIn(text); });
}

bool RecordView::copyTo(TNMediaItem& target) const {
    if (whole_) return target.copyFrom(*whole_, true);
    try {
        TNMediaItem copy;
        MemoryInput in(stored_);
        FieldReader r(in);
        if (!copy.read(r, TNMediaItem::kFileVersion)) return false;
        target = std::move(copy);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

template void RecordView::readStored(int32_t TNMediaItem::*, int32_t&) const;
template void RecordView::readStored(bool TNMediaItem::*, bool&) const;
template void RecordView::readStored(TNDatumCas TNMediaItem::*, TNDatumCas&) const;
template void RecordView::readStored(TNString TNMediaItem::*, TNString&) const;
template void RecordView::readStored(TNMediaObaly TNMediaItem::*, TNMediaObaly&) const;

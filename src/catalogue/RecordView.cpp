/*
 * Answers questions about one catalogue record, either from a whole object or straight from its
 * stored bytes. Each accessor tests whole_ first; without it, the kItem field table is walked over
 * the bytes until the wanted field is reached, and nothing decoded is kept for the next call.
 * Walks begin behind the record's fixed start, whose fields readStored picks up at known offsets
 * instead. Texts lie complemented in the bytes, so text() turns them back while containsText()
 * compares them as they are.
 */
#include "catalogue/RecordView.h"

#include <algorithm>
#include <array>
#include <new>

#include "catalogue/RecordFields.h"
#include "core/ByteCursor.h"
#include "core/ByteStream.h"

namespace {

using record_fields::kItem;
using record_fields::kItemStart;
constexpr int kVersion = TNMediaItem::kFileVersion;

// A reader at the first field after the record's fixed start, where walks begin.
struct PastStart {
    explicit PastStart(std::span<const uint8_t> stored) : in(stored.subspan(kItemStart.bytes)), r(in) {}
    // Must stay declared before r, which is constructed over it.
    MemoryInput in;
    FieldReader r;
};

}  // namespace

// Tries the fixed start first and walks the remaining fields only when the member is not there. A
// field the record does not keep leaves v as the caller set it.
template <class T>
void RecordView::readStored(T TNMediaItem::*member, T& v) const {
    // A field of the fixed start is read where it lies.
    bool read = false;
    // Position in kItem's order, which is also the index into kItemStart.offsets; it therefore has
    // to advance for every field, including those whose type does not match.
    size_t index = 0;
    fields::forEach(kItem, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        // The type test is made at compile time because f.member and member can be compared only
        // when they point to the same type of value.
        if constexpr (std::is_same_v<typename F::ValueType, T> && fields::fixedBytes(F::kStored) > 0) {
            if (!read && index < kItemStart.fields && f.member == member) {
                ByteCursor r(stored_.subspan(kItemStart.offsets[index]));
                fields::detail::readValue<F::kStored>(r, v);
                read = true;
            }
        }
        ++index;
    });
    if (read) return;
    // Numbers, flags and dates need no more than a cursor; texts and lists are read whole.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, TNDatumCas>) {
        ByteCursor r(stored_.subspan(kItemStart.bytes));
        // The last argument tells the walk which field the cursor stands at. It has to agree with
        // the kItemStart.bytes skipped above, or each later field would be read from the wrong
        // place.
        fields::readOne(kItem, r, member, v, kVersion, kItemStart.fields);
    } else {
        PastStart at(stored_);
        fields::readOne(kItem, at.r, member, v, kVersion, kItemStart.fields);
    }
}

// Does not go through value(), which starts from 0: the preset -1 has to survive when nothing is
// read.
int32_t RecordView::IDPujcky() const {
    if (whole_) return whole_->IDPujcky;
    int32_t id = -1;  // what reading leaves when the file keeps none
    readStored(&TNMediaItem::IDPujcky, id);
    return id;
}

// Reads just the head of the cover list, so the cost does not grow with the size of the covers.
int32_t RecordView::coverCount() const {
    if (whole_) return whole_->Obaly.count();
    PastStart at(stored_);
    FieldReader& r = at.r;
    const bool found = fields::walk(
        kItem, r, kVersion,
        [&](const auto& f) {
            return fields::isField(f, &TNMediaItem::Obaly) ? fields::Step::Stop : fields::Step::Pass;
        },
        kItemStart.fields);
    if (!found) return 0;
    r.u2();  // the list's version
    return static_cast<int32_t>(r.u4());
}

// Walks the record to its cover list, then walks each cover with a second visitor that takes the
// file name.
std::vector<TNString> RecordView::coverFiles() const {
    std::vector<TNString> files;
    if (whole_) {
        for (int32_t i = 0; i < whole_->Obaly.count(); ++i) files.push_back(whole_->Obaly[i].Soubor);
        return files;
    }
    PastStart at(stored_);
    FieldReader& r = at.r;
    // Each cover's file name is read; the rest of the cover is passed over.
    const auto readFileName = [&](const auto& c) {
        using C = std::remove_cvref_t<decltype(c)>;
        if constexpr (std::is_same_v<typename C::ValueType, TNString>) {
            if (c.member == &TNMediaObal::Soubor) {
                // The name is read into its place in the vector. Taken tells the walk that the
                // visitor has consumed the field's bytes, while Pass leaves the skipping to the
                // walk.
                fields::detail::readValue<C::kStored>(r, files.emplace_back());
                return fields::Step::Taken;
            }
        }
        return fields::Step::Pass;
    };
    fields::walk(
        kItem, r, kVersion,
        [&](const auto& f) {
            if (!fields::isField(f, &TNMediaItem::Obaly)) return fields::Step::Pass;
            r.u2();  // the list's version
            const uint32_t count = r.u4();
            // The test of r.ok() ends the loop once the reader has failed, whatever count was
            // read.
            for (uint32_t i = 0; i < count && r.ok(); ++i) fields::walk(record_fields::kCover, r, 1, readFileName);
            return fields::Step::Stop;
        },
        kItemStart.fields);
    return files;
}

namespace {

// Calls found(stored) with the stored bytes (complemented) of each text of the fields, in file
// order, until it answers true.
template <class Found>
bool anyText(std::span<const uint8_t> stored, std::span<TNString TNMediaItem::*const> wanted, Found&& found) {
    ByteCursor r(stored.subspan(kItemStart.bytes));
    return fields::walk(
        kItem, r, kVersion,
        [&](const auto& f) {
            using F = std::remove_cvref_t<decltype(f)>;
            if constexpr (std::is_same_v<typename F::ValueType, TNString>) {
                if (std::ranges::find(wanted, f.member) == wanted.end()) return fields::Step::Pass;
                // The width of the length in front of a text follows from its stored form: one
                // byte for Text8, two for Text16, otherwise four.
                constexpr int kPrefixBytes = F::kStored == fields::Stored::Text8    ? 1
                                             : F::kStored == fields::Stored::Text16 ? 2
                                                                                    : 4;
                const uint32_t length = r.readUInt(kPrefixBytes);
                // Taken before the skip, so the view begins at the text while the cursor already
                // stands at the next field if the walk goes on. The view points into the stored
                // bytes and nothing is copied.
                const uint8_t* bytes = r.position();
                if (!r.skip(length)) return fields::Step::Stop;
                return found(std::string_view(reinterpret_cast<const char*>(bytes), length)) ? fields::Step::Stop
                                                                                             : fields::Step::Taken;
            }
            return fields::Step::Pass;
        },
        kItemStart.fields);
}

}  // namespace

// For a whole record the view lies in the record and scratch is untouched; otherwise it lies in
// scratch and lasts until scratch is next changed. A field that is not found gives an empty text.
std::string_view RecordView::text(TNString TNMediaItem::*field, std::string& scratch) const {
    if (whole_) return (whole_->*field).view();
    scratch.clear();
    anyText(stored_, std::span(&field, 1), [&](std::string_view stored) {
        scratch.resize(stored.size());
        // Inverting every bit restores the character: stored 0xBE becomes 0x41, the letter A.
        std::ranges::transform(stored, scratch.begin(), [](char c) { return static_cast<char>(~c); });
        return true;
    });
    return scratch;
}

bool RecordView::containsText(const FoldedSearch& search, int selector) const {
    if (whole_) return whole_->containsText(search, selector);
    if (selector < 0 || selector > static_cast<int>(kSearchScopes.size())) return false;
    // Selector 0 takes all seven scopes, any other just one: 3 gives subspan(2, 1), which is
    // Interpret.
    const std::span<TNString TNMediaItem::*const> scopes =
        selector == 0 ? std::span(kSearchScopes)
                      : std::span(kSearchScopes).subspan(static_cast<size_t>(selector - 1), 1);
    return anyText(stored_, scopes, [&](std::string_view stored) { return search.foundInComplemented(stored); });
}

bool RecordView::copyTo(TNMediaItem& target) const {
    if (whole_) return target.copyFrom(*whole_, true);
    try {
        // Read into a local record and moved over only after success, so a failed read leaves
        // target as it was.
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

// The header's value() calls readStored, but its body is here, so each member type needs a line
// below; an accessor of a new type will not link without one.
template void RecordView::readStored(int32_t TNMediaItem::*, int32_t&) const;
template void RecordView::readStored(bool TNMediaItem::*, bool&) const;
template void RecordView::readStored(TNDatumCas TNMediaItem::*, TNDatumCas&) const;
template void RecordView::readStored(TNString TNMediaItem::*, TNString&) const;
template void RecordView::readStored(TNMediaObaly TNMediaItem::*, TNMediaObaly&) const;

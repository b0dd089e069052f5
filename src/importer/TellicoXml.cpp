/*
 * Drives expat and hands each entry to the handler as a small tree. The callbacks keep a path of
 * open elements: start adds a child to the last one, text appends to it, and end takes it off and
 * gives the entry to the handler once the path is empty. Elements that are not kept are only
 * counted in skippedDepth_, so that their end tags are matched without touching the path. Once the
 * handler returns false, stopped_ is set and feed fails from then on.
 */
#include "importer/TellicoXml.h"

#include <expat.h>

#include <charconv>
#include <cstring>

namespace {

// Deeper elements of an entry are never read by the import; they are not kept.
constexpr size_t kEntryDepth = 4;
// What an element costs beside its name and text.
constexpr size_t kElementBytes = sizeof(XmlElement);

// Gives 0 when the attribute is missing or its value does not begin with a number.
int typeAttribute(const char** attributes) {
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (std::strcmp(a[0], "type") != 0) continue;
        int type = 0;
        const std::string_view value = a[1];
        std::from_chars(value.data(), value.data() + value.size(), type);
        return type;
    }
    return 0;
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

std::string_view XmlElement::childText(std::string_view childName) const {
    const XmlElement* c = child(childName);
    return c ? std::string_view(c->text) : std::string_view();
}

struct TellicoXmlReader::Parser {
    XML_Parser handle = nullptr;
    ~Parser() {
        if (handle) XML_ParserFree(handle);
    }
};

TellicoXmlReader::TellicoXmlReader(Handler& handler, bool keepEntries, size_t entryBytes)
    : handler_(handler), keepEntries_(keepEntries), entryBytes_(entryBytes), parser_(std::make_unique<Parser>()) {
    // Tellico writes UTF-8; whatever a document claims, it is read as that.
    parser_->handle = XML_ParserCreate("UTF-8");
    if (!parser_->handle) return;
    // Expat hands this pointer back in every callback, so the reader has to stay at one address.
    XML_SetUserData(parser_->handle, this);
    XML_SetElementHandler(
        parser_->handle,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            static_cast<TellicoXmlReader*>(self)->start(name, attributes);
        },
        [](void* self, const XML_Char*) { static_cast<TellicoXmlReader*>(self)->end(); });
    XML_SetCharacterDataHandler(parser_->handle, [](void* self, const XML_Char* data, int length) {
        static_cast<TellicoXmlReader*>(self)->text(std::string_view(data, static_cast<size_t>(length)));
    });
    // With a default handler expat expands no entity a document declares: a billion laughs stay
    // a few references.
    XML_SetDefaultHandler(parser_->handle, [](void* self, const XML_Char* data, int length) {
        static_cast<TellicoXmlReader*>(self)->reference(std::string_view(data, static_cast<size_t>(length)));
    });
    XML_SetParamEntityParsing(parser_->handle, XML_PARAM_ENTITY_PARSING_NEVER);
}

// Defined here because unique_ptr needs the complete Parser to delete it.
TellicoXmlReader::~TellicoXmlReader() = default;

bool TellicoXmlReader::charge(size_t bytes) {
    charged_ += bytes;
    // An entry of exactly entryBytes_ is still kept whole.
    if (charged_ <= entryBytes_) return true;
    entryTooLarge_ = true;
    return false;
}

void TellicoXmlReader::start(const char* name, const char** attributes) {
    ++depth_;
    if (!open_.empty()) {
        // With a depth of 4, the elements entry, tracks, track and column are kept and one inside
        // column is skipped. Whatever lies inside a skipped element is skipped with it.
        if (!keepEntries_ || entryTooLarge_ || skippedDepth_ > 0 || open_.size() >= kEntryDepth ||
            !charge(kElementBytes + std::strlen(name))) {
            ++skippedDepth_;
            return;
        }
        // Growing this vector moves only siblings that are already closed, so the pointers in
        // open_ stay valid.
        XmlElement& child = open_.back()->children.emplace_back();
        child.name = name;
        open_.push_back(&child);
        return;
    }
    if (depth_ == 1) {
        rootIsTellico_ = std::strcmp(name, "tellico") == 0;
        return;
    }
    if (depth_ == 2 && rootIsTellico_ && !sawCollection_ && std::strcmp(name, "collection") == 0) {
        sawCollection_ = true;
        collectionDepth_ = depth_;
        if (!handler_.collection(typeAttribute(attributes))) {
            stopped_ = true;
            XML_StopParser(parser_->handle, XML_FALSE);
        }
        return;
    }
    // Only direct children of the collection count: tellico is at depth 1, the collection at 2 and
    // its entries at 3.
    if (collectionDepth_ > 0 && depth_ == collectionDepth_ + 1 && std::strcmp(name, "entry") == 0) {
        entry_ = XmlElement();
        entry_.name = name;
        charged_ = 0;
        entryTooLarge_ = false;
        open_.push_back(&entry_);
    }
}

void TellicoXmlReader::end() {
    if (skippedDepth_ > 0) {
        --skippedDepth_;
    } else if (!open_.empty()) {
        open_.pop_back();
        // The entry is passed as a temporary, so the handler must copy what it needs after the
        // call.
        if (open_.empty() && !handler_.entry(entryTooLarge_ ? XmlElement{} : entry_, entryTooLarge_)) {
            stopped_ = true;
            XML_StopParser(parser_->handle, XML_FALSE);
        }
    }
    // sawCollection_ stays set, so a second collection in the document is not read.
    if (depth_ == collectionDepth_) collectionDepth_ = 0;
    --depth_;
}

void TellicoXmlReader::text(std::string_view data) {
    if (open_.empty() || !keepEntries_ || skippedDepth_ > 0 || entryTooLarge_ || !charge(data.size())) return;
    // Appended, because expat may give one text in several pieces.
    open_.back()->text.append(data);
}

void TellicoXmlReader::reference(std::string_view data) {
    // The default handler also receives comments, the document type and other markup; only a
    // reference such as "&x;" goes on into the entry's text.
    if (data.size() > 2 && data.front() == '&' && data.back() == ';') text(data);
}

bool TellicoXmlReader::feed(std::string_view bytes, bool last) {
    if (!parser_->handle || stopped_) return false;
    // Pieces are fed at most a few hundred kilobytes at a time.
    const XML_Status status =
        XML_Parse(parser_->handle, bytes.data(), static_cast<int>(bytes.size()), last ? XML_TRUE : XML_FALSE);
    return status == XML_STATUS_OK && !stopped_;
}

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An element of a collection's entry as read: its text and the elements inside it.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    // The first element inside of that name; null when there is none.
    const XmlElement* child(std::string_view childName) const;
    // The text of the first element inside of that name; empty when there is none.
    std::string_view childText(std::string_view childName) const;
};

// Reads a Tellico document fed in pieces (expat): the first collection's type, then its entries
// one at a time, so memory follows one entry, not the document. Entities a document type
// declares are never expanded: their references stay as text. An entry larger than the limit
// is given empty and marked so.
class TellicoXmlReader {
public:
    struct Handler {
        virtual ~Handler() = default;
        // False stops the reading.
        virtual bool collection(int type) = 0;
        virtual bool entry(const XmlElement& entry, bool tooLarge) = 0;
    };

    // Without keepEntries the handler is given every entry empty, for counting them.
    explicit TellicoXmlReader(Handler& handler, bool keepEntries = true, size_t entryBytes = size_t{4} << 20);
    ~TellicoXmlReader();
    TellicoXmlReader(const TellicoXmlReader&) = delete;
    TellicoXmlReader& operator=(const TellicoXmlReader&) = delete;

    // False once the handler stopped the reading or the XML is damaged.
    bool feed(std::string_view bytes, bool last);
    bool stopped() const { return stopped_; }
    // After the last piece: whether the document had a tellico element with a collection.
    bool sawCollection() const { return sawCollection_; }

private:
    struct Parser;
    void start(const char* name, const char** attributes);
    void end();
    void text(std::string_view data);
    void reference(std::string_view data);
    bool charge(size_t bytes);

    Handler& handler_;
    bool keepEntries_;
    size_t entryBytes_;
    std::unique_ptr<Parser> parser_;
    int depth_ = 0;
    bool rootIsTellico_ = false;
    int collectionDepth_ = 0;  // the depth of the collection read, 0 outside it
    bool sawCollection_ = false;
    bool stopped_ = false;
    XmlElement entry_;
    std::vector<XmlElement*> open_;  // the path from the entry to the element read; empty outside entries
    size_t skippedDepth_ = 0;        // elements nested too deep, not kept
    size_t charged_ = 0;
    bool entryTooLarge_ = false;
};

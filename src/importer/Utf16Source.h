#pragma once

#include <array>
#include <string>

#include "importer/ByteSource.h"

// A UTF-16 file with its byte-order mark, read as UTF-8 without the mark. A unit that does
// not pair, or an odd last byte, becomes U+FFFD.
class Utf16Source : public ByteSource {
public:
    Utf16Source(ByteSource& source, bool bigEndian) : source_(source), bigEndian_(bigEndian) {}
    ptrdiff_t read(char* buffer, size_t size) override;
    bool rewind() override;
    // Of the file, for telling progress.
    uint64_t size() const override { return source_.size(); }

    // Which UTF-16 the bytes begin with the mark of; nothing when neither.
    enum class Mark { None, LittleEndian, BigEndian };
    static Mark markOf(std::string_view start);

private:
    bool refill();

    ByteSource& source_;
    bool bigEndian_;
    bool started_ = false;
    bool ended_ = false;
    std::array<char, 32768> raw_{};
    size_t rawFilled_ = 0;
    std::string pending_;  // UTF-8 not yet given out
    size_t pendingAt_ = 0;
    char16_t highSurrogate_ = 0;
};

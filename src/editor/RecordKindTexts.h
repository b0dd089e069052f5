#pragma once

#include <cstdint>

// The record editor's texts that name the record's kind.
struct RecordKindTexts {
    const char* kindLabel;    // "AUDIO"
    const char* authorLabel;  // caption of the author edit
    const char* searchLink;   // the author-search link
    const char* searchHint;
    const char* authorMissing;  // the search link with an empty author
    const char* seenLabel;      // caption of the seen/heard/read box on "Ostatní"
    const char* seenCaption;    // the box's own text
    const char* newCaption;     // window caption when adding
    const char* editCaption;    // window caption when editing
};

// Texts in UTF-8; null for a kind other than 1 (audio), 2 (video) and 3 (book).
const RecordKindTexts* recordKindTexts(int32_t kind);

#pragma once

#include <cstdint>
#include <string_view>

#include "core/TNString.h"

// Values from the maker's server are checked before they reach a record: the server is
// outside the program's control, and what the catalogue file cannot hold must not get in.
namespace server_values {

// A server text (Windows-1250, or UTF-8 whose characters Windows-1250 lacks become their
// nearest letters) as a field of `capacity` bytes can hold it: control characters and the
// bytes Windows-1250 leaves undefined are dropped; a field with lines keeps its line breaks,
// as CR LF, other fields lose them; the text is cut to the capacity without splitting a line
// break.
TNString fieldText(std::string_view value, int32_t capacity, bool lines);

// A number in 1..max, else 0 (not filled in).
int32_t positiveUpTo(int32_t number, int32_t max);

}  // namespace server_values

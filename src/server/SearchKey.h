#pragma once

#include <string>
#include <string_view>

// A text as records are matched by it: the Czech accented letters as their base letters, A-Z
// in lower case, runs of spaces as one, none at either end. Windows-1250 in and out.
std::string searchKey(std::string_view text);

// A key with its last word first ("karel capek" as "capek karel"): a name is looked for by
// the surname as often as whole.
std::string surnameFirst(std::string_view key);

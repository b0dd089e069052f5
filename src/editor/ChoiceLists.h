#pragma once

#include <span>
#include <string_view>

// The items of the record editor's drop-down lists, in UTF-8. The stored value is the item's
// index; item 0 ("VYBERTE") means nothing was chosen.
namespace choice_lists {

std::span<const std::string_view> original();
std::span<const std::string_view> normaObrazu();
std::span<const std::string_view> formatObrazu();
std::span<const std::string_view> kvalitaObrazu();
std::span<const std::string_view> typKnihy();
std::span<const std::string_view> desky();
std::span<const std::string_view> vazba();
std::span<const std::string_view> papir();
std::span<const std::string_view> obrazky();
std::span<const std::string_view> stavKnihy();

}  // namespace choice_lists

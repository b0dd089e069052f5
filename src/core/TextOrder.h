#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/CharacterOrder.h"

// The places of the texts (indices into `texts`) in the order a stable sort by
// CharacterOrder::compare gives them: equal texts keep their order, also when descending.
// Sorting a whole catalogue's names this way compares numbers that hold seven characters'
// weights each instead of comparing the texts.
std::vector<uint32_t> stableTextOrder(const CharacterOrder& order, std::span<const std::string_view> texts,
                                      bool ascending);

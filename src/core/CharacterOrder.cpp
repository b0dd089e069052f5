#include "core/CharacterOrder.h"

#include <algorithm>

#include "core/ByteStream.h"

CharacterOrder::CharacterOrder() { setTable({}); }

bool CharacterOrder::load(const std::filesystem::path& file) {
    FileInput in;
    if (!in.open(file)) return false;
    std::array<uint8_t, kTableSize> table{};
    if (in.read(table.data(), table.size()) != table.size()) return false;
    setTable(table);
    return true;
}

void CharacterOrder::setTable(const std::array<uint8_t, kTableSize>& table) {
    weights_.fill(-1);
    // Backwards, so the first occurrence of a byte is the one that stays.
    for (size_t i = kOrderedBytes; i-- > 0;) weights_[table[i]] = static_cast<int16_t>(i);
}

int CharacterOrder::compare(std::string_view a, std::string_view b) const {
    // A position past the end of a text is its terminating zero.
    const auto at = [](std::string_view s, size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : uint8_t{0}; };
    const size_t positions = a.size() == b.size() ? a.size() : std::min(a.size(), b.size()) + 1;
    for (size_t i = 0; i < positions; ++i) {
        const int wa = weight(at(a, i));
        const int wb = weight(at(b, i));
        if (wa != wb) return wa - wb;
    }
    return 0;
}

uint64_t CharacterOrder::packedWeights(std::string_view s, size_t first) const {
    uint64_t packed = 0;
    const size_t end = first + kPackedPositions;
    size_t i = first;
    for (; i < std::min(end, s.size()); ++i)
        packed = (packed << kPackedBits) | static_cast<uint64_t>(weight(static_cast<uint8_t>(s[i])) + 1);
    // Then the terminating zero; past it compare() never looks, and nothing is packed.
    for (; i < end; ++i) packed = (packed << kPackedBits) | static_cast<uint64_t>(i == s.size() ? weight(0) + 1 : 0);
    return packed;
}

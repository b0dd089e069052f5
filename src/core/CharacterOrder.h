#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string_view>

// The alphabetical order every list sorts by: a table of 327 bytes ("znaky.dat") whose
// first 268 bytes list the characters in sort order. A character's weight is the index of
// its first occurrence there, or -1 when it does not occur.
class CharacterOrder {
public:
    static constexpr size_t kTableSize = 327;
    static constexpr size_t kOrderedBytes = 268;

    // An all-zero table: what the program has when "znaky.dat" is missing.
    CharacterOrder();

    // False (table unchanged) when the file cannot be read or is shorter than the table.
    bool load(const std::filesystem::path& file);
    void setTable(const std::array<uint8_t, kTableSize>& table);

    int weight(uint8_t c) const { return weights_[c]; }

    // Negative, zero or positive as a sorts before, with or after b. The terminating zero
    // of the shorter text takes part, so a prefix sorts first when the table holds no zero.
    int compare(std::string_view a, std::string_view b) const;

    // The weights of a text's first positions (its terminating zero among them) in one number,
    // taken once per text for sorting many: two numbers that differ decide most comparisons
    // without visiting the texts.
    uint64_t packedWeights(std::string_view s) const;
    // The order two texts' packed weights decide (negative or positive, as compare() would
    // answer), or 0 where they do not: equal packs, or packs that differ only past a position
    // compare() looks at. Then compare() must look at the texts.
    static int comparePacked(uint64_t packedA, size_t lengthA, uint64_t packedB, size_t lengthB) {
        if (packedA == packedB) return 0;
        // Up to the shorter text's terminating zero, the packs hold what compare() compares.
        const auto differing = static_cast<size_t>(std::countl_zero(packedA ^ packedB) - 1) / kPackedBits;
        if (differing > std::min(lengthA, lengthB)) return 0;
        return packedA < packedB ? -1 : 1;
    }

private:
    // Every weight plus one fits in 9 bits; seven positions leave the top bit of the number unused.
    static constexpr int kPackedBits = 9;
    static constexpr size_t kPackedPositions = 7;

    std::array<int16_t, 256> weights_{};
};

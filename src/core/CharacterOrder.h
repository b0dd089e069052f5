#pragma once

#include <array>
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

    // The weights of seven positions of a text from `first` on (its terminating zero among
    // them, nothing past it) in one number, each weight plus one in 9 bits: comparing two
    // numbers compares those positions as compare() does.
    uint64_t packedWeights(std::string_view s, size_t first = 0) const;
    static constexpr size_t kPackedPositions = 7;

private:
    // Every weight plus one fits in 9 bits; seven positions leave the top bit of the number unused.
    static constexpr int kPackedBits = 9;

    std::array<int16_t, 256> weights_{};
};

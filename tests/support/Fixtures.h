#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

// The files under tests/fixtures/: one per kind and version of what the program reads, and the
// damaged samples. They pin the bytes real files have; no test writes them.
inline std::filesystem::path fixturePath(std::string_view name) {
    return std::filesystem::path(LUMIDEX_FIXTURES) / name;
}

inline std::vector<uint8_t> fixtureBytes(std::string_view name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/*
 * Gives a test a private folder that lasts as long as its TempFolder object, with helpers to list
 * folders and to read and write whole files as bytes. Creation can fail without an exception, so
 * ok() tells whether there is a folder to use.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp() overwrites the six X characters in place, so the pattern needs a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumidex-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // A copy would delete the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    std::vector<std::string> entries() const;

private:
    std::filesystem::path path_;
};

// Names of everything in a folder, sorted.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order; sorting lets tests compare whole lists. Subfolders
    // are named but not entered.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<std::string> TempFolder::entries() const { return folderEntries(path_); }

inline void writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

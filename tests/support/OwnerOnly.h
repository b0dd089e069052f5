#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Sets the umask for a scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// Everything under root that is not the user's alone (files 0600, folders 0700), as "path mode"
// lines; empty when everything is. Entries named in `own` were made by the test itself: their
// own mode is not judged, what lies in them is.
inline std::vector<std::string> notOwnerOnly(const std::filesystem::path& root,
                                             const std::vector<std::filesystem::path>& own = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (std::find(own.begin(), own.end(), path) != own.end()) continue;
        const fs::file_status status = it->symlink_status();
        const auto mode = static_cast<unsigned>(status.permissions() & fs::perms::all);
        const bool folder = fs::is_directory(status);
        if (mode != (folder ? 0700u : 0600u) || !(folder || fs::is_regular_file(status))) {
            char octal[8];
            std::snprintf(octal, sizeof octal, " %03o", mode);
            found.push_back(path.string() + octal);
        }
    }
    return found;
}

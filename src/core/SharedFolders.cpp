#include "core/SharedFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

bool othersCanWriteInto(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::canonical(folder, ec);
    if (ec) return true;
    for (bool itself = true;; itself = false) {
        struct stat st {};
        if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
        if (st.st_uid != ::geteuid() && st.st_uid != 0) return true;
        // Every folder below this one is the user's, and in a sticky folder only an entry's
        // owner may rename or remove it.
        const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (othersWrite && (itself || (st.st_mode & S_ISVTX) == 0)) return true;
        if (!at.has_relative_path()) return false;
        at = at.parent_path();
    }
}

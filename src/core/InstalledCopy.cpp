/*
 * Looks for the marker first and tests write permission only when none is found; an error while
 * looking counts as no marker, so the permission decides.
 */
#include "core/InstalledCopy.h"

#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool writableFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
    return _waccess(folder.c_str(), 2) == 0;
#else
    return access(folder.c_str(), W_OK) == 0;
#endif
}

}  // namespace

bool isInstalledCopy(const std::filesystem::path& programFolder) {
    std::error_code ec;
    return std::filesystem::exists(programFolder / kInstalledMarker, ec) || !writableFolder(programFolder);
}

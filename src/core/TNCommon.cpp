/*
 * Locates the program folder through the running process, loads the character table from it and
 * builds paths for temporary files. The data folder starts empty, so setDataFolder has to come
 * before the temporary paths are asked for; until then they are relative to the working directory.
 */
#include "core/TNCommon.h"

#include <cstdio>
#include <system_error>

#include "core/Cp1250.h"
#include "core/FileHelpers.h"

namespace {

// An unreadable link gives an empty path, which the constructor takes as having no table to load.
std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

TNCommon::TNCommon(const Clock& clock, Platform& platform) : TNCommon(clock, platform, executableFolder()) {}

TNCommon::TNCommon(const Clock& clock, Platform& platform, std::filesystem::path programFolder)
    : clock_(clock), platform_(platform), programFolder_(std::move(programFolder)) {
    // Without the table every text still compares; only the alphabetical order is lost.
    if (!programFolder_.empty()) characterOrder_.load(programFolder_ / "znaky.dat");
}

std::filesystem::path TNCommon::temporaryFolder() const {
    const auto folder = dataFolder_ / "Temp";
    if (!makeFolderPath(folder))
        platform_.showError(
            cz("Nepodařilo se vytvořit dočasnou složku!\nProgram pravděpodobně nebude pracovat správně."));
    return folder;
}

// Milliseconds take at least two digits: 14:05:09.007 gives _14050907.tmp, while .123 gives
// _140509123.tmp.
std::filesystem::path TNCommon::temporaryFileName(std::string_view stem) const {
    const LocalTime t = clock_.now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "_%02u%02u%02u%02u.tmp", static_cast<unsigned>(t.hour),
                  static_cast<unsigned>(t.minute), static_cast<unsigned>(t.second),
                  static_cast<unsigned>(t.millisecond));
    return temporaryFolder() / (cp1250::toUtf8(stem) + stamp);
}

/*
 * Reads and writes small marker files in the program folder. Reading treats a missing file like an
 * empty one, and writing goes through SafeFile.
 */
#include "backup/InstallationSwitches.h"

#include <fstream>

#include "core/SafeFile.h"

namespace installation {

namespace {

// Up to `count` leading bytes of the file; empty when it cannot be opened.
std::string leadingBytes(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    if (!in) return {};
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // A file shorter than asked for gives just the bytes it has.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace

bool readPortableFlag(const std::filesystem::path& programFolder) {
    const std::string first = leadingBytes(programFolder / kPortableFile, 1);
    // The byte value 1 is meant, not the character "1".
    return first.size() == 1 && first[0] == 1;
}

bool writePortableFlag(const std::filesystem::path& programFolder, bool portable) {
    SafeFile file(programFolder / kPortableFile);
    const uint8_t byte = portable ? 1 : 0;
    return file.open() && file.write(&byte, 1) && file.commit();
}

TNString readReferralCode(const std::filesystem::path& programFolder) {
    std::string digits;
    // Other characters are dropped but still use up the 14 bytes: "12-34" gives "1234".
    for (char c : leadingBytes(programFolder / kReferralFile, kReferralLength))
        if (c >= '0' && c <= '9') digits += c;
    return TNString(digits);
}

}  // namespace installation

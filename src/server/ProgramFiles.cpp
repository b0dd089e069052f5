/*
 * Loads "znaky.dat" from the folder of the running executable once, on the first call; later calls
 * share that object.
 */
#include "server/ProgramFiles.h"

#include <filesystem>

const CharacterOrder& programCharacterOrder() {
    static const CharacterOrder order = [] {
        CharacterOrder loaded;
        std::error_code ec;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) loaded.load(program.parent_path() / "znaky.dat");
        return loaded;
    }();
    return order;
}

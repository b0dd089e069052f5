#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "online/UpdateManifest.h"

// The staged files of an update: chunks appended within the manifest's bounds, and the
// installation at shut-down, all or nothing.
namespace updateFiles {

// One downloaded chunk as the server described it.
struct Chunk {
    uint32_t offset = 0;          // where the download asked it to start ("odkud")
    int64_t announcedTotal = 0;   // "Velikost"
    int64_t announcedLength = 0;  // "Delka"
    std::string_view data;        // the decoded bytes of "Data"
};

enum class ChunkResult { Appended, Refused, WriteFailed };

// Bytes already staged for the file (0 when none): the download resumes there.
uint32_t stagedSize(const std::filesystem::path& staged);

// Appends the chunk when the server's total is the manifest's size, the data are as long as
// announced, the chunk starts where the staged file ends and does not grow the file beyond
// its size. A refused or failed chunk leaves the staged bytes as they were.
ChunkResult appendChunk(const std::filesystem::path& staged, const UpdateFile& file, const Chunk& chunk);

// The staged file is complete and its SHA-256 is the manifest's.
bool stagedFileValid(const std::filesystem::path& staged, const UpdateFile& file);

// Installs every staged file into the program's folder: each is checked and written beside
// its target first, then all are renamed into place, the old files kept until every one is
// in place. On any failure the earlier files are put back and false is returned.
bool install(const std::filesystem::path& programFolder, const std::filesystem::path& stagingFolder,
             const UpdateManifest& manifest);

// Updates can be installed only into a program folder the user may write to; a system-wide
// installation is updated by the system's packages.
bool programFolderWritable(const std::filesystem::path& programFolder);

}  // namespace updateFiles

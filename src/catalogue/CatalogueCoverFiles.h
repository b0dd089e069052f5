#pragma once

#include <filesystem>

#include "catalogue/TNMediaList.h"
#include "core/TNString.h"

// The covers' picture files of a whole catalogue.

// True when a cover of any record, or of the record being edited, names the file.
bool coverFileInUse(const TNMediaList& catalogue, const TNString& soubor);
// The same over the catalogue's records alone, for when the editor's copy is done with.
bool coverFileNamedByARecord(const TNMediaList& catalogue, const TNString& soubor);

enum class ExistingCoverFile { Keep, Replace };

// Copies the file of every cover of the catalogue's records from one covers folder to another,
// creating the target folder when there is something to copy. Files missing in the source are
// skipped; nothing is copied when both folders are the same. False when a file that exists
// could not be copied.
bool copyCoverFiles(const TNMediaList& catalogue, const std::filesystem::path& from, const std::filesystem::path& to,
                    ExistingCoverFile existing);

// From the catalogue's covers folder to the one that belongs to another catalogue path
// (a copy or backup of the catalogue); files already there are kept.
bool copyCoverFilesTo(const TNMediaList& catalogue, const std::filesystem::path& coversFolder,
                      const TNString& otherCataloguePath);

// From the covers folder that belongs to another catalogue path (a restored backup) into the
// catalogue's covers folder; files already there are replaced.
bool copyCoverFilesFrom(const TNMediaList& catalogue, const std::filesystem::path& coversFolder,
                        const TNString& otherCataloguePath);

#pragma once

#include <cstdint>

#include "catalogue/TNMediaList.h"
#include "core/Clock.h"

// The record editor's copy of a record (the catalogue's `workingRecord`): made when the editor
// opens, changed freely, and put into the catalogue only by a successful save.
namespace working_record {

enum class Opened { NewRecord, ExistingRecord, Failed };

// An index inside the catalogue copies that record, identifiers included, and its kind is
// the record's own. Any other index starts a new record of the kind (1 audio, 2 video,
// 3 book). Failed: an unknown kind for a new record, or no memory for the copy. The caller
// holds the records against the search worker, which writes the found flags.
Opened open(TNMediaList& list, int32_t kind, int32_t index, const Clock& clock);

// Stamps the working record and puts it into the catalogue: back over the record at the
// index without its identifiers (ID and IDPujcky stay the catalogue's), or appended as a new
// record with the next ID when the index is outside the catalogue; the record's search and
// removal marks are its own. The catalogue is then
// modified and its views due for rebuilding. The record's index, or -1 when memory ran out
// (the catalogue is then as it was). The caller has checked name and label and holds the
// records against the search worker.
int32_t store(TNMediaList& list, int32_t index, const Clock& clock);

}  // namespace working_record

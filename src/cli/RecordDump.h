#pragma once

#include "catalogue/TNMediaItem.h"
#include "cli/JsonWriter.h"

// One record as a JSON object, with its kind part; cover thumbnails as their byte size.
void dumpRecord(JsonWriter& j, const TNMediaItem& m);

#pragma once

#include "catalogue/TNMediaAudio.h"
#include "importer/ImportedValues.h"
#include "importer/TellicoXml.h"

// The track list of a Tellico music entry (<tracks><track><column>title</column>
// <column>artist</column><column>m:ss</column></track>…) as the tracks of the first medium,
// which is made when the entry names none.
ImportReason importTracks(const XmlElement& entry, TNMediaAudioMedia& media, ChangedTexts& changes);

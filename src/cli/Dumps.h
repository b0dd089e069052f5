#pragma once

#include "cli/JsonWriter.h"
#include "contacts/TNKontakty.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "users/TNUzivatele.h"

// The whole content of each kind of file as one JSON object. Password verifiers, remembered
// and other password values are never written: only whether there is one.
void dumpContent(JsonWriter& j, const CatalogueDocument& doc);
void dumpContent(JsonWriter& j, const TNKontakty& contacts);
void dumpContent(JsonWriter& j, const TNSetup& setup);
void dumpContent(JsonWriter& j, const TNUzivatele& users);

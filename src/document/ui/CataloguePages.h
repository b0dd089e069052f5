#pragma once

#include "dialogs/ui/PageRegistry.h"

// The catalogue's own pages: "VlastnostiDatabaze", "NastavitHesloDatabaze" and
// "ZadatHesloDatabaze" (the password the document's passwordWanted waits for).
void registerCataloguePages(PageRegistry& pages);

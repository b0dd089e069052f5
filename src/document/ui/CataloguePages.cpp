/*
 * Ties each page name to a factory for its page class, so that a dialog asked for the name can
 * build the page.
 */
#include "document/ui/CataloguePages.h"

#include "document/ui/CataloguePasswordPage.h"
#include "document/ui/CataloguePropertiesPage.h"
#include "document/ui/PasswordPromptPage.h"

void registerCataloguePages(PageRegistry& pages) {
    pages.add("VlastnostiDatabaze", PageRegistry::factoryOf<CataloguePropertiesPage>());
    pages.add("NastavitHesloDatabaze", PageRegistry::factoryOf<CataloguePasswordPage>());
    pages.add("ZadatHesloDatabaze", PageRegistry::factoryOf<PasswordPromptPage>());
}

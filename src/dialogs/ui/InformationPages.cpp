/*
 * Maps three fixed names to factories that build a page from its context alone; registering twice
 * merely replaces the entries.
 */
#include "dialogs/ui/InformationPages.h"

#include "dialogs/ui/PageRegistry.h"

void registerInformationPages(PageRegistry& pages) {
    pages.add("OProgramu", PageRegistry::factoryOf<AboutPage>());
    pages.add("KontaktNaVyrobce", PageRegistry::factoryOf<MakerContactPage>());
    pages.add("ViteZe", PageRegistry::factoryOf<PassItOnPage>());
}

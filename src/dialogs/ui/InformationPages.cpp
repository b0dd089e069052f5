#include "dialogs/ui/InformationPages.h"

#include "dialogs/ui/PageRegistry.h"

namespace {

template <class Page>
PageRegistry::Factory factoryOf() {
    return [](PageContext& context) { return std::make_unique<Page>(context); };
}

}  // namespace

void registerInformationPages(PageRegistry& pages) {
    pages.add("OProgramu", factoryOf<AboutPage>());
    pages.add("KontaktNaVyrobce", factoryOf<MakerContactPage>());
    pages.add("ViteZe", factoryOf<PassItOnPage>());
}

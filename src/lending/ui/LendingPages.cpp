/*
 * Links two page names to the factories that make the loan page and the loans overview.
 */
#include "lending/ui/LendingPages.h"

#include "dialogs/ui/PageRegistry.h"
#include "lending/ui/LoanPage.h"
#include "lending/ui/LoansOverviewPage.h"

void registerLendingPages(PageRegistry& pages) {
    pages.add("Pujcka", PageRegistry::factoryOf<LoanPage>());
    pages.add("Pujcky", PageRegistry::factoryOf<LoansOverviewPage>());
}

#include "lending/ui/LendingPages.h"

#include "dialogs/ui/PageRegistry.h"
#include "lending/ui/LoanPage.h"

void registerLendingPages(PageRegistry& pages) { pages.add("Pujcka", PageRegistry::factoryOf<LoanPage>()); }

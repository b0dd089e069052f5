#pragma once

class PageRegistry;

// "Pujcka" and "Pujcky".
void registerLendingPages(PageRegistry& pages);
